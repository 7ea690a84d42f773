/*
 * Compares the layers of each tile in the new draw list with those kept from the last one, and
 * turns the differences into a few boxes to draw again. Update drives it: ChangesIn gives a box
 * for each tile, ChangedAreas merges these into areas, and FindRedraws picks the triangles for
 * them. The new layers then replace `last`, so each result is relative to the list of the previous
 * call.
 */
#include "engine/render/Damage.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <span>
#include <utility>
#include <vector>

namespace qm {
namespace {

using PixelBox = DrawList::PixelBox;

}  // namespace

Damage::~Damage() = default;

// Update takes empty `starts` for a new target. Layers built from a list have one more start than
// there are tiles, so theirs are not empty.
void Damage::Forget() { last = {}; }

std::vector<PixelBox> Damage::Update(const DrawList& list, Areas kept) {
  ++updates;
  // Must be found before the new size overwrites the old one below.
  const bool isNewTarget = last.starts.empty() || list.Width() != width || list.Height() != height;
  width = list.Width();
  height = list.Height();
  // Rounds up, so a width of 720 gives 23 columns, the last only 16 pixels wide. LayersOf lays out
  // its tiles by these counts, so they are set before it runs.
  columns = (width + kTileSide - 1) / kTileSide;
  rows = (height + kTileSide - 1) / kTileSide;
  Layers now = LayersOf(list);
  const PixelBox whole{0, 0, width, height};
  std::vector<Area> areas, overlaidAreas;
  if (isNewTarget) {
    areas.push_back({whole, whole});
  } else {
    std::vector<PixelBox> changes(static_cast<std::size_t>(columns) * rows);
    for (std::size_t tile = 0; tile < changes.size(); ++tile) changes[tile] = ChangesIn(tile, now);
    // Comes before the next line because it empties the changes of the overlaid tiles, which would
    // otherwise be repainted as well.
    if (kept == Areas::kApart) overlaidAreas = ChangedAreas(TakeOverlaidChanges(changes, now));
    areas = ChangedAreas(changes);
  }
  if (kept == Areas::kInOne && areas.size() > 1) {
    Area bounds = areas.front();
    // The joined box can also cover unchanged tiles that lie between the areas.
    for (const Area& area : areas) bounds = {bounds.tiles.Join(area.tiles), bounds.box.Join(area.box)};
    areas.clear();
    areas.push_back(std::move(bounds));
  }
  // Where tiles are overlaid, the overlay's layers are drawn over the repainted areas too, in the same passes.
  std::vector<Area> overlayAreas;
  if (!overlaidAreas.empty()) {
    overlayAreas = areas;
    overlayAreas.insert(overlayAreas.end(), overlaidAreas.begin(), overlaidAreas.end());
  }
  constexpr std::uint32_t kAll = std::numeric_limits<std::uint32_t>::max();
  // With an overlay, the triangles are split at `overlaidFrom` so that neither pass draws the
  // other's. Without one, this pass takes them all.
  redraws = FindRedraws(list, areas, now, {0, overlayAreas.empty() ? kAll : overlaidFrom});
  overlayRedraws.clear();
  if (!overlayAreas.empty()) overlayRedraws = FindRedraws(list, overlayAreas, now, {overlaidFrom, kAll});
  // Only now may the old layers go, as ChangesIn has compared against them and FindRedraws no
  // longer needs `now`.
  last = std::move(now);
  repainted.clear();
  for (const Area& area : areas) repainted.push_back(area.box);
  overlaid.clear();
  for (const Area& area : overlaidAreas) overlaid.push_back(area.box);
  std::vector<PixelBox> changed = repainted;
  for (const PixelBox& box : overlaid) changed.push_back(box);
  return changed;
}

PixelBox Damage::TileBox(std::size_t tile) const {
  const int column = static_cast<int>(tile % columns), row = static_cast<int>(tile / columns);
  return {column * kTileSide, row * kTileSide, std::min((column + 1) * kTileSide, width),
          std::min((row + 1) * kTileSide, height)};
}

std::span<const Damage::Layer> Damage::LayersIn(const Layers& layers, std::size_t tile) {
  // The extra entry at the end of `starts` makes `tile + 1` valid for the last tile too.
  return {layers.layers.data() + layers.starts[tile], layers.starts[tile + 1] - layers.starts[tile]};
}

/// Only where the layers from the first change up reach, in either frame, can a pixel of the tile have changed.
PixelBox Damage::ChangesIn(std::size_t tile, const Layers& now) const {
  const auto nowLayers = LayersIn(now, tile), lastLayers = LayersIn(last, tile);
  std::size_t unchanged = 0;
  // Compares fingerprints but not triangle numbers, which shift when a triangle is added elsewhere
  // in the list. If a tile held A, B, C and now holds A, X, C, one layer is unchanged, and the
  // reaches of X and C now and of B and C before are joined.
  while (unchanged < nowLayers.size() && unchanged < lastLayers.size() &&
         nowLayers[unchanged].fingerprint == lastLayers[unchanged].fingerprint) {
    ++unchanged;
  }
  // Starts inside out, so it stays empty if no layer is joined to it.
  PixelBox changes{width, height, 0, 0};
  const auto joinFromTheChange = [&](std::span<const Layer> layers, const Layers& frame) {
    // Triangle numbers belong to their own frame, so each frame's layers look up that frame's
    // reaches.
    for (const Layer& layer : layers.subspan(unchanged)) changes = changes.Join(frame.reaches[layer.triangle]);
  };
  joinFromTheChange(nowLayers, now);
  joinFromTheChange(lastLayers, last);
  return changes.Overlap(TileBox(tile));
}

/// Runs of changed tiles in each row, and those of the same columns in the rows below joined to them. Each is drawn
/// where its tiles' pixels may have changed.
std::vector<Damage::Area> Damage::ChangedAreas(const std::vector<PixelBox>& changes) const {
  std::vector<Area> areas;
  // The areas that reached down to the row before, the only ones that this row can extend. They
  // are kept as indices because `areas` may move its elements as it grows.
  std::vector<std::size_t> openAreas;
  for (int row = 0; row < rows; ++row) {
    std::vector<std::size_t> stillOpen;
    const auto changesAt = [&](int column) -> const PixelBox& {
      return changes[static_cast<std::size_t>(row) * columns + column];
    };
    for (int column = 0; column < columns;) {
      if (changesAt(column).IsEmpty()) {
        ++column;
        continue;
      }
      PixelBox box = changesAt(column);
      const int first = column;
      for (; column < columns && !changesAt(column).IsEmpty(); ++column) box = box.Join(changesAt(column));
      const PixelBox tiles{first * kTileSide, row * kTileSide, std::min(column * kTileSide, width),
                           std::min((row + 1) * kTileSide, height)};
      // Only a run of exactly the same columns continues an area. If columns 2 to 4 change in rows
      // 0 and 1 but only 2 and 3 in row 2, the first two rows form one area, with tiles from (64,
      // 0) to (160, 64), and row 2 starts another.
      const auto above = std::find_if(openAreas.begin(), openAreas.end(), [&](std::size_t area) {
        return areas[area].tiles.left == tiles.left && areas[area].tiles.right == tiles.right;
      });
      if (above != openAreas.end()) {
        areas[*above].tiles.bottom = tiles.bottom;
        areas[*above].box = areas[*above].box.Join(box);
        stillOpen.push_back(*above);
      } else {
        stillOpen.push_back(areas.size());
        areas.push_back({tiles, box});
      }
    }
    openAreas = std::move(stillOpen);
  }
  return areas;
}

}  // namespace qm
