#pragma once

#include <pango/pango.h>

#include <cmath>

namespace qm {

/// Pango measures lengths in `PANGO_SCALE` parts of a unit.
inline int ToPango(float units) { return static_cast<int>(std::lround(units * PANGO_SCALE)); }
inline float FromPango(int units) { return static_cast<float>(units) / PANGO_SCALE; }

}  // namespace qm
