/*
 * Applies the children written in an element to the blueprint made for it. Directives change the
 * blueprint or nodes already below it, and other children are resolved and inserted at the open
 * slot, or at the end if there is none. Children are handled in document order, so a directive
 * sees what earlier siblings added or removed.
 */
#include "engine/scene/TemplateExpansion.h"

#include <fmt/format.h>

#include <optional>
#include <string_view>

#include "engine/core/Strings.h"

// Where a template's children go: into the slot that a used template left open, or where a directive names.
namespace qm::markup {
namespace {

// A position rather than a pointer to the child, so that it can serve both to insert and to erase.
// It holds only until the parent's children change.
struct ChildPlace {
  Blueprint* parent;
  size_t index;

  auto Iterator() const { return parent->children.begin() + static_cast<ptrdiff_t>(index); }
};

/// What a search below a node looks for: the entry that stands for a slot, or else a node of that name.
struct Sought {
  int slot = 0;
  std::string_view name;

  bool IsMetBy(const Blueprint& entry) const {
    if (slot != 0) return entry.slotMarker == slot;
    const Attribute* own = entry.Find("name");
    return own && own->value.AsString() == name;
  }
};

/// The nearest descendant that is sought.
std::optional<ChildPlace> FindBelow(Blueprint& root, const Sought& sought) {
  std::vector<Blueprint*> queue;
  queue.push_back(&root);
  for (size_t next = 0; next < queue.size(); ++next) {
    Blueprint* const parent = queue[next];
    for (size_t index = 0; index < parent->children.size(); ++index) {
      if (sought.IsMetBy(parent->children[index])) return ChildPlace{parent, index};
      queue.push_back(&parent->children[index]);
    }
  }
  return std::nullopt;
}

std::optional<ChildPlace> FindSlot(Blueprint& root, int slot) {
  // Slot 0 means none. Passed on, it would make `Sought` compare names instead, and match a node
  // whose name is empty.
  if (slot == 0) return std::nullopt;
  return FindBelow(root, {.slot = slot});
}

ChildPlace FindNamed(Blueprint& root, const Attribute& path) {
  std::optional<ChildPlace> found;
  for (const std::string_view name : Split(path.value.AsString(), "/")) {
    // Each step searches below the last find, at any depth: "a/b" takes the nearest a and then the
    // nearest b below it. It does not go back to try another a.
    found = FindBelow(found ? *found->Iterator() : root, {.name = name});
    if (!found) break;
  }
  if (!found) path.Place().Fail(fmt::format("there is no node {}", path.value.Dump()));
  return *found;
}

}  // namespace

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
      // Directives inside a `set` therefore search below the target, and its other children go
      // into the target's open slot or to its end.
      AddChildren(target, child);
    } else if (child.tag == "remove") {
      const ChildPlace target = FindNamed(blueprint, TakeRequired(attributes, "node", child));
      target.parent->children.erase(target.Iterator());
    } else {
      if (child.tag == "slot") hasMadeSlot = true;
      Blueprint added = child.tag == "slot" ? Blueprint{.slotMarker = slot} : Resolve(child, {});
      // Searched anew for each child, since an insertion shifts the marker. With the marker at
      // index 1, the first child goes in at 1 and pushes it to 2, where the next goes in, so the
      // children keep their order and the marker stays behind them.
      const ChildPlace target =
          FindSlot(blueprint, blueprint.openSlot).value_or(ChildPlace{&blueprint, blueprint.children.size()});
      target.parent->children.insert(target.Iterator(), std::move(added));
    }
  }
}

}  // namespace qm::markup
