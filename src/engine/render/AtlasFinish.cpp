#include "engine/render/Atlas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/render/PackedPixels.h"

// What the thread that painted a raster does to its pixels before the atlas takes them, and the outline of their ink.

namespace qm {
namespace {

/// Repeats the outermost pixels into the border, so that filtering neither fades the edge nor picks up a neighbour.
void ExtendEdges(std::vector<std::uint32_t>& pixels, int width, int height) {
  for (int y = 1; y < height - 1; ++y) {
    std::uint32_t* row = &pixels[y * width];
    row[0] = row[1];
    row[width - 1] = row[width - 2];
  }
  std::copy_n(&pixels[width], width, &pixels[0]);
  std::copy_n(&pixels[(height - 2) * width], width, &pixels[(height - 1) * width]);
}

/// The rim of translucent pixels along each edge of the art, inside its border of one pixel, each counted to the edge
/// nearest it; none if pixels further in than a few are not opaque.
std::optional<std::array<int, 4>> OpaqueInsets(const std::vector<std::uint32_t>& pixels, int width, int height) {
  constexpr int kMostInset = 4;
  std::array<int, 4> insets{};
  for (int y = 1; y < height - 1; ++y) {
    const std::uint32_t* row = &pixels[static_cast<std::size_t>(y) * width];
    for (int x = 1; x < width - 1; ++x) {
      if (row[x] >> 24 == 0xff) continue;
      const std::array<int, 4> distances{x - 1, y - 1, width - 2 - x, height - 2 - y};
      const auto nearest = std::min_element(distances.begin(), distances.end());
      if (*nearest >= kMostInset) return std::nullopt;
      int& inset = insets[nearest - distances.begin()];
      inset = std::max(inset, *nearest + 1);
    }
  }
  return insets;
}

/// The upright box of clear texels, all zeros, grown from the art's centre by a row or a column at a time while it
/// stays clear; none where the centre has ink or the box is too small to be worth leaving out of a drawing.
std::optional<std::array<int, 4>> ClearInside(const std::vector<std::uint32_t>& pixels, int width, int height) {
  constexpr int kLeastSide = 64;
  const auto isClear = [&](int left, int top, int right, int bottom) {
    for (int y = top; y < bottom; ++y) {
      const std::uint32_t* row = &pixels[static_cast<std::size_t>(y) * width];
      if (std::any_of(row + left, row + right, [](std::uint32_t pixel) { return pixel != 0; })) return false;
    }
    return true;
  };
  int left = width / 2, top = height / 2, right = left + 1, bottom = top + 1;
  if (!isClear(left, top, right, bottom)) return std::nullopt;
  for (bool hasGrown = true; hasGrown;) {
    hasGrown = false;
    const auto grow = [&](int& side, int step, bool isClearBeyond) {
      if (!isClearBeyond) return;
      side += step;
      hasGrown = true;
    };
    grow(left, -1, left > 1 && isClear(left - 1, top, left, bottom));
    grow(right, 1, right < width - 1 && isClear(right, top, right + 1, bottom));
    grow(top, -1, top > 1 && isClear(left, top - 1, right, top));
    grow(bottom, 1, bottom < height - 1 && isClear(left, bottom, right, bottom + 1));
  }
  if (right - left < kLeastSide || bottom - top < kLeastSide) return std::nullopt;
  return std::array{left, top, right, bottom};
}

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

}  // namespace

Atlas::Painted Atlas::Finish(const Place& place, std::vector<std::uint32_t> pixels, bool packs) {
  Painted painted;
  ExtendEdges(pixels, place.width, place.height);
  if (place.TakesWholeTexture()) {
    painted.opaqueInsets = OpaqueInsets(pixels, place.width, place.height);
    painted.clearInside = ClearInside(pixels, place.width, place.height);
  }
  if (place.outline) painted.outline = OutlineOfInk(pixels, place);
  if (packs) {
    painted.packed = std::make_shared<const PackedPixels>(PackedPixels::Pack(pixels, place.width, place.height));
  } else {
    painted.pixels = std::move(pixels);
  }
  return painted;
}

void Atlas::Fill(const Place& place, Painted painted) {
  Texture& texture = *place.texture;
  if (texture.isEvicted) return;
  if (place.TakesWholeTexture()) {
    texture.opaqueInsets = painted.opaqueInsets;
    texture.clearInside = painted.clearInside;
  }
  if (painted.outline) *place.outline = *painted.outline;
  const bool isPacked = painted.packed != nullptr;
  texture.packedBytesToCome = 0;
  if (isPacked) texture.packedBytes = painted.packed->Bytes();
  texture.pendingPatches.push_back(
      {place.x, place.y, place.width, place.height, std::move(painted.pixels), std::move(painted.packed)});
  if (isPacked) Shared().KeepPackedAheadWithinRoom();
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
