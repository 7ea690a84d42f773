#include "engine/scene/ElementBinder.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/core/Lists.h"
#include "engine/scene/Component.h"

// What a reference's name reaches among the nodes of an instance.
namespace qm {

std::vector<Object*> Instance::Find(size_t from, std::string_view path, std::string_view ownFile,
                                    FieldReader::Accepts accepts, bool wantsAll, bool mayClimb) const {
  std::vector<size_t> matches;
  for (size_t scope = from;; scope = entries[scope].parent) {
    matches = path == "." ? std::vector{from} : Named(scope, path, /*includesScope=*/mayClimb);
    std::erase_if(matches, [&](size_t index) { return !AcceptedOn(index, accepts); });
    if (!matches.empty() || !mayClimb || scope == 0) break;
  }
  const auto isForeign = [&](size_t index) { return !entries[index].name || entries[index].name->file != ownFile; };
  if (!AllOf(matches, isForeign)) std::erase_if(matches, isForeign);
  if (!wantsAll && matches.size() > 1)
    matches = {std::ranges::min(matches, {}, [this](size_t index) { return entries[index].level; })};
  return Mapped(matches, [&](size_t index) { return AcceptedOn(index, accepts); });
}

bool Instance::IsNamed(const Entry& entry, std::string_view pattern) {
  if (!entry.name) return false;
  const std::string_view name = entry.nameText;
  return pattern.ends_with('*') ? name.starts_with(pattern.substr(0, pattern.size() - 1)) : name == pattern;
}

std::vector<size_t> Instance::Named(size_t scope, std::string_view path, bool includesScope) const {
  const size_t slash = path.find('/');
  std::vector<size_t> matches;
  for (size_t index = includesScope ? scope : scope + 1; index < entries[scope].end; ++index) {
    if (!IsNamed(entries[index], path.substr(0, slash))) continue;
    Append(matches, slash == std::string_view::npos ? std::vector{index} : Named(index, path.substr(slash + 1), false));
  }
  return matches;
}

Object* Instance::AcceptedOn(size_t index, FieldReader::Accepts accepts) const {
  Node& node = *entries[index].node;
  if (accepts(node)) return &node;
  const auto* component = FindIf(node.Components(), [accepts](const auto& each) { return accepts(*each); });
  return component ? component->get() : nullptr;
}

}  // namespace qm
