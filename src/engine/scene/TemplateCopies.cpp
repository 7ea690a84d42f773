#include "engine/scene/TemplateExpansion.h"

#include <utility>
#include <vector>

#include "engine/core/Lists.h"

// The uses of a definition that give it nothing but a name: resolved once for each definition, and copied.
namespace qm::markup {
namespace {

/// What a definition expands to when it is given nothing but a name.
struct UseGivenOnlyAName {
  const Markup* definition;
  Blueprint expanded;
};

std::vector<UseGivenOnlyAName>& UsesGivenOnlyAName() {
  static std::vector<UseGivenOnlyAName> expansions;
  return expansions;
}

}  // namespace

void Expansion::ForgetUsesGivenOnlyAName() { UsesGivenOnlyAName().clear(); }

void Expansion::NumberSlotsAnew(Blueprint& blueprint, std::vector<std::pair<int, int>>& renumbered) {
  const auto renumber = [&renumbered](int& number) {
    if (number == 0) return;
    auto* found = FindIf(renumbered, [number](const std::pair<int, int>& pair) { return pair.first == number; });
    if (!found) found = &renumbered.emplace_back(number, NewSlot());
    number = found->second;
  };
  renumber(blueprint.slotMarker);
  renumber(blueprint.openSlot);
  for (Blueprint& child : blueprint.children) NumberSlotsAnew(child, renumbered);
}

Blueprint Expansion::ExpandUsed(const Markup& used, Attributes given) const {
  const bool givesOnlyAName = given.empty() || (given.size() == 1 && given.front().name == "name");
  if (!givesOnlyAName) return Expand(used, std::move(given), this);
  const UseGivenOnlyAName* found =
      FindIf(UsesGivenOnlyAName(), [&used](const UseGivenOnlyAName& use) { return use.definition == &used; });
  if (!found) {
    const int namesTakenBefore = TemplateParameters::NamesTaken();
    Blueprint expanded = Expand(used, {}, this);
    // A definition that takes a name as a parameter makes other nodes for each name.
    if (TemplateParameters::NamesTaken() != namesTakenBefore) return Expand(used, std::move(given), this);
    found = &UsesGivenOnlyAName().emplace_back(&used, std::move(expanded));
  }
  Blueprint blueprint = found->expanded;
  std::vector<std::pair<int, int>> renumbered;
  NumberSlotsAnew(blueprint, renumbered);
  Override(blueprint.attributes, std::move(given));
  return blueprint;
}

}  // namespace qm::markup
