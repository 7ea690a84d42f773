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

// What the thread that painted a raster does to its pixels before the atlas takes them.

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

}  // namespace qm
