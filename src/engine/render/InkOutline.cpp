#include "engine/render/Atlas.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

// The outline of a raster's ink, found from its pixels as it is painted, and cut to what a tile shows of it.

namespace qm {

/// Filtering takes a texel into each point less than a texel from its centre across and down, so the octagon of the
/// ink's texel centres grows by a texel each way across and down, and by two along the diagonals. A sixteenth of a
/// texel more is left for rounding where the texels are sampled.
InkOutline OutlineOfInk(const std::vector<std::uint32_t>& pixels, const Atlas::Place& place) {
  constexpr float kSlack = 1.0f / 16;
  constexpr float kLeastCornerTexels = 1024;
  constexpr float kLeastCornerShare = 1.0f / 10;
  const int end = place.width - 1;
  int left = end, right = 0, top = place.height, bottom = 0;
  int leastSum = std::numeric_limits<int>::max(), mostSum = std::numeric_limits<int>::min();
  int leastDifference = leastSum, mostDifference = mostSum;
  for (int y = 1; y < place.height - 1; ++y) {
    const std::uint32_t* row = &pixels[static_cast<std::size_t>(y) * place.width];
    int first = 1;
    while (first < end && row[first] >> 24 == 0) ++first;
    if (first == end) continue;
    int last = end - 1;
    while (row[last] >> 24 == 0) --last;
    left = std::min(left, first);
    right = std::max(right, last);
    top = std::min(top, y);
    bottom = y;
    leastSum = std::min(leastSum, first + y);
    mostSum = std::max(mostSum, last + y);
    leastDifference = std::min(leastDifference, first - y);
    mostDifference = std::max(mostDifference, last - y);
  }
  InkOutline outline{.isKnown = true};
  if (top > bottom) return outline;
  // Within the raster's box, inside its border.
  const Vec2 corner(place.x, place.y);
  const Rect box{corner + Vec2(1), corner + Vec2(place.width - 1, place.height - 1)};
  outline.corners = {box.min, Vec2(box.max.x, box.min.y), box.max, Vec2(box.min.x, box.max.y)};
  outline.count = 4;
  // The centre of texel (x, y) of the place lies at (x + 0.5, y + 0.5) from the texture's corner.
  const Vec2 centre = corner + Vec2(0.5f);
  const float across = 1 + kSlack, along = 2 + kSlack;
  const float sum = centre.x + centre.y, difference = centre.x - centre.y;
  outline.Cut({-1, 0}, -(centre.x + static_cast<float>(left) - across));
  outline.Cut({1, 0}, centre.x + static_cast<float>(right) + across);
  outline.Cut({0, -1}, -(centre.y + static_cast<float>(top) - across));
  outline.Cut({0, 1}, centre.y + static_cast<float>(bottom) + across);
  outline.Measure();
  // Each corner cut costs the software renderer a triangle more to set up and to hold while it draws, which, for the
  // small corners of small art, takes more memory than it saves time; so only one that leaves out many texels, or much
  // of the raster, is made.
  const float leastCorner = std::min(kLeastCornerTexels, kLeastCornerShare * outline.area);
  const auto cutCorner = [&](Vec2 across, float limit) {
    InkOutline cut = outline;
    cut.Cut(across, limit);
    cut.Measure();
    if (outline.area - cut.area >= leastCorner) outline = cut;
  };
  cutCorner({-1, -1}, -(sum + static_cast<float>(leastSum) - along));
  cutCorner({1, 1}, sum + static_cast<float>(mostSum) + along);
  cutCorner({-1, 1}, -(difference + static_cast<float>(leastDifference) - along));
  cutCorner({1, -1}, difference + static_cast<float>(mostDifference) + along);
  return outline;
}

void InkOutline::Cut(Vec2 across, float limit) {
  std::array<Vec2, 12> kept;
  std::size_t keptCount = 0;
  for (std::size_t index = 0; index < count; ++index) {
    const Vec2 from = corners[index], to = corners[(index + 1) % count];
    const float fromBeyond = Dot(across, from) - limit, toBeyond = Dot(across, to) - limit;
    if (fromBeyond <= 0) kept[keptCount++] = from;
    if ((fromBeyond <= 0) != (toBeyond <= 0))
      kept[keptCount++] = from + (to - from) * (fromBeyond / (fromBeyond - toBeyond));
  }
  corners = kept;
  count = keptCount;
}

void InkOutline::CutTo(const Rect& box) {
  Cut({-1, 0}, -box.min.x);
  Cut({1, 0}, box.max.x);
  Cut({0, -1}, -box.min.y);
  Cut({0, 1}, box.max.y);
  Measure();
}

void InkOutline::Measure() {
  float twice = 0;
  bounds = {corners[0], corners[0]};
  for (std::size_t index = 0; index < count; ++index) {
    const Vec2 from = corners[index], to = corners[(index + 1) % count];
    twice += from.x * to.y - to.x * from.y;
    bounds = {{std::min(bounds.min.x, from.x), std::min(bounds.min.y, from.y)},
              {std::max(bounds.max.x, from.x), std::max(bounds.max.y, from.y)}};
  }
  area = std::abs(twice) / 2;
}

}  // namespace qm
