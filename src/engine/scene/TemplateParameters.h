#pragma once

#include <string_view>

#include "engine/scene/Markup.h"

namespace qm::markup {

/// The values that one use of a template or theme definition gives the parameters that it declares in `params`, and
/// their filling in where its elements write "$name".
class TemplateParameters {
 public:
  /// Takes the values of the declared parameters out of `given`, and leaves the rest there.
  TemplateParameters(const Markup& definition, Attributes& given);

  /// How many definitions have taken a parameter called "name" so far.
  static int NamesTaken() { return namesTaken; }

  /// The element's attributes with the values of the parameters in them, without those that only steer the
  /// expansion: `params`, `abstract` and the conditions.
  Attributes FillIn(const Markup& markup) const;
  /// Whether the element's `if` and `unless` keep it.
  bool MeetsConditions(const Markup& markup) const;

 private:
  /// An attribute that is nothing but an empty parameter counts as not written.
  bool IsLeftOpen(const Attribute& attribute) const;
  static bool IsDirective(std::string_view name);
  void FillInValues(Attribute& attribute) const;

  Attributes values;
  static inline int namesTaken = 0;
};

}  // namespace qm::markup
