/*
 * Turns parsed XML into a tree of Markup and edits the attribute lists that such elements carry.
 * ParseMarkup makes the file name permanent, then ToMarkup converts each element and its children
 * with that name in every place. The editing functions share one linear search, whose answer for a
 * missing name is the list's size, and they keep the remaining attributes in order.
 */
#include "engine/scene/Markup.h"

#include <fmt/format.h>

#include "engine/core/Lists.h"
#include "engine/core/Strings.h"
#include "engine/core/Xml.h"

namespace qm::markup {
namespace {

/// The place of the attribute of that name, or the list's size if it has none. Names held once compare by their place.
template <class Name>
size_t PlaceOf(const Attributes& attributes, Name name) {
  size_t place = 0;
  while (place < attributes.size() && attributes[place].name != name) ++place;
  return place;
}

/// Whether there was one to drop.
bool Drop(Attributes& attributes, InternedText name) {
  const size_t place = PlaceOf(attributes, name);
  if (place == attributes.size()) return false;
  attributes.erase(attributes.begin() + static_cast<ptrdiff_t>(place));
  return true;
}

Markup ToMarkup(const XmlElement& element, std::string_view file) {
  if (element.holdsText) element.Fail("a text belongs in an attribute");
  Markup markup{element.tag, {file, element.line}};
  markup.attributes.reserve(element.attributes.AsObject().size());
  markup.children.reserve(element.children.size());
  for (const auto& [name, value] : element.attributes.AsObject()) {
    // A backslash followed by n in the written value becomes a line break.
    markup.attributes.push_back(MakeAttribute(name, ReplaceAll(value.AsString(), "\\n", "\n"), markup.place));
  }
  for (const XmlElement& child : element.children) markup.children.push_back(ToMarkup(child, file));
  return markup;
}

}  // namespace

// The pointer leads into the list, so it holds only until the list is changed.
const Attribute* FindAttribute(const Attributes& attributes, std::string_view name) {
  const size_t place = PlaceOf(attributes, name);
  return place == attributes.size() ? nullptr : &attributes[place];
}

std::optional<Attribute> Take(Attributes& attributes, std::string_view name) {
  const size_t place = PlaceOf(attributes, name);
  if (place == attributes.size()) return std::nullopt;
  // Moved out before the erase, which shifts the later attributes over this slot.
  Attribute taken = std::move(attributes[place]);
  attributes.erase(attributes.begin() + static_cast<ptrdiff_t>(place));
  return taken;
}

Attribute TakeRequired(Attributes& attributes, std::string_view name, const Markup& markup) {
  std::optional<Attribute> taken = Take(attributes, name);
  // Nothing after this checks again, so Fail must not return.
  if (!taken) markup.place.Fail(fmt::format("<{}> needs the attribute \"{}\"", markup.tag, name));
  return std::move(*taken);
}

// Each override goes to the end even when it replaces one: [a, b] overridden with [a, c] becomes
// [b, a, c], with a marked as replacing another.
void Override(Attributes& attributes, Attributes overrides) {
  // Sized to what the list then holds, as a resolved template keeps its lists for good.
  const auto isNew = [&attributes](const Attribute& attribute) {
    return PlaceOf(attributes, attribute.name) == attributes.size();
  };
  attributes.reserve(attributes.size() + static_cast<size_t>(CountIf(overrides, isNew)));
  for (Attribute& attribute : overrides) {
    const bool replaces = Drop(attributes, attribute.name);
    attributes.push_back(std::move(attribute));
    // Or-ing keeps a mark that the override already brought along.
    attributes.back().replacesAnother |= replaces;
  }
}

Attribute MakeAttribute(std::string_view name, std::string_view text, SourcePlace place) {
  return {InternedText(name), {text, place.line}, InternedText(place.file)};
}

Markup ParseMarkup(std::string file, std::string_view xml) {
  const std::string_view name = InternedText(file);  // Places point into it for good.
  return ToMarkup(XmlElement::Parse(xml, name), name);
}

}  // namespace qm::markup
