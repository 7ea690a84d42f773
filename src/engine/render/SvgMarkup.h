#pragma once

#include <pugixml.hpp>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Picture.h"

// What the painter of SVG art reads from a document's own markup, and what it changes there, before librsvg parses it.
namespace qm::svg {

using Attributes = std::map<std::string, std::string, std::less<>>;

/// The numbers of a list such as "0 0 240 220" or "1,2", a 0 for each that is no number.
std::vector<float> ReadNumbers(std::string_view text);
/// A box written as a view box is, "x y width height"; none unless it has a width and a height above 0.
std::optional<Rect> ReadArea(std::string_view text);
/// The box written as `ReadArea` reads it.
std::string WriteArea(const Rect& area);
/// The widths of the sides, the numbers written taken again in turn for the sides that they leave out.
Picture::Borders ReadBorders(std::string_view text);

bool MayHaveOpacity(std::string_view svg);
/// What librsvg paints on a layer of its own, as large as the view box in pixels.
bool MayPaintOnLayers(std::string_view svg);

/// The root's attribute `name` set to `value`.
void SetRootAttribute(pugi::xml_node root, const char* name, const std::string& value);
/// A shape with an opacity of its own is painted on a layer of its own, as large as the raster, and then blended. A
/// shape that is only filled or only stroked looks the same, and paints several times faster, with that opacity in its
/// paint. True if any shape changed.
bool FoldShapeOpacity(const pugi::xml_node& root);
/// The document's markup, without spaces between the tags or a declaration.
std::string ToText(const pugi::xml_document& xml);
/// The node's attributes, by name.
void CollectAttributes(const pugi::xml_node& node, Attributes& attributes);
/// The value kept under that name; null if there is none.
const std::string* Find(const Attributes& attributes, std::string_view name);
/// The same, empty if there is none.
std::string_view ValueOf(const Attributes& attributes, std::string_view name);
/// The `data-pivot` of each element below that has an id, empty where it has none, by its id.
void CollectPivots(const pugi::xml_node& parent, Attributes& pivotsById);
/// The radii of its corners if the first shape is an opaque rectangle over all of the view box.
std::optional<Vec2> StartsWithOpaqueBackground(const pugi::xml_node& root, const Rect& viewBox);

}  // namespace qm::svg
