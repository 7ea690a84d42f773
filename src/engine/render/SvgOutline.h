#pragma once

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "engine/core/Math.h"

// What the shapes of an SVG document span, read from their attributes.
namespace qm::culling {

/// The least box around what was added, in doubles, so that nothing is lost to rounding before the margin.
struct Extent {
  double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;

  bool IsEmpty() const { return minX > maxX || minY > maxY; }
  void Add(double x, double y) {
    minX = std::min(minX, x), minY = std::min(minY, y), maxX = std::max(maxX, x), maxY = std::max(maxY, y);
  }
  void Add(const Extent& other) {
    if (other.IsEmpty()) return;
    Add(other.minX, other.minY);
    Add(other.maxX, other.maxY);
  }
  /// Grown by `margin` and carried over by the map: the least upright box around the carried corners.
  Extent Mapped(const Transform2D& map, double margin) const {
    Extent mapped;
    if (IsEmpty()) return mapped;
    for (const double x : {minX - margin, maxX + margin}) {
      for (const double y : {minY - margin, maxY + margin}) {
        const Vec2 corner = map.Apply(Vec2(static_cast<float>(x), static_cast<float>(y)));
        mapped.Add(corner.x, corner.y);
      }
    }
    return mapped;
  }
  bool Overlaps(const Rect& area) const {
    return minX <= area.max.x && area.min.x <= maxX && minY <= area.max.y && area.min.y <= maxY;
  }
};

/// The transform that a `transform` attribute writes; none if it cannot be read.
std::optional<Transform2D> ParseTransform(std::string_view text);

/// `byDefault` if the node has no attribute of that name; none if it is not a plain number.
std::optional<double> NumberAttribute(const pugi::xml_node& node, const char* name, double byDefault);

/// The extent of a basic shape's outline in its own units; none if it cannot be told.
std::optional<Extent> OutlineExtent(const pugi::xml_node& shape);

}  // namespace qm::culling
