/*
 * Parses a document's markup once to keep its root attributes, pivots, view box and the flags that
 * steer partial painting, then lets the XML tree go, so that only the text and these findings
 * remain. The other constructor takes a known view box and parses nothing.
 */
#include "engine/render/SvgDocument.h"

#include <algorithm>
#include <pugixml.hpp>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/render/SvgCulling.h"

// What is read of an SVG document at once, from its own markup.

namespace qm {
namespace {

/// A document with fewer shapes paints a part whole: parsing a culled copy would cost about what it saves.
constexpr int kLeastCulledShapes = 64;

}  // namespace

SvgArtwork::Document::Document(std::string documentName, std::string svg, std::string path)
    : name(std::move(documentName)), text(std::move(svg)), file(std::move(path)) {
  pugi::xml_document xml;
  if (const pugi::xml_parse_result result = xml.load_string(text.c_str()); !result) {
    const auto end = text.begin() + std::min<std::ptrdiff_t>(result.offset, std::ssize(text));
    throw ContentError(name, 1 + static_cast<int>(std::count(text.begin(), end, '\n')), result.description());
  }
  const pugi::xml_node root = xml.child("svg");
  // Precedes the checks below, because layers and shapes are judged from the rewritten text.
  if (svg::MayHaveOpacity(text) && svg::FoldShapeOpacity(root)) text = svg::ToText(xml);
  svg::CollectAttributes(root, rootAttributes);
  svg::CollectPivots(root, pivotsById);
  const std::optional<Rect> box = svg::ReadArea(svg::ValueOf(rootAttributes, "viewBox"));
  if (!box) throw ContentError(name, 1, "expected an <svg> with a viewBox");
  viewBox = *box;
  opaqueCorners = svg::StartsWithOpaqueBackground(root, viewBox);
  paintsOnLayers = svg::MayPaintOnLayers(text);
  isWorthCulling = CountShapes(text) >= kLeastCulledShapes;
}

SvgArtwork::Document::Document(std::string documentName, std::string svg, const Rect& knownViewBox)
    : name(std::move(documentName)), text(std::move(svg)), viewBox(knownViewBox) {}

SvgArtwork::Document::~Document() { ReleaseIdleHandles(); }

Vec2 SvgArtwork::Document::Pivot(std::string_view attribute) const {
  const std::vector<float> numbers = svg::ReadNumbers(attribute);
  // With a view box from (10, 10), "30 20" gives (20, 10); anything but two numbers gives the
  // centre.
  return (numbers.size() == 2 ? Vec2(numbers[0], numbers[1]) : viewBox.Center()) - viewBox.min;
}

}  // namespace qm
