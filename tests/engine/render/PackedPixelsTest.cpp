#include "engine/render/PackedPixels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace qm {
namespace {

/// A sky: each channel smooth down the rows and across, under a few hard edges and translucent pixels, as a backdrop.
std::vector<std::uint32_t> Sky(int width, int height) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const auto red = static_cast<std::uint32_t>(255 * y / height);
      const auto green = static_cast<std::uint32_t>((x + y) / 4 % 256);
      const std::uint32_t blue = (x / 37 + y / 23) % 2 ? 200 : 30;
      const std::uint32_t alpha = x < 2 || y % 97 == 0 ? 128 : 255;
      pixels[static_cast<std::size_t>(y) * width + x] = alpha << 24 | blue << 16 | green << 8 | red;
    }
  }
  return pixels;
}

TEST(PackedPixelsTest, ABackdropUnpacksBitForBitFromBandsThatUnpackApartAndTakesLittle) {
  for (const auto& [width, height] : {std::pair(974, 1730), std::pair(1, 3), std::pair(300, 1)}) {
    const std::vector<std::uint32_t> pixels = Sky(width, height);
    const PackedPixels packed = PackedPixels::Pack(pixels, width, height);
    EXPECT_EQ(packed.Unpack(), pixels) << width << " x " << height;
    // Each band alone, in any order, fills only its own rows.
    std::vector<std::uint32_t> unpacked(pixels.size(), 0);
    for (std::size_t band = packed.BandCount(); band-- > 0;) ASSERT_TRUE(packed.UnpackBand(band, unpacked.data()));
    EXPECT_EQ(unpacked, pixels) << width << " x " << height;
  }
  const PackedPixels backdrop = PackedPixels::Pack(Sky(974, 1730), 974, 1730);
  EXPECT_GT(backdrop.BandCount(), 4u);
  EXPECT_LT(backdrop.Bytes(), 974u * 1730 * 4 / 10);
}

}  // namespace
}  // namespace qm
