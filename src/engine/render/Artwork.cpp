#include "engine/render/Artwork.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RasterScales.h"

namespace qm {
namespace {

/// How far a raster may be magnified before it blurs, and reduced before it shimmers.
constexpr float kMaxMagnification = 1.06f;
constexpr float kMaxReduction = 1.9f;
/// Anything shown smaller is drawn from a raster of this many pixels.
constexpr float kMinSide = 16;

// A raster made at scale 2 serves from about 1.05 up to 2.12.
bool ServesAlong(float have, float wanted) {
  return have * kMaxMagnification >= wanted && have <= wanted * kMaxReduction;
}

float LimitScale(float scale, float length) { return std::clamp(scale, kMinSide / length, Atlas::kMaxSide / length); }

// The small allowance keeps rounding noise from adding a pixel: 64.005 gives 64, not 65.
int PixelsFor(float length) { return std::clamp(static_cast<int>(std::ceil(length - 0.01f)), 1, Atlas::kMaxSide); }

}  // namespace

Artwork::Artwork() = default;

Artwork::~Artwork() = default;

// Steps are half powers of two: 1.2 goes up to about 1.414, and 1.5 to 2.
float NextScaleStep(float scale) { return std::exp2(std::ceil(2 * std::log2(scale)) / 2); }

bool ServesScale(Vec2 have, Vec2 wanted) { return ServesAlong(have.x, wanted.x) && ServesAlong(have.y, wanted.y); }

Vec2 LimitedScale(Vec2 scale, const Rect& ink) {
  return {LimitScale(scale.x, ink.Width()), LimitScale(scale.y, ink.Height())};
}

bool IsPainted(const Raster& raster) { return raster.texture && !raster.texture->isEvicted; }

const Raster* Artwork::ServingRaster(Vec2 scale) const {
  scale = LimitedScale(scale, Ink());
  const Raster* best = nullptr;
  float bestScale = 0;
  const auto consider = [&](const Raster& raster, Vec2 serves) {
    // Of those that serve, the one with the smallest x scale wins, and the earlier one on a tie.
    if (!IsPainted(raster) || !ServesScale(serves, scale) || (best && serves.x >= bestScale)) return;
    best = &raster;
    bestScale = serves.x;
  };
  for (const Raster& raster : rasters) consider(raster, raster.scale);
  for (const Deferred& later : deferred) consider(later.standIn, later.scale);
  return best;
}

/// Most art is shown at one size, which it gets exactly. Art that comes back at another is likely to change further.
Vec2 Artwork::NewRasterPixels(Vec2 scale) const {
  const Vec2 size = Ink().Size();
  // Evicted rasters do not count, so art that has lost them all gets its exact size again.
  const bool isFirst =
      std::none_of(rasters.begin(), rasters.end(), IsPainted) &&
      std::none_of(deferred.begin(), deferred.end(), [](const Deferred& later) { return IsPainted(later.standIn); });
  scale = NewRasterScale(scale, isFirst);
  // The scale came from whole pixels divided by the ink's size, so rounding only undoes
  // floating-point error.
  return {static_cast<float>(RoundToInt(size.x * scale.x)), static_cast<float>(RoundToInt(size.y * scale.y))};
}

const Raster* Artwork::ServingExactRaster(float scale) const {
  const auto isAt = [scale](Vec2 have) { return std::abs(have.x / scale - 1) < 0.001f; };
  for (const Raster& raster : rasters) {
    if (IsPainted(raster) && isAt(raster.scale)) return &raster;
  }
  for (const Deferred& later : deferred) {
    if (IsPainted(later.standIn) && isAt(later.scale)) return &later.standIn;
  }
  return nullptr;
}

Artwork::NewRaster Artwork::NewExactRaster(float scale) const {
  const Rect ink = Ink();
  // The corner is floored to a whole pixel, which can push the far edge out by one. Ink from 0.3
  // to 10.1 at scale 1 needs 10 pixels by its width, but starting at 0 it takes 11.
  const int width = PixelsFor(ink.Width() * scale) + 1;
  const int height = PixelsFor(ink.Height() * scale) + 1;
  const Vec2 corner{std::floor(ink.min.x * scale), std::floor(ink.min.y * scale)};
  return {Rect::FromSize(corner / scale, Vec2(width, height) / scale), width, height};
}

float Artwork::ExactScale(float scale) const {
  const Rect ink = Ink();
  // Leaves room for the pixel that `NewExactRaster` adds, and limits both axes alike so that the
  // art keeps its proportions.
  return std::min(scale, (Atlas::kMaxSide - 2) / std::max(ink.Width(), ink.Height()));
}

bool Artwork::MakesOneRaster(Vec2 scale, Vec2 other, Sizing sizing) const {
  const auto made = [&](Vec2 at) {
    return sizing == Sizing::Exact ? NewExactRaster(ExactScale(at.x)) : NewNearRaster(at);
  };
  const NewRaster one = made(scale), two = made(other);
  return one.area == two.area && one.width == two.width && one.height == two.height;
}

Artwork::NewRaster Artwork::NewNearRaster(Vec2 scale) const {
  const Vec2 pixels = NewRasterPixels(scale);
  return {Ink(), static_cast<int>(pixels.x), static_cast<int>(pixels.y)};
}

const Raster& Artwork::RasterFor(Vec2 scale) const {
  if (const Raster* serving = ServingRaster(scale)) return MadeIfDeferred(*serving);
  return TakeAheadOrRasterise(NewNearRaster(scale));
}

Vec2 Artwork::NewRasterScale(Vec2 scale, bool isFirst) const {
  const Rect ink = Ink();
  scale = LimitedScale(scale, ink);
  if (!isFirst) scale = {NextScaleStep(scale.x), NextScaleStep(scale.y)};
  // A step up may pass the largest side again, so the pixels are clamped once more. Ink 100 units
  // wide at 1.2 gets 120 pixels at first, but 142 later, which makes the scale 1.42.
  return Vec2(PixelsFor(ink.Width() * scale.x), PixelsFor(ink.Height() * scale.y)) / ink.Size();
}

bool Artwork::IsLargerThan(Vec2 scale, int width, int height) const {
  const Vec2 size = Ink().Size() * NewRasterScale(scale, true);
  return size.x > width + 0.5f || size.y > height + 0.5f;
}

const Raster& Artwork::ExactRaster(float scale) const {
  scale = ExactScale(scale);
  if (const Raster* serving = ServingExactRaster(scale)) return MadeIfDeferred(*serving);
  return TakeAheadOrRasterise(NewExactRaster(scale));
}

const Raster& Artwork::Rasterise(const NewRaster& raster) const {
  // The reference points into `rasters`, so it holds only until that list next grows or is
  // rearranged.
  return rasters.emplace_back(PaintRaster(raster.area, raster.width, raster.height, false));
}

}  // namespace qm
