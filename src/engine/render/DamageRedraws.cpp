#include "engine/render/Damage.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <vector>

#include "engine/render/Atlas.h"
#include "engine/render/TriangleShapes.h"

// Which of a list's triangles are drawn again in the areas that changed, and the opaque rectangles that hide what lies
// under them there.

namespace qm {
namespace {

using PixelBox = DrawList::PixelBox;

}  // namespace

/// A triangle that paints in an area reaches into one of the area's tiles, and is listed among its layers there. It is
/// drawn again only if some of that shows, where no cover drawn after it fills the tile's part of the area.
std::vector<Damage::Redraw> Damage::FindRedraws(const DrawList& list, const std::vector<Area>& areas, const Layers& now,
                                                Triangles drawn) const {
  const PixelBox none{width, height, 0, 0};
  const std::vector<Cover> covers = CoversOf(list);
  // What each triangle paints in the areas, by its number.
  std::vector<PixelBox> painted(now.reaches.size(), none);
  std::vector<bool> isShown(now.reaches.size(), false);
  for (const Area& area : areas) {
    for (int row = area.tiles.top / kTileSide; row * kTileSide < area.tiles.bottom; ++row) {
      for (int column = area.tiles.left / kTileSide; column * kTileSide < area.tiles.right; ++column) {
        FindShownIn(static_cast<std::size_t>(row) * columns + column, area, now, covers, drawn, painted, isShown);
      }
    }
  }
  const auto shows = [&](std::size_t triangle) { return triangle < painted.size() && isShown[triangle]; };
  std::vector<Redraw> redraws;
  redraws.reserve(list.Batches().size());
  for (const DrawList::Batch& batch : list.Batches()) {
    Redraw& redraw = redraws.emplace_back(Redraw{{batch.indexCount, 0}, none});
    for (std::size_t index = 0; index + 2 < batch.indexCount; index += 3) {
      if (!shows(TriangleNumber(batch, index))) continue;
      redraw.indices.first = std::min(redraw.indices.first, index);
      redraw.indices.end = index + 3;
    }
    if (redraw.indices.first >= redraw.indices.end) {
      redraw.indices = {};
      continue;
    }
    // Hidden triangles between those that show are drawn with them.
    for (std::size_t index = redraw.indices.first; index < redraw.indices.end; index += 3) {
      const std::size_t triangle = TriangleNumber(batch, index);
      if (triangle < painted.size()) redraw.box = redraw.box.Join(painted[triangle]);
    }
  }
  return redraws;
}

/// From the top down: below the last cover that fills the tile's part of the area, nothing shows there.
void Damage::FindShownIn(std::size_t tile, const Area& area, const Layers& now, const std::vector<Cover>& covers,
                         Triangles drawn, std::vector<PixelBox>& painted, std::vector<bool>& isShown) const {
  const PixelBox part = TileBox(tile).Overlap(area.box);
  const auto holds = [](const PixelBox& outer, const PixelBox& inner) { return outer.Overlap(inner) == inner; };
  const auto coverOf = [&](std::uint32_t triangle) -> const Cover* {
    const auto after =
        std::upper_bound(covers.begin(), covers.end(), triangle,
                         [](std::uint32_t number, const Cover& cover) { return number < cover.firstTriangle; });
    if (after == covers.begin()) return nullptr;
    const Cover& cover = *std::prev(after);
    return triangle - cover.firstTriangle <= 1 ? &cover : nullptr;
  };
  std::uint32_t hiddenBelow = drawn.first;
  for (std::size_t layer = now.starts[tile + 1]; layer-- > now.starts[tile];) {
    const std::uint32_t triangle = now.layers[layer].triangle;
    const PixelBox& reach = now.reaches[triangle];
    const PixelBox inArea = reach.Overlap(area.box);
    if (inArea.IsEmpty()) continue;
    painted[triangle] = painted[triangle].Join(inArea);
    if (triangle < hiddenBelow || part.IsEmpty() || reach.Overlap(part).IsEmpty()) continue;
    if (triangle < drawn.end) isShown[triangle] = true;
    if (!holds(reach, part)) continue;
    if (const Cover* cover = coverOf(triangle); cover && holds(cover->fills, part))
      hiddenBelow = std::max(drawn.first, cover->firstTriangle);
  }
}

/// Its pixels are those whose centres lie inside it.
std::vector<Damage::Cover> Damage::CoversOf(const DrawList& list) const {
  std::vector<Cover> covers;
  for (const DrawList::Batch& batch : list.Batches()) {
    if (!batch.texture->opaqueInsets) continue;
    const PixelBox clip = batch.clip.Overlap({0, 0, width, height});
    for (std::size_t index = 0; index + 6 <= batch.indexCount;) {
      const std::optional<Rect> rectangle = UprightRectangle(list, batch, index);
      if (!rectangle || !IsOpaque(list, batch, index) || !IsOpaque(list, batch, index + 3)) {
        index += 3;
        continue;
      }
      const PixelBox fills =
          PixelBox{static_cast<int>(std::ceil(rectangle->min.x)), static_cast<int>(std::ceil(rectangle->min.y)),
                   static_cast<int>(std::floor(rectangle->max.x)), static_cast<int>(std::floor(rectangle->max.y))}
              .Overlap(clip);
      if (!fills.IsEmpty()) covers.push_back({static_cast<std::uint32_t>(TriangleNumber(batch, index)), fills});
      index += 6;
    }
  }
  return covers;
}

}  // namespace qm
