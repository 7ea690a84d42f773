#include "engine/render/Artwork.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/PaintQueue.h"

namespace qm {
namespace {

/// How far a raster may be magnified before it blurs, and reduced before it shimmers.
constexpr float kMaxMagnification = 1.06f;
constexpr float kMaxReduction = 1.9f;
/// Anything shown smaller is drawn from a raster of this many pixels.
constexpr float kMinSide = 16;
/// Tiles are at most this many pixels a side.
constexpr int kTileSide = 512;

bool Serves(float have, float wanted) { return have * kMaxMagnification >= wanted && have <= wanted * kMaxReduction; }

float LimitScale(float scale, float length) { return std::clamp(scale, kMinSide / length, Atlas::kMaxSide / length); }

int PixelsFor(float length) { return std::clamp(static_cast<int>(std::ceil(length - 0.01f)), 1, Atlas::kMaxSide); }

bool IsPainted(const Raster& raster) { return raster.texture && !raster.texture->isEvicted; }

/// Where `count` tiles of about the same size divide so many pixels.
std::vector<int> TileEdges(int pixels) {
  const int count = (pixels + kTileSide - 1) / kTileSide;
  std::vector<int> edges;
  for (int index = 0; index <= count; ++index) edges.push_back(pixels * index / count);
  return edges;
}

}  // namespace

float NextScaleStep(float scale) { return std::exp2(std::ceil(2 * std::log2(scale)) / 2); }

const Raster* Artwork::ServingRaster(Vec2 scale) const {
  const Rect ink = Ink();
  scale = {LimitScale(scale.x, ink.Width()), LimitScale(scale.y, ink.Height())};
  const Raster* best = nullptr;
  for (const Raster& raster : rasters) {
    if (!IsPainted(raster) || !Serves(raster.scale.x, scale.x) || !Serves(raster.scale.y, scale.y)) continue;
    if (!best || raster.scale.x < best->scale.x) best = &raster;
  }
  return best;
}

/// Most art is shown at one size, which it gets exactly. Art that comes back at another is likely to change further.
Vec2 Artwork::NewRasterPixels(Vec2 scale) const {
  const Vec2 size = Ink().Size();
  const bool isFirst = std::ranges::none_of(rasters, IsPainted);
  scale = NewRasterScale(scale, isFirst);
  return {static_cast<float>(RoundToInt(size.x * scale.x)), static_cast<float>(RoundToInt(size.y * scale.y))};
}

const Raster* Artwork::ServingExactRaster(float scale) const {
  for (const Raster& raster : rasters) {
    if (IsPainted(raster) && std::abs(raster.scale.x / scale - 1) < 0.001f) return &raster;
  }
  return nullptr;
}

Artwork::NewRaster Artwork::NewExactRaster(float scale) const {
  const Rect ink = Ink();
  const int width = PixelsFor(ink.Width() * scale) + 1;
  const int height = PixelsFor(ink.Height() * scale) + 1;
  const Vec2 corner{std::floor(ink.min.x * scale), std::floor(ink.min.y * scale)};
  return {Rect::FromSize(corner / scale, Vec2(width, height) / scale), width, height};
}

float Artwork::ExactScale(float scale) const {
  const Rect ink = Ink();
  return std::min(scale, (Atlas::kMaxSide - 2) / std::max(ink.Width(), ink.Height()));
}

bool Artwork::MakesOneRaster(Vec2 scale, Vec2 other, Sizing sizing) const {
  const auto made = [&](Vec2 at) {
    return sizing == Sizing::Exact ? NewExactRaster(ExactScale(at.x)) : NewNearRaster(at);
  };
  const NewRaster one = made(scale), two = made(other);
  return one.area == two.area && one.width == two.width && one.height == two.height;
}

std::optional<Artwork::NewRaster> Artwork::Unserved(Vec2 scale, Sizing sizing) const {
  if (sizing == Sizing::Exact) {
    const float exact = ExactScale(scale.x);
    if (ServingExactRaster(exact)) return std::nullopt;
    return NewExactRaster(exact);
  }
  if (ServingRaster(scale)) return std::nullopt;
  return NewNearRaster(scale);
}

Artwork::NewRaster Artwork::NewNearRaster(Vec2 scale) const {
  const Vec2 pixels = NewRasterPixels(scale);
  return {Ink(), static_cast<int>(pixels.x), static_cast<int>(pixels.y)};
}

std::vector<Raster>::iterator Artwork::AheadRaster(const NewRaster& raster) const {
  LearnPacking();
  std::erase_if(aheadRasters, [](const Raster& ahead) { return !IsPainted(ahead); });
  const Vec2 scale = Vec2(raster.width, raster.height) / raster.area.Size();
  return std::ranges::find_if(aheadRasters,
                              [&](const Raster& ahead) { return ahead.area == raster.area && ahead.scale == scale; });
}

const Raster& Artwork::TakeAheadOrRasterise(const NewRaster& raster) const {
  std::erase_if(rasters, [](const Raster& painted) { return !IsPainted(painted); });
  const auto ahead = AheadRaster(raster);
  if (ahead == aheadRasters.end()) return Rasterise(raster);
  PaintQueue::Hurry(*ahead);
  rasters.push_back(*ahead);
  aheadRasters.erase(ahead);
  return rasters.back();
}

const Raster& Artwork::RasterFor(Vec2 scale) const {
  if (const Raster* serving = ServingRaster(scale)) return *serving;
  return TakeAheadOrRasterise(NewNearRaster(scale));
}

std::optional<Vec2> Artwork::PixelsAhead(Vec2 scale, Sizing sizing) const {
  const std::optional<NewRaster> raster = Unserved(scale, sizing);
  if (!raster || AheadRaster(*raster) != aheadRasters.end()) return std::nullopt;
  return Vec2(raster->width, raster->height);
}

void Artwork::PaintAhead(Vec2 scale, std::uint64_t rank, Sizing sizing) const {
  const std::optional<NewRaster> raster = Unserved(scale, sizing);
  if (!raster || AheadRaster(*raster) != aheadRasters.end()) return;
  const Raster& ahead =
      aheadRasters.emplace_back(PaintRaster(raster->area, raster->width, raster->height, false, Lane::Ahead));
  Atlas::Shared().PaintAhead(ahead, rank, PackedBytesAhead(ahead.texture->Bytes()));
}

void Artwork::LearnPacking() const {
  for (const Raster& ahead : aheadRasters) {
    const Texture& texture = *ahead.texture;
    if (texture.packedBytes > 0)
      packing = static_cast<double>(texture.packedBytes) / static_cast<double>(texture.Bytes());
  }
}

std::optional<std::size_t> Artwork::PackedBytesAhead(std::size_t bytes) const {
  LearnPacking();
  if (packing == 0) return std::nullopt;
  return static_cast<std::size_t>(std::ceil(packing * static_cast<double>(bytes)));
}

void Artwork::RankAhead(Vec2 scale, std::uint64_t rank, Sizing sizing) const {
  const std::optional<NewRaster> raster = Unserved(scale, sizing);
  if (!raster) return;
  if (const auto ahead = AheadRaster(*raster); ahead != aheadRasters.end()) Atlas::Shared().RankAhead(*ahead, rank);
}

void Artwork::LetGoOfAhead(Vec2 scale, Sizing sizing) const {
  const std::optional<NewRaster> raster = Unserved(scale, sizing);
  if (!raster) return;
  if (const auto ahead = AheadRaster(*raster); ahead != aheadRasters.end()) Atlas::Shared().LetGoOfAhead(*ahead);
}

Vec2 Artwork::NewRasterScale(Vec2 scale, bool isFirst) const {
  const Rect ink = Ink();
  scale = {LimitScale(scale.x, ink.Width()), LimitScale(scale.y, ink.Height())};
  if (!isFirst) scale = {NextScaleStep(scale.x), NextScaleStep(scale.y)};
  return Vec2(PixelsFor(ink.Width() * scale.x), PixelsFor(ink.Height() * scale.y)) / ink.Size();
}

bool Artwork::IsLargerThan(Vec2 scale, int width, int height) const {
  const Vec2 size = Ink().Size() * NewRasterScale(scale, true);
  return size.x > width + 0.5f || size.y > height + 0.5f;
}

Artwork::Tiling* Artwork::ServingTiling(Vec2 scale) const {
  const Rect ink = Ink();
  scale = {LimitScale(scale.x, ink.Width()), LimitScale(scale.y, ink.Height())};
  Tiling* best = nullptr;
  for (Tiling& tiling : tilings) {
    if (!Serves(tiling.scale.x, scale.x) || !Serves(tiling.scale.y, scale.y)) continue;
    if (!best || tiling.scale.x < best->scale.x) best = &tiling;
  }
  return best;
}

Artwork::Tiling& Artwork::TilingFor(Vec2 scale) const {
  if (Tiling* serving = ServingTiling(scale)) return *serving;
  std::erase_if(tilings, [](const Tiling& tiling) {
    return std::ranges::none_of(tiling.tiles, [](const Tile& tile) { return IsPainted(tile.raster); });
  });
  return tilings.emplace_back(CutIntoTiles(NewRasterScale(scale, tilings.empty())));
}

bool Artwork::IsOneTiling(Vec2 scale, Vec2 other) const {
  const Tiling* tiling = ServingTiling(scale);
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
  tile.raster.uv = {(Vec2(1) + tile.leadingBorder) / textureSize,
                    (Vec2(1 + tile.width, 1 + tile.height) - tile.trailingBorder) / textureSize};
  tile.raster.area = tile.area;
}

Artwork::Tile* Artwork::TileOf(Vec2 scale, std::size_t tile) const {
  Tiling& tiling = TilingFor(scale);
  return tile < tiling.tiles.size() ? &tiling.tiles[tile] : nullptr;
}

std::optional<Vec2> Artwork::TilePixelsAhead(Vec2 scale, std::size_t tile) const {
  const Tile* wanted = TileOf(scale, tile);
  if (!wanted || IsPainted(wanted->raster)) return std::nullopt;
  return Vec2(wanted->width, wanted->height);
}

void Artwork::PaintTileAhead(Vec2 scale, std::size_t tile, std::uint64_t rank) const {
  Tile* wanted = TileOf(scale, tile);
  if (!wanted || IsPainted(wanted->raster)) return;
  PaintTile(*wanted, Lane::Ahead);
  Atlas::Shared().PaintAhead(wanted->raster, rank, PackedBytesAhead(wanted->raster.texture->Bytes()));
}

const Raster* Artwork::TileAhead(Vec2 scale, std::size_t tile) const {
  const Tiling* tiling = ServingTiling(scale);
  if (!tiling || tile >= tiling->tiles.size()) return nullptr;
  const Tile& ahead = tiling->tiles[tile];
  return ahead.isPaintedAhead && IsPainted(ahead.raster) ? &ahead.raster : nullptr;
}

const Raster& Artwork::ExactRaster(float scale) const {
  scale = ExactScale(scale);
  if (const Raster* serving = ServingExactRaster(scale)) return *serving;
  return TakeAheadOrRasterise(NewExactRaster(scale));
}

const Raster& Artwork::Rasterise(const NewRaster& raster) const {
  return rasters.emplace_back(PaintRaster(raster.area, raster.width, raster.height, false));
}

}  // namespace qm
