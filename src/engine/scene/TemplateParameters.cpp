/*
 * Matches the parameters that a definition declares with the attributes of one use, and writes
 * their values into the definition's elements. The constructor moves the matched attributes out of
 * the caller's list and fixes the order that replacement relies on. After that the values stay as
 * they are, and filling in and testing conditions both work on copies, so the same markup can be
 * expanded again with other values.
 */
#include "engine/scene/TemplateParameters.h"

#include <optional>
#include <string>
#include <utility>

#include "engine/core/Lists.h"
#include "engine/core/Strings.h"

namespace qm::markup {

TemplateParameters::TemplateParameters(const Markup& definition, Attributes& given) {
  const Attribute* declared = FindAttribute(definition.attributes, "params");
  if (!declared) return;
  for (const std::string_view parameter : Split(declared->value.AsString(), ",")) {
    // Only the first "=" splits, so "link=a=b" declares "link" with the fallback "a=b". Without
    // one, the whole piece is the name and the fallback is empty.
    const size_t equals = parameter.find('=');
    const std::string_view name = Trim(parameter.substr(0, equals));
    const std::string_view fallback = equals == std::string_view::npos ? "" : Trim(parameter.substr(equals + 1));
    if (name == "name") ++namesTaken;
    std::optional<Attribute> value = Take(given, name);
    if (value) value->replacesAnother = !fallback.empty();
    values.push_back(value ? std::move(*value) : MakeAttribute(name, fallback, declared->Place()));
  }
  // "$iconSize" must not be read as "$icon".
  SortByDescending(values, [](const Attribute& parameter) { return parameter.name.size(); });
}

Attributes TemplateParameters::FillIn(const Markup& markup) const {
  Attributes attributes;
  attributes.reserve(markup.attributes.size());
  for (const Attribute& attribute : markup.attributes) {
    if (IsDirective(attribute.name) || IsLeftOpen(attribute)) continue;
    attributes.push_back(attribute);
    FillInValues(attributes.back());
  }
  return attributes;
}

bool TemplateParameters::MeetsConditions(const Markup& markup) const {
  // A condition holds unless its filled-in text is empty or "false", so "0" counts as set. The
  // second argument answers for an unwritten condition, which lets an element with neither one
  // stay.
  const auto isSet = [this, &markup](std::string_view name, bool unwritten) {
    const Attribute* written = FindAttribute(markup.attributes, name);
    if (!written) return unwritten;
    Attribute condition = *written;
    FillInValues(condition);
    return !condition.value.AsString().empty() && condition.value.AsString() != "false";
  };
  return isSet("if", true) && !isSet("unless", false);
}

// The whole text after "$" must name the parameter: with an empty "icon", "$icon" is left out, but
// "$icon.png" is kept and filled in.
bool TemplateParameters::IsLeftOpen(const Attribute& attribute) const {
  const std::string& text = attribute.value.AsString();
  if (!text.starts_with('$') || attribute.name == "if" || attribute.name == "unless") return false;
  const Attribute* parameter = FindAttribute(values, std::string_view(text).substr(1));
  return parameter && parameter->value.AsString().empty();
}

bool TemplateParameters::IsDirective(std::string_view name) {
  return name == "params" || name == "abstract" || name == "if" || name == "unless";
}

// Each replacement works on the result of the one before, so a value that itself contains "$name"
// is filled in if that parameter comes later in the order.
void TemplateParameters::FillInValues(Attribute& attribute) const {
  for (const Attribute& parameter : values) {
    const std::string& text = attribute.value.AsString();
    if (text.find('$') == std::string::npos) return;
    const std::string placeholder = "$" + parameter.name.Text();
    if (text.find(placeholder) == std::string::npos) continue;
    attribute = {attribute.name,
                 {ReplaceAll(text, placeholder, parameter.value.AsString()), parameter.value.Line()},
                 parameter.file};
    attribute.replacesAnother = parameter.replacesAnother;
  }
}

}  // namespace qm::markup
