#include "engine/scene/TemplateExpansion.h"

#include <fmt/format.h>

#include <optional>
#include <string_view>

#include "engine/core/Lists.h"
#include "engine/core/Strings.h"

// Where a template's children go: into the slot that a used template left open, or where a directive names.
namespace qm::markup {
namespace {

struct ChildPlace {
  Blueprint* parent;
  size_t index;

  auto Iterator() const { return parent->children.begin() + static_cast<ptrdiff_t>(index); }
};

/// The nearest descendant that matches.
template <class Predicate>
std::optional<ChildPlace> FindBelow(Blueprint& root, Predicate matches) {
  std::vector<Blueprint*> queue = {&root};
  for (size_t next = 0; next < queue.size(); ++next) {
    Blueprint* const parent = queue[next];
    for (size_t index = 0; index < parent->children.size(); ++index) {
      if (matches(parent->children[index])) return ChildPlace{parent, index};
      queue.push_back(&parent->children[index]);
    }
  }
  return std::nullopt;
}

std::optional<ChildPlace> FindSlot(Blueprint& root, int slot) {
  if (slot == 0) return std::nullopt;
  return FindBelow(root, [slot](const Blueprint& entry) { return entry.slotMarker == slot; });
}

ChildPlace FindNamed(Blueprint& root, const Attribute& path) {
  std::optional<ChildPlace> found;
  for (const std::string_view name : Split(path.value.AsString(), "/")) {
    found = FindBelow(found ? *found->Iterator() : root, [name](const Blueprint& entry) {
      const Attribute* own = entry.Find("name");
      return own && own->value.AsString() == name;
    });
    if (!found) break;
  }
  if (!found) path.Place().Fail(fmt::format("there is no node {}", path.value.Dump()));
  return *found;
}

}  // namespace

void AddComponent(Blueprint& blueprint, std::string_view className, SourcePlace place, Attributes attributes) {
  const ClassInfo* type = ClassInfo::Find(className);
  if (!type) place.Fail(fmt::format("unknown component \"{}\"", className));
  Blueprint::Part* part =
      FindIf(blueprint.components, [type](const Blueprint::Part& other) { return *other.type->type == *type->type; });
  if (!part) part = &blueprint.components.emplace_back(type, place);
  Override(part->attributes, std::move(attributes));
}

bool HoldsSlot(Blueprint& blueprint, int slot) { return FindSlot(blueprint, slot).has_value(); }

void Expansion::AddChildren(Blueprint& blueprint, const Markup& markup) const {
  for (const Markup& child : markup.children) {
    if (!parameters.MeetsConditions(child)) continue;
    const bool isDirective = child.tag == "component" || child.tag == "set" || child.tag == "remove";
    Attributes attributes = isDirective ? parameters.FillIn(child) : Attributes();
    if (child.tag == "component") {
      const Attribute type = TakeRequired(attributes, "type", child);
      AddComponent(blueprint, type.value.AsString(), child.place, std::move(attributes));
    } else if (child.tag == "set") {
      Blueprint& target = *FindNamed(blueprint, TakeRequired(attributes, "node", child)).Iterator();
      Override(target.attributes, std::move(attributes));
      AddChildren(target, child);
    } else if (child.tag == "remove") {
      const ChildPlace target = FindNamed(blueprint, TakeRequired(attributes, "node", child));
      target.parent->children.erase(target.Iterator());
    } else {
      if (child.tag == "slot") hasMadeSlot = true;
      Blueprint added = child.tag == "slot" ? Blueprint{.slotMarker = slot} : Resolve(child, {});
      const ChildPlace target =
          FindSlot(blueprint, blueprint.openSlot).value_or(ChildPlace{&blueprint, blueprint.children.size()});
      target.parent->children.insert(target.Iterator(), std::move(added));
    }
  }
}

}  // namespace qm::markup
