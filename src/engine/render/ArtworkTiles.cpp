/*
 * Cuts the art's ink into a grid of tiles for a scale and paints each tile on a texture of its own
 * when it is first asked for. `TilingFor` reuses a tiling that serves the scale or cuts a new one,
 * whose tiles start unpainted. `TileRaster` paints for the frame, `PaintTileAhead` before it, and
 * both go through `PaintTile`; `isPaintedAhead` marks a tile until a frame takes it.
 */
#include "engine/render/Artwork.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "engine/render/PaintQueue.h"
#include "engine/render/RasterScales.h"

// Art shown larger than the view that it is drawn in, cut into tiles that are painted once they are seen.

namespace qm {
namespace {

/// Tiles are at most this many pixels a side.
constexpr int kTileSide = 512;

/// Where `count` tiles of about the same size divide so many pixels.
std::vector<int> TileEdges(int pixels) {
  // Rounded up, then spread evenly: 1300 pixels make 3 tiles with edges at 0, 433, 866 and 1300,
  // rather than two full tiles and a narrow rest.
  const int count = (pixels + kTileSide - 1) / kTileSide;
  std::vector<int> edges;
  for (int index = 0; index <= count; ++index) edges.push_back(pixels * index / count);
  return edges;
}

}  // namespace

Artwork::Tiling* Artwork::ServingTiling(Vec2 scale) const {
  scale = LimitedScale(scale, Ink());
  Tiling* best = nullptr;
  for (Tiling& tiling : tilings) {
    if (!ServesScale(tiling.scale, scale)) continue;
    if (!best || tiling.scale.x < best->scale.x) best = &tiling;
  }
  return best;
}

Artwork::Tiling& Artwork::TilingFor(Vec2 scale) const {
  if (Tiling* serving = ServingTiling(scale)) return *serving;
  // Swept only when a new tiling is needed, so a tiling cut just to ask for a tile's size lasts
  // until then. The sweep also comes before `tilings.empty()` is read below, which is thus true if
  // all the old ones went.
  std::erase_if(tilings, [](const Tiling& tiling) {
    return std::none_of(tiling.tiles.begin(), tiling.tiles.end(),
                        [](const Tile& tile) { return IsPainted(tile.raster); });
  });
  return tilings.emplace_back(CutIntoTiles(NewRasterScale(scale, tilings.empty())));
}

bool Artwork::IsOneTiling(Vec2 scale, Vec2 other) const {
  const Tiling* tiling = ServingTiling(scale);
  // Without a tiling for the first scale this is false, even if neither has one; nothing is cut to
  // find out.
  return tiling && tiling == ServingTiling(other);
}

Artwork::Tiling Artwork::CutIntoTiles(Vec2 scale) const {
  const Rect ink = Ink();
  const Vec2 pixels = ink.Size() * scale;
  const std::vector<int> columns = TileEdges(RoundToInt(pixels.x));
  const std::vector<int> rows = TileEdges(RoundToInt(pixels.y));
  // Neighbours compute their shared edge alike, so their quads meet without a gap.
  const Vec2 unit = ink.Size() / pixels;
  const auto corner = [&](int x, int y) { return ink.min + Vec2(x, y) * unit; };
  Tiling tiling{scale, {}};
  for (std::size_t row = 0; row + 1 < rows.size(); ++row) {
    for (std::size_t column = 0; column + 1 < columns.size(); ++column) {
      const int left = columns[column], right = columns[column + 1], top = rows[row], bottom = rows[row + 1];
      // One pixel of each neighbour is painted too, and none at the outer edges. Of the columns 0,
      // 433, 866 and 1300, the middle one paints from 432 to 867, 435 pixels wide.
      const Vec2 leading(column > 0, row > 0);
      const Vec2 trailing(column + 2 < columns.size(), row + 2 < rows.size());
      Tile& tile = tiling.tiles.emplace_back();
      tile.area = {corner(left, top), corner(right, bottom)};
      tile.paintedArea = {corner(left - leading.x, top - leading.y), corner(right + trailing.x, bottom + trailing.y)};
      tile.width = right - left + RoundToInt(leading.x + trailing.x);
      tile.height = bottom - top + RoundToInt(leading.y + trailing.y);
      tile.leadingBorder = leading;
      tile.trailingBorder = trailing;
    }
  }
  return tiling;
}

const Raster& Artwork::TileRaster(Tile& tile) const {
  if (!IsPainted(tile.raster)) {
    // The exchange below clears the mark, so a tile painted ahead is hurried just once, when a
    // frame first takes it.
    PaintTile(tile, Lane::Frame);
  } else if (std::exchange(tile.isPaintedAhead, false)) {
    // It may still be on the painting threads, or packed.
    PaintQueue::Hurry(tile.raster);
  }
  return tile.raster;
}

void Artwork::PaintTile(Tile& tile, Lane lane) const {
  tile.raster = PaintRaster(tile.paintedArea, tile.width, tile.height, true, lane);
  tile.isPaintedAhead = lane == Lane::Ahead;
  // Only the tile's own pixels show; those of its neighbours are there to be filtered with them.
  const Texture& texture = *tile.raster.texture;
  const Vec2 textureSize(texture.width, texture.height);
  // Skips the texture's border and the neighbours' pixels: a tile 435 wide with both neighbours
  // has a texture 437 wide and shows texels 2 to 435, its own 433.
  tile.raster.uv = {(Vec2(1) + tile.leadingBorder) / textureSize,
                    (Vec2(1 + tile.width, 1 + tile.height) - tile.trailingBorder) / textureSize};
  // Narrowed only now, as the painting needed the wider area; it must match the narrowed `uv` for
  // `UvAt` to hold.
  tile.raster.area = tile.area;
}

Artwork::Tile* Artwork::TileOf(Vec2 scale, std::size_t tile) const {
  Tiling& tiling = TilingFor(scale);
  return tile < tiling.tiles.size() ? &tiling.tiles[tile] : nullptr;
}

// May cut a tiling but paints nothing. The size includes the neighbours' pixels, though not the
// border that `PaintRaster` adds.
std::optional<Vec2> Artwork::TilePixelsAhead(Vec2 scale, std::size_t tile) const {
  const Tile* wanted = TileOf(scale, tile);
  if (!wanted || IsPainted(wanted->raster)) return std::nullopt;
  return Vec2(wanted->width, wanted->height);
}

void Artwork::PaintTileAhead(Vec2 scale, std::size_t tile, std::uint64_t rank) const {
  Tile* wanted = TileOf(scale, tile);
  if (!wanted || IsPainted(wanted->raster)) return;
  PaintTile(*wanted, Lane::Ahead);
  // The packed size is estimated from the rasters in `aheadRasters`, as `LearnPacking` does not
  // look at tiles.
  Atlas::Shared().PaintAhead(wanted->raster, rank, PackedBytesAhead(wanted->raster.texture->Bytes()));
}

const Raster* Artwork::TileAhead(Vec2 scale, std::size_t tile) const {
  // Looks without cutting, so asking leaves the tilings as they are. Once `TileRaster` has taken
  // the tile, this gives null.
  const Tiling* tiling = ServingTiling(scale);
  if (!tiling || tile >= tiling->tiles.size()) return nullptr;
  const Tile& ahead = tiling->tiles[tile];
  return ahead.isPaintedAhead && IsPainted(ahead.raster) ? &ahead.raster : nullptr;
}

}  // namespace qm
