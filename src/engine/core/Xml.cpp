/*
 * Turns XML text into a tree of XmlElement values that no longer needs the parser's document.
 * Parse lets pugixml read the text, then Convert copies the elements from the root down, while one
 * LineCounter shared by the whole walk gives each its line. Faults, in the syntax or found later
 * through Fail, are thrown as ContentError with file and line.
 */
#include "engine/core/Xml.h"

#include <algorithm>
#include <pugixml.hpp>

#include "engine/core/Assets.h"

namespace qm {
namespace {

/// Turns offsets into line numbers. They must be asked for in rising order.
class LineCounter {
 public:
  explicit LineCounter(std::string_view text) : text(text) {}

  int LineAt(size_t offset) {
    // An offset behind the last one yields the last line again, and one past the end counts as the
    // end, so the substring below stays in range.
    offset = std::clamp(offset, counted, text.size());
    line += static_cast<int>(std::ranges::count(text.substr(counted, offset - counted), '\n'));
    counted = offset;
    return line;
  }

 private:
  std::string_view text;
  size_t counted = 0;
  int line = 1;
};

XmlElement Convert(pugi::xml_node node, std::string_view file, LineCounter& lines) {
  // The line is asked for before the children are visited. This walk meets the elements in text
  // order, which gives the counter its rising offsets.
  XmlElement element{node.name(), Json::MakeObject(), {}, std::string(file), lines.LineAt(node.offset_debug())};
  element.attributes.SetLine(element.line);
  for (const pugi::xml_attribute attribute : node.attributes()) {
    // The parser lets a repeated attribute through, so it is caught here.
    if (element.attributes.Find(attribute.name()))
      element.Fail("\"" + std::string(attribute.name()) + "\" is given twice");
    Json value(attribute.value());
    value.SetLine(element.line);
    element.attributes.Set(attribute.name(), std::move(value));
  }
  for (const pugi::xml_node child : node.children()) {
    if (child.type() == pugi::node_element) {
      element.children.push_back(Convert(child, file, lines));
    } else {
      // By default pugixml drops comments and text that is only blanks between tags, so what is
      // left here is real text or CDATA.
      element.holdsText = true;
    }
  }
  return element;
}

}  // namespace

XmlElement XmlElement::Load(std::string_view path) { return Parse(Assets::Read(path), path); }

XmlElement XmlElement::Parse(std::string_view text, std::string_view file) {
  LineCounter lines(text);
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
  if (!result) throw ContentError(file, lines.LineAt(result.offset), result.description());
  return Convert(document.document_element(), file, lines);
}

void XmlElement::Fail(std::string_view message) const { throw ContentError(file, line, message); }

void XmlElement::RequireTag(std::string_view expected) const {
  if (tag != expected) Fail("unknown element <" + tag + ">");
}

std::string_view XmlElement::Attribute(std::string_view name) const {
  const Json* value = attributes.Find(name);
  // An attribute that is absent and one given as "" look the same to the caller.
  return value ? std::string_view(value->AsString()) : std::string_view();
}

XmlElement XmlElement::WithPrefix(std::string_view prefix) const {
  XmlElement result{tag, Json::MakeObject(), {}, file, line};
  for (const auto& [name, value] : attributes.AsObject()) {
    // With the prefix "size-", "size-x" becomes "x" and "color" is left out. Children and
    // `holdsText` are not carried over.
    if (name.starts_with(prefix)) result.attributes.Set(name.substr(prefix.size()), value);
  }
  return result;
}

}  // namespace qm
