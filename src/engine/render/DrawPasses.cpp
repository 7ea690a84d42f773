#include "engine/render/DrawPasses.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <tuple>
#include <utility>

namespace qm {
namespace {

std::size_t VertexEnd(const DrawList& list, std::size_t batch) {
  const std::vector<DrawList::Batch>& batches = list.Batches();
  return batch + 1 < batches.size() ? batches[batch + 1].firstVertex : list.Vertices().size();
}

/// The pixels that the triangles of the range cover, counted as often as they overlap.
double PixelsOf(const DrawList& list, const DrawList::Batch& batch, const IndexRange& range) {
  const DrawList::Vertex* vertices = &list.Vertices()[batch.firstVertex];
  const std::uint16_t* indices = &list.Indices()[batch.firstIndex];
  double pixels = 0;
  for (std::size_t index = range.first; index + 2 < range.end; index += 3) {
    const Vec2 a = vertices[indices[index]].position, b = vertices[indices[index + 1]].position,
               c = vertices[indices[index + 2]].position;
    pixels += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  return pixels;
}

/// Whether the batch can be drawn in the pass's call: of its clip, of one of its pages or as its second, and with
/// vertices near enough to the pass's first for one call to reach them.
bool CanJoin(const DrawList& list, std::size_t batch, double pixels, const DrawPass& pass, double mostOnTwoPages) {
  const std::vector<DrawList::Batch>& batches = list.Batches();
  const DrawList::Batch& first = batches[pass.batch];
  if (first.clip != batches[batch].clip || VertexEnd(list, batch) - first.firstVertex > DrawList::kMaxBatchVertices) {
    return false;
  }
  const bool isFirstPage = first.texture == batches[batch].texture;
  if (isFirstPage && !pass.HasTwoPages()) return true;
  const bool isSecondPage =
      pass.HasTwoPages() ? batches[pass.secondBatch].texture == batches[batch].texture : !isFirstPage;
  return (isFirstPage || isSecondPage) && pass.pixels + pixels <= mostOnTwoPages;
}

/// The pass that the batch can join: the last one that it can be drawn with and that no pass after it overlaps it in.
/// Null if none can.
DrawPass* PassToJoin(const DrawList& list, std::size_t batch, const Damage::Redraw& redraw, double pixels,
                     std::vector<DrawPass>& passes) {
  const double mostOnTwoPages = list.Width() * list.Height() * DrawPasses::kMostOfTargetOnTwoPages;
  for (auto pass = passes.rbegin(); pass != passes.rend(); ++pass) {
    if (CanJoin(list, batch, pixels, *pass, mostOnTwoPages)) return &*pass;
    const auto overlaps = [&](const DrawPass::Part& part) { return !part.box.Overlap(redraw.box).IsEmpty(); };
    if (!pass->box.Overlap(redraw.box).IsEmpty() && std::ranges::any_of(pass->parts, overlaps)) return nullptr;
  }
  return nullptr;
}

void Join(const DrawList& list, std::size_t batch, const Damage::Redraw& redraw, double pixels, DrawPass& pass) {
  if (list.Batches()[batch].texture != list.Batches()[pass.batch].texture && !pass.HasTwoPages()) {
    pass.secondBatch = batch;
  }
  pass.box = pass.box.Join(redraw.box);
  pass.pixels += pixels;
  pass.parts.push_back({batch, redraw.indices, redraw.box});
}

/// A corner of a triangle or of a piece cut from it, with its place and its place in the texture in double precision,
/// so that a corner cut on an edge is the nearest float to the point of the edge there.
struct Corner {
  double x, y, u, v;
};

/// A triangle as a polygon, cut by one side of a box after another.
using Polygon = std::vector<Corner>;

/// The point where the line at `level` of the axis crosses the edge from one corner to the other. Worked out from the
/// lesser of the two, so that the triangles on either side of an edge cut it at the same point.
Corner Crossing(Corner from, Corner to, bool isAlongX, double level) {
  const auto key = [isAlongX](const Corner& corner) { return isAlongX ? corner.x : corner.y; };
  if (std::tie(from.x, from.y) > std::tie(to.x, to.y)) std::swap(from, to);
  const double share = (level - key(from)) / (key(to) - key(from));
  const auto along = [share](double low, double high) { return low == high ? low : low + (high - low) * share; };
  Corner crossing{along(from.x, to.x), along(from.y, to.y), along(from.u, to.u), along(from.v, to.v)};
  (isAlongX ? crossing.x : crossing.y) = level;
  return crossing;
}

/// What of the polygon lies on the line at `level` of the axis or beyond it, or before it, by Sutherland and Hodgman.
void CutBy(const Polygon& polygon, Polygon& kept, bool isAlongX, double level, bool isBeyond) {
  kept.clear();
  const auto isIn = [&](const Corner& corner) {
    const double at = isAlongX ? corner.x : corner.y;
    return isBeyond ? at >= level : at <= level;
  };
  const auto isSame = [](const Corner& one, const Corner& other) { return one.x == other.x && one.y == other.y; };
  // A corner on the line is kept once, not again as where an edge crosses it.
  const auto keep = [&](const Corner& corner) {
    if (kept.empty() || !isSame(corner, kept.back())) kept.push_back(corner);
  };
  for (std::size_t index = 0; index < polygon.size(); ++index) {
    const Corner& from = polygon[index];
    const Corner& to = polygon[(index + 1) % polygon.size()];
    if (isIn(from)) keep(from);
    if (isIn(from) != isIn(to)) keep(Crossing(from, to, isAlongX, level));
  }
  if (kept.size() > 1 && isSame(kept.front(), kept.back())) kept.pop_back();
}

/// The part of the polygon within the box.
void CutTo(const DrawList::PixelBox& box, Polygon& polygon, Polygon& spare) {
  CutBy(polygon, spare, true, box.left, true);
  CutBy(spare, polygon, true, box.right, false);
  CutBy(polygon, spare, false, box.top, true);
  CutBy(spare, polygon, false, box.bottom, false);
}

using Corners = std::array<const DrawList::Vertex*, 3>;

/// The pixels that the triangle's bounds reach, within the box.
DrawList::PixelBox BoundsOf(const Corners& corners, const DrawList::PixelBox& within) {
  float left = corners[0]->position.x, right = left, top = corners[0]->position.y, bottom = top;
  for (const DrawList::Vertex* corner : corners) {
    left = std::min(left, corner->position.x);
    right = std::max(right, corner->position.x);
    top = std::min(top, corner->position.y);
    bottom = std::max(bottom, corner->position.y);
  }
  const auto toPixel = [](float value, int low, int high) {
    return static_cast<int>(std::clamp(value, static_cast<float>(low), static_cast<float>(high)));
  };
  return {toPixel(std::floor(left), within.left, within.right), toPixel(std::floor(top), within.top, within.bottom),
          toPixel(std::ceil(right), within.left, within.right), toPixel(std::ceil(bottom), within.top, within.bottom)};
}

/// Only a triangle painted alike at its three corners is cut, so that its pieces carry the same colours.
bool IsPaintedAlike(const Corners& corners) {
  const auto paintOf = [](const DrawList::Vertex& vertex) {
    return std::tuple(std::to_array(vertex.color), std::to_array(vertex.fill), vertex.grey);
  };
  return paintOf(*corners[0]) == paintOf(*corners[1]) && paintOf(*corners[0]) == paintOf(*corners[2]);
}

/// True if the texture lies upright on the triangle, or mirrored: its place along the target's rows changes across the
/// triangle's height by less than a thousandth of a texel, and its place down the columns across its width.
bool IsUpright(const Corners& corners, Vec2 textureSize) {
  constexpr double kTexelSlack = 1.0 / 1024;
  const auto delta = [&](int corner, auto member) {
    return static_cast<double>(member(*corners[corner])) - static_cast<double>(member(*corners[0]));
  };
  const auto x = [](const DrawList::Vertex& vertex) { return vertex.position.x; };
  const auto y = [](const DrawList::Vertex& vertex) { return vertex.position.y; };
  const auto u = [](const DrawList::Vertex& vertex) { return vertex.uv.x; };
  const auto v = [](const DrawList::Vertex& vertex) { return vertex.uv.y; };
  const double area = delta(1, x) * delta(2, y) - delta(2, x) * delta(1, y);
  if (area == 0) return false;
  const double uPerY = (delta(1, x) * delta(2, u) - delta(2, x) * delta(1, u)) / area;
  const double vPerX = (delta(1, v) * delta(2, y) - delta(2, v) * delta(1, y)) / area;
  const auto extent = [&](auto member) {
    const auto [low, high] = std::minmax({member(*corners[0]), member(*corners[1]), member(*corners[2])});
    return static_cast<double>(high) - low;
  };
  return std::abs(uPerY) * extent(y) * textureSize.x <= kTexelSlack &&
         std::abs(vPerX) * extent(x) * textureSize.y <= kTexelSlack;
}

/// Gathers each pass's triangles, in the order of its parts: their vertices, once each, and their indices, with the
/// large upright shapes that reach out of the areas cut to them.
///
/// A shape is a run of triangles each of which shares a corner with the one before, such as a picture's quad or
/// outline: its triangles are all cut or all drawn whole, so that where two of them meet, their edges meet as before.
/// Turned art is drawn whole: a corner cut on a slanted edge lies on it only as nearly as a float can, so a pixel along
/// the art's rim could be painted where it was not, or not where it was.
class TriangleGatherer {
 public:
  TriangleGatherer(const DrawList& list, std::span<const DrawList::PixelBox> areas, DrawPasses& drawn)
      : list(list), areas(areas), drawn(drawn), placed(list.Vertices().size()) {
    hasPages = std::ranges::any_of(drawn.passes, &DrawPass::HasTwoPages);
  }

  void Gather(DrawPass& pass) {
    ++passNumber;
    pass.firstIndex = drawn.indices.size();
    pass.firstVertex = drawn.vertices.size();
    const std::size_t lastBatch = pass.parts.back().batch;
    const std::size_t reach = VertexEnd(list, lastBatch) - list.Batches()[pass.batch].firstVertex;
    spareVertices = DrawList::kMaxBatchVertices - reach;
    for (const DrawPass::Part& part : pass.parts) {
      const DrawList::Batch& batch = list.Batches()[part.batch];
      page = pass.HasTwoPages() && batch.texture == list.Batches()[pass.secondBatch].texture;
      const DrawList::PixelBox clip = batch.clip.Overlap({0, 0, list.Width(), list.Height()});
      for (std::size_t index = part.indices.first; index < part.indices.end;) {
        const std::size_t end = ShapeEnd(batch, index, part.indices.end);
        const bool isCut = IsToBeCut(batch, {index, end}, clip);
        for (; index < end; index += 3) {
          const Corners corners = CornersOf(batch, index);
          if (!isCut || !CutToAreas(corners, clip)) {
            for (const std::uint16_t corner : std::span(&list.Indices()[batch.firstIndex + index], 3)) {
              PlaceListVertex(batch.firstVertex + corner);
            }
          }
          drawn.triangleEnds.push_back(drawn.indices.size());
        }
      }
    }
  }

 private:
  Corners CornersOf(const DrawList::Batch& batch, std::size_t index) const {
    const std::uint16_t* indices = &list.Indices()[batch.firstIndex + index];
    const DrawList::Vertex* vertices = &list.Vertices()[batch.firstVertex];
    return {&vertices[indices[0]], &vertices[indices[1]], &vertices[indices[2]]};
  }

  /// Where the shape that begins at `index` of the batch's indices ends, at `end` at the latest.
  std::size_t ShapeEnd(const DrawList::Batch& batch, std::size_t index, std::size_t end) const {
    const std::uint16_t* indices = &list.Indices()[batch.firstIndex];
    for (index += 3; index + 2 < end; index += 3) {
      const auto isShared = [&](std::uint16_t corner) {
        return std::ranges::find(indices + index - 3, indices + index, corner) != indices + index;
      };
      if (std::ranges::none_of(indices + index, indices + index + 3, isShared)) break;
    }
    return std::min(index, end);
  }

  /// True if the shape is large, upright and painted alike, and the pass's indices can reach all its pieces.
  bool IsToBeCut(const DrawList::Batch& batch, const IndexRange& shape, const DrawList::PixelBox& clip) const {
    if (areas.empty()) return false;
    DrawList::PixelBox bounds{clip.right, clip.bottom, clip.left, clip.top};
    for (std::size_t index = shape.first; index < shape.end; index += 3) {
      const Corners corners = CornersOf(batch, index);
      if (!IsUpright(corners, {batch.texture->width, batch.texture->height}) || !IsPaintedAlike(corners)) return false;
      bounds = bounds.Join(BoundsOf(corners, clip));
    }
    if (bounds.IsEmpty() ||
        (bounds.right - bounds.left) * (bounds.bottom - bounds.top) < DrawPasses::kLeastPixelsToCut) {
      return false;
    }
    // A triangle cut to a box has at most seven corners.
    constexpr std::size_t kMostCorners = 7;
    const auto overlapping = static_cast<std::size_t>(
        std::ranges::count_if(areas, [&](const DrawList::PixelBox& area) { return !area.Overlap(bounds).IsEmpty(); }));
    return (shape.end - shape.first) / 3 * overlapping * kMostCorners <= spareVertices;
  }

  /// Cuts the triangle to the areas, unless it lies within one of them, where it is drawn whole: then false.
  bool CutToAreas(const Corners& corners, const DrawList::PixelBox& clip) {
    const DrawList::PixelBox bounds = BoundsOf(corners, clip);
    if (std::ranges::any_of(areas, [&](const DrawList::PixelBox& area) { return area.Overlap(bounds) == bounds; })) {
      return false;
    }
    for (const DrawList::PixelBox& area : areas) {
      const DrawList::PixelBox box = area.Overlap(bounds);
      if (box.IsEmpty()) continue;
      polygon.clear();
      for (const DrawList::Vertex* corner : corners) {
        polygon.push_back({corner->position.x, corner->position.y, corner->uv.x, corner->uv.y});
      }
      CutTo(box, polygon, spare);
      if (polygon.size() >= 3) PlacePiece(*corners[0]);
    }
    return true;
  }

  /// The polygon's corners, painted as the triangle's, and the fan of triangles that covers it.
  void PlacePiece(const DrawList::Vertex& paint) {
    const auto first = static_cast<std::uint16_t>(drawn.vertices.size() - CurrentPass().firstVertex);
    for (const Corner& corner : polygon) {
      DrawList::Vertex vertex = paint;
      vertex.position = {static_cast<float>(corner.x), static_cast<float>(corner.y)};
      vertex.uv = {static_cast<float>(corner.u), static_cast<float>(corner.v)};
      PlaceVertex(vertex);
    }
    for (std::size_t corner = 1; corner + 1 < polygon.size(); ++corner) {
      drawn.indices.insert(drawn.indices.end(), {first, static_cast<std::uint16_t>(first + corner),
                                                 static_cast<std::uint16_t>(first + corner + 1)});
    }
    spareVertices -= polygon.size();
  }

  /// Places the list's vertex in the pass the first time that the pass draws it, and gives its index.
  void PlaceListVertex(std::size_t vertex) {
    Placed& place = placed[vertex];
    if (place.pass != passNumber) place = {passNumber, PlaceVertex(list.Vertices()[vertex])};
    drawn.indices.push_back(place.index);
  }

  std::uint16_t PlaceVertex(const DrawList::Vertex& vertex) {
    const auto index = static_cast<std::uint16_t>(drawn.vertices.size() - CurrentPass().firstVertex);
    drawn.vertices.push_back(vertex);
    if (hasPages) drawn.pages.push_back(page);
    return index;
  }

  const DrawPass& CurrentPass() const { return drawn.passes[passNumber - 1]; }

  /// Where a vertex of the list was placed, in the pass of that number.
  struct Placed {
    std::uint32_t pass = 0;
    std::uint16_t index = 0;
  };
  const DrawList& list;
  std::span<const DrawList::PixelBox> areas;
  DrawPasses& drawn;
  std::vector<Placed> placed;
  std::uint32_t passNumber = 0;
  /// How many more vertices the pass's indices can reach than those of the list that it may draw.
  std::size_t spareVertices = 0;
  std::uint8_t page = 0;
  bool hasPages = false;
  Polygon polygon, spare;
};

}  // namespace

DrawPasses DrawPasses::Of(const DrawList& list, const std::vector<Damage::Redraw>& redraws,
                          std::span<const DrawList::PixelBox> cutTo) {
  DrawPasses drawn;
  for (std::size_t batch = 0; batch < redraws.size(); ++batch) {
    const Damage::Redraw& redraw = redraws[batch];
    if (redraw.indices.first == redraw.indices.end) continue;
    const double pixels = PixelsOf(list, list.Batches()[batch], redraw.indices);
    DrawPass* pass = PassToJoin(list, batch, redraw, pixels, drawn.passes);
    if (!pass) pass = &drawn.passes.emplace_back(DrawPass{.batch = batch, .box = redraw.box});
    Join(list, batch, redraw, pixels, *pass);
  }
  TriangleGatherer gatherer(list, cutTo, drawn);
  for (DrawPass& pass : drawn.passes) gatherer.Gather(pass);
  return drawn;
}

}  // namespace qm
