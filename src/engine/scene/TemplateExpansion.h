#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Markup.h"
#include "engine/scene/TemplateParameters.h"

namespace qm::markup {

/// Resolves one use of a template or theme definition, with the values of its parameters.
class Expansion {
 public:
  /// The blueprint still holds its slot markers, which a use of it may fill.
  static Blueprint Expand(const Markup& definition, Attributes given, const Expansion* user);
  /// Forgets the expansions kept for uses that give nothing but a name, as a template has changed.
  static void ForgetUsesGivenOnlyAName();

 private:
  Expansion(const Markup& definition, Attributes& given, const Expansion* user)
      : definition(definition), user(user), parameters(definition, given), slot(NewSlot()) {}

  /// Each expansion's slot has a number of its own.
  static int NewSlot();
  /// A copy's slots are numbered anew, as a use resolved anew would number them, so that children meant for its slot
  /// never land in that of another copy that lies inside it.
  /// `renumbered` pairs each old number with its new one, of which a copy has few.
  static void NumberSlotsAnew(Blueprint& blueprint, std::vector<std::pair<int, int>>& renumbered);

  bool IsExpanding(const Markup* markup) const { return markup == &definition || (user && user->IsExpanding(markup)); }
  /// The template or theme entry that the element stands for; null for a plain element.
  const Markup* FindDefinition(const Markup& markup, Attributes& attributes) const;
  static Blueprint MakePlain(const Markup& markup, Attributes attributes);
  Blueprint Resolve(const Markup& markup, Attributes overrides) const;
  /// Expands the definition that an element stands for. An element that gives it nothing but a name, as each of a row
  /// of cells does, gets the same nodes as every other such use but for its name, so they are resolved once and copied.
  Blueprint ExpandUsed(const Markup& used, Attributes given) const;
  /// Adds the element's children, and carries out its `component`, `set` and `remove` directives.
  void AddChildren(Blueprint& blueprint, const Markup& markup) const;

  const Markup& definition;
  const Expansion* user;
  TemplateParameters parameters;
  int slot;
  /// Whether the template holds a `<slot/>`, without which there is none to look for.
  mutable bool hasMadeSlot = false;
};

/// Adds the component to the blueprint, or its attributes to the blueprint's component of that class.
void AddComponent(Blueprint& blueprint, std::string_view className, SourcePlace place, Attributes attributes);
/// Whether a node below the blueprint stands for the slot.
bool HoldsSlot(Blueprint& blueprint, int slot);

}  // namespace qm::markup
