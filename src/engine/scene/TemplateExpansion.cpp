#include "engine/scene/TemplateExpansion.h"

#include <fmt/format.h>

#include "engine/core/Lists.h"
#include "engine/scene/Prefab.h"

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

Blueprint Expansion::Expand(const Markup& definition, Attributes given, const Expansion* user) {
  Expansion expansion(definition, given, user);
  Blueprint blueprint = expansion.Resolve(definition, std::move(given));
  if (expansion.hasMadeSlot && HoldsSlot(blueprint, expansion.slot)) blueprint.openSlot = expansion.slot;
  return blueprint;
}

void Expansion::ForgetUsesGivenOnlyAName() { UsesGivenOnlyAName().clear(); }

int Expansion::NewSlot() {
  static int lastSlot = 0;
  return ++lastSlot;
}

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

const Markup* Expansion::FindDefinition(const Markup& markup, Attributes& attributes) const {
  if (markup.tag == "use") {
    const Attribute path = TakeRequired(attributes, "template", markup);
    if (!Prefab::Exists(path.value.AsString()))
      path.Place().Fail(fmt::format("unknown template {}", path.value.Dump()));
    const Markup* used = &TemplateFile(path.value.AsString());
    if (IsExpanding(used)) path.Place().Fail("this template uses itself");
    return used;
  }
  if (const Attribute* style = FindAttribute(attributes, "style")) {
    if (const Markup* styled = FindInTheme(markup.tag + "." + style->value.AsString());
        styled && !IsExpanding(styled)) {
      Take(attributes, "style");
      return styled;
    }
  }
  const Markup* themed = FindInTheme(markup.tag);
  return themed && !IsExpanding(themed) ? themed : nullptr;
}

Blueprint Expansion::MakePlain(const Markup& markup, Attributes attributes) {
  const std::vector<ClassInfo>* kind = FindElementKind(markup.tag);
  if (!kind) markup.place.Fail(fmt::format("unknown element <{}>", markup.tag));
  if (const Attribute* style = FindAttribute(attributes, "style")) {
    style->Place().Fail(fmt::format("unknown style {} for <{}>", style->value.Dump(), markup.tag));
  }
  Blueprint blueprint{markup.place, std::move(attributes)};
  for (const ClassInfo& type : *kind) blueprint.components.emplace_back(&type, markup.place);
  return blueprint;
}

Blueprint Expansion::Resolve(const Markup& markup, Attributes overrides) const {
  Attributes attributes = parameters.FillIn(markup);
  Override(attributes, std::move(overrides));
  const Markup* used = FindDefinition(markup, attributes);
  Blueprint blueprint = used ? ExpandUsed(*used, std::move(attributes)) : MakePlain(markup, std::move(attributes));
  blueprint.place = markup.place;
  AddChildren(blueprint, markup);
  return blueprint;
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
