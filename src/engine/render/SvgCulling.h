#pragma once

#include <pugixml.hpp>

#include <span>
#include <string_view>

#include "engine/core/Math.h"

namespace qm {

/// Removes from a document the shapes that lie wholly outside `area`, in the root's user units, so that painting no
/// more than that area walks fewer shapes and paints the same pixels. A shape stays wherever its extent cannot be told
/// from its attributes: under a filter, a style or a class, with markers, in units other than plain numbers, in a group
/// clipped in units of its own box, or drawn where something refers to it; none goes from a document with a style
/// sheet. Gives the number of shapes removed.
int RemoveShapesOutside(pugi::xml_node root, const Rect& area);

/// Whether an attribute of that name links to another element: `href`, plain or under whatever prefix the document
/// gives the namespace of links.
bool IsLinkAttribute(std::string_view name);

/// Whether the node has none of the attributes named.
bool HasNone(const pugi::xml_node& node, std::span<const std::string_view> names);

/// How many shapes a document has that `RemoveShapesOutside` may weigh, counted from its text.
int CountShapes(std::string_view svg);

}  // namespace qm
