#pragma once

#include "engine/core/Math.h"

// How the rasters that art keeps, and its tiles, are told to serve the scale at which it is shown.

namespace qm {

struct Raster;

/// True if a raster or a tiling made at `have` pixels a unit serves art shown at `wanted`: magnified, it does not blur,
/// nor reduced does it shimmer.
bool ServesScale(Vec2 have, Vec2 wanted);
/// That scale for art of that ink, no smaller than the least raster's and no larger than a texture takes.
Vec2 LimitedScale(Vec2 scale, const Rect& ink);
/// True if its pixels have a texture that has not been evicted.
bool IsPainted(const Raster& raster);

}  // namespace qm
