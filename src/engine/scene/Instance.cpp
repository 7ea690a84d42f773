/*
 * Resolves a reference's path to objects by walking ranges of the entry list rather than the node
 * tree. Find gathers the named entries of one scope, keeps those with an object that the caller
 * accepts, and climbs to the parent's scope while it has none. What remains is narrowed by file
 * and then, for a single result, by level. Entry indexes and the objects found on them stay in two
 * parallel lists throughout.
 */
#include "engine/scene/ElementBinder.h"

#include <string_view>
#include <vector>

#include "engine/core/Lists.h"
#include "engine/scene/Component.h"

// What a reference's name reaches among the nodes of an instance.
namespace qm {
namespace {

/// Those named in the file that asks, if any are; else all.
void KeepOwnIfAny(const std::vector<Instance::Entry>& entries, std::vector<size_t>& matches,
                  std::vector<Object*>& found, std::string_view ownFile) {
  const auto isOwn = [&](size_t index) { return entries[index].name && entries[index].name->file == ownFile; };
  if (FindIf(matches, isOwn) == nullptr) return;
  size_t kept = 0;
  // Packs the kept pairs to the front in order: if only places 1 and 3 are own, they move to 0 and
  // 1, and both lists are cut to two.
  for (size_t match = 0; match < matches.size(); ++match) {
    if (!isOwn(matches[match])) continue;
    matches[kept] = matches[match];
    found[kept++] = found[match];
  }
  matches.resize(kept);
  found.resize(kept);
}

/// The first of those nearest the top.
void KeepShallowest(const std::vector<Instance::Entry>& entries, std::vector<size_t>& matches,
                    std::vector<Object*>& found) {
  size_t shallowest = 0;
  for (size_t match = 1; match < matches.size(); ++match) {
    // The strict comparison lets the earlier of two equally high matches win.
    if (entries[matches[match]].level < entries[matches[shallowest]].level) shallowest = match;
  }
  matches[0] = matches[shallowest];
  found[0] = found[shallowest];
  matches.resize(1);
  found.resize(1);
}

}  // namespace

std::vector<Object*> Instance::Find(size_t from, std::string_view path, std::string_view ownFile,
                                    FieldReader::Accepts accepts, bool wantsAll, bool mayClimb) const {
  std::vector<Object*> found;
  std::vector<size_t> matches;
  for (size_t scope = from;; scope = entries[scope].parent) {
    found.clear();
    matches.clear();
    for (const size_t index : path == "." ? std::vector{from} : Named(scope, path, /*includesScope=*/mayClimb)) {
      if (Object* accepted = AcceptedOn(index, accepts)) {
        matches.push_back(index);
        found.push_back(accepted);
      }
    }
    // Entry 0 ends the climb, so its parent is never followed.
    if (!matches.empty() || !mayClimb || scope == 0) break;
  }
  KeepOwnIfAny(entries, matches, found, ownFile);
  if (!wantsAll && matches.size() > 1) KeepShallowest(entries, matches, found);
  return found;
}

bool Instance::IsNamed(const Entry& entry, std::string_view pattern) {
  if (!entry.name) return false;
  const std::string_view name = entry.nameText;
  // "bt*" matches "btTown", and "*" alone matches every entry that has a name.
  return pattern.ends_with('*') ? name.starts_with(pattern.substr(0, pattern.size() - 1)) : name == pattern;
}

std::vector<size_t> Instance::Named(size_t scope, std::string_view path, bool includesScope) const {
  const size_t slash = path.find('/');
  std::vector<size_t> matches;
  for (size_t index = includesScope ? scope : scope + 1; index < entries[scope].end; ++index) {
    if (!IsNamed(entries[index], path.substr(0, slash))) continue;
    if (slash == std::string_view::npos) {
      matches.push_back(index);
    } else {
      // The rest of the path is looked for at any depth below the match, but not on the match
      // itself.
      for (const size_t below : Named(index, path.substr(slash + 1), false)) matches.push_back(below);
    }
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
