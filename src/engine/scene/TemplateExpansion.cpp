/*
 * Expands markup into blueprints, following template uses and theme entries until plain elements
 * remain. `Resolve` fills in an element's attributes, finds its definition, expands that or makes
 * a plain blueprint, and then adds the children; expanding a definition leads back to `Resolve`
 * for its root. Each expansion points to its user, and this chain stops a definition from
 * expanding inside itself.
 */
#include "engine/scene/TemplateExpansion.h"

#include <fmt/format.h>

#include <string_view>
#include <utility>

#include "engine/core/Lists.h"
#include "engine/scene/Prefab.h"

namespace qm::markup {

Blueprint Expansion::Expand(const Markup& definition, Attributes given, const Expansion* user) {
  // Constructed before `given` is moved away, as the parameters are read from it.
  Expansion expansion(definition, given, user);
  Blueprint blueprint = expansion.Resolve(definition, std::move(given));
  // A directive may have removed the marker, hence the search. Without a slot of its own, a
  // definition whose root uses another template keeps that one's open slot, so children pass
  // through to it.
  if (expansion.hasMadeSlot && HoldsSlot(blueprint, expansion.slot)) blueprint.openSlot = expansion.slot;
  return blueprint;
}

int Expansion::NewSlot() {
  // Counting up before returning makes 1 the first number, which leaves 0 to mean no slot.
  static int lastSlot = 0;
  return ++lastSlot;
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
  // For a tag `text` with style `big`, this looks up "text.big". If that entry is absent or
  // already expanding, the style stays among the attributes and the entry for the tag alone is
  // tried.
  if (const Attribute* style = FindAttribute(attributes, "style")) {
    if (const Markup* styled = FindInTheme(markup.tag + "." + style->value.AsString());
        styled && !IsExpanding(styled)) {
      Take(attributes, "style");
      return styled;
    }
  }
  const Markup* themed = FindInTheme(markup.tag);
  // Inside its own theme entry a tag means the plain element, so an entry can build on the element
  // that it restyles.
  return themed && !IsExpanding(themed) ? themed : nullptr;
}

Blueprint Expansion::MakePlain(const Markup& markup, Attributes attributes) {
  const std::vector<ClassInfo>* kind = FindElementKind(markup.tag);
  if (!kind) markup.place.Fail(fmt::format("unknown element <{}>", markup.tag));
  // A style that is still here was taken by no theme entry.
  if (const Attribute* style = FindAttribute(attributes, "style")) {
    style->Place().Fail(fmt::format("unknown style {} for <{}>", style->value.Dump(), markup.tag));
  }
  Blueprint blueprint{markup.place, std::move(attributes)};
  for (const ClassInfo& type : *kind) blueprint.components.emplace_back(Blueprint::Part{&type, markup.place});
  return blueprint;
}

void AddComponent(Blueprint& blueprint, std::string_view className, SourcePlace place, Attributes attributes) {
  const ClassInfo* type = ClassInfo::Find(className);
  if (!type) place.Fail(fmt::format("unknown component \"{}\"", className));
  // Compares exact types, so a derived class counts as a separate component. A part that is found
  // keeps its original place.
  Blueprint::Part* part =
      FindIf(blueprint.components, [type](const Blueprint::Part& other) { return *other.type->type == *type->type; });
  if (!part) part = &blueprint.components.emplace_back(Blueprint::Part{type, place});
  Override(part->attributes, std::move(attributes));
}

Blueprint Expansion::Resolve(const Markup& markup, Attributes overrides) const {
  Attributes attributes = parameters.FillIn(markup);
  // Done before the lookup, so that a style given by the user can choose the definition.
  Override(attributes, std::move(overrides));
  const Markup* used = FindDefinition(markup, attributes);
  Blueprint blueprint = used ? ExpandUsed(*used, std::move(attributes)) : MakePlain(markup, std::move(attributes));
  // An expanded definition carries its own place; errors about this node should point to the
  // element that used it.
  blueprint.place = markup.place;
  AddChildren(blueprint, markup);
  return blueprint;
}

}  // namespace qm::markup
