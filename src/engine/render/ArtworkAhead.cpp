/*
 * Keeps rasters painted ahead in `aheadRasters`, apart from those that frames draw. Requests to
 * paint, rank or let go of one pass through `Unserved`, which works out what a frame would have to
 * make, and `AheadRaster`, which finds exactly that. `TakeAheadOrRasterise` moves a match into
 * `rasters`; where only a nearby scale is ready, a copy stands in for that frame and
 * `MadeIfDeferred` rasterises the right size when a later one asks.
 */
#include "engine/render/Artwork.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

#include "engine/render/PaintQueue.h"
#include "engine/render/RasterScales.h"

// Rasters painted ahead, while nothing draws them, for a screen that may open next, and taken once a frame asks for
// just such a raster.

namespace qm {

std::optional<Artwork::NewRaster> Artwork::Unserved(Vec2 scale, Sizing sizing) const {
  if (sizing == Sizing::Exact) {
    const float exact = ExactScale(scale.x);
    if (ServingExactRaster(exact)) return std::nullopt;
    return NewExactRaster(exact);
  }
  if (ServingRaster(scale)) return std::nullopt;
  return NewNearRaster(scale);
}

std::vector<Raster>::iterator Artwork::AheadRaster(const NewRaster& raster) const {
  // Learned before the sweep, since dropping a raster whose texture was evicted can lose the
  // packed size recorded on that texture.
  LearnPacking();
  std::erase_if(aheadRasters, [](const Raster& ahead) { return !IsPainted(ahead); });
  const Vec2 scale = Vec2(raster.width, raster.height) / raster.area.Size();
  // The floats are compared exactly: `PaintRaster` sets a raster's scale by this same division, so
  // equal sizes over an equal area give equal scales.
  return std::find_if(aheadRasters.begin(), aheadRasters.end(),
                      [&](const Raster& ahead) { return ahead.area == raster.area && ahead.scale == scale; });
}

Vec2 Artwork::ScaleOf(const NewRaster& raster) { return Vec2(raster.width, raster.height) / raster.area.Size(); }

const Raster& Artwork::TakeAheadOrRasterise(const NewRaster& raster) const {
  std::erase_if(rasters, [](const Raster& painted) { return !IsPainted(painted); });
  std::erase_if(deferred, [](const Deferred& later) { return !IsPainted(later.standIn); });
  const auto ahead = AheadRaster(raster);
  if (ahead != aheadRasters.end()) {
    PaintQueue::Hurry(*ahead);
    rasters.push_back(*ahead);
    aheadRasters.erase(ahead);
    return rasters.back();
  }
  const Raster* nearby = NearbyAhead(raster);
  if (!nearby) return Rasterise(raster);
  // It stays among the rasters painted ahead, so that a frame that asks for just that one takes it as before.
  PaintQueue::Hurry(*nearby);
  return deferred.emplace_back(raster, ScaleOf(raster), *nearby, Atlas::Shared().Frame()).standIn;
}

const Raster* Artwork::NearbyAhead(const NewRaster& raster) const {
  const Vec2 scale = ScaleOf(raster);
  const Raster* best = nullptr;
  for (const Raster& ahead : aheadRasters) {
    // Only one whose pixels are in: for one still on the painting threads, the frame would wait for more pixels than it
    // would have painted.
    const bool isIn = ahead.outline && ahead.outline->isKnown;
    if (!IsPainted(ahead) || !isIn || !ServesScale(ahead.scale, scale)) continue;
    // The least scale that serves wins: of 2 and 3, both serving, 2.
    if (!best || ahead.scale.x < best->scale.x) best = &ahead;
  }
  return best;
}

const Raster& Artwork::MadeIfDeferred(const Raster& serving) const {
  const auto later =
      std::find_if(deferred.begin(), deferred.end(), [&](const Deferred& entry) { return &entry.standIn == &serving; });
  if (later == deferred.end() || later->frame == Atlas::Shared().Frame()) return serving;
  // Copied first, as the erase destroys the entry and `serving` with it.
  const NewRaster raster = later->raster;
  deferred.erase(later);
  return Rasterise(raster);
}

// Nothing if a raster serves already or this one is painted ahead; the size leaves out the border
// that `PaintRaster` adds.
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
    // The last packed one in the list sets the ratio: 1,000,000 bytes packed into 250,000 give
    // 0.25.
    if (texture.packedBytes > 0)
      packing = static_cast<double>(texture.packedBytes) / static_cast<double>(texture.Bytes());
  }
}

std::optional<std::size_t> Artwork::PackedBytesAhead(std::size_t bytes) const {
  LearnPacking();
  if (packing == 0) return std::nullopt;
  // Rounded up: at a ratio of 0.25, 4,001 bytes count as 1,001.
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
  // The entry stays in the list until a later `AheadRaster` finds it no longer painted.
  if (const auto ahead = AheadRaster(*raster); ahead != aheadRasters.end()) Atlas::Shared().LetGoOfAhead(*ahead);
}

}  // namespace qm
