#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qm {

/// A raster's pixels kept small while nothing draws them: each row as its difference from the row above, byte by
/// byte, which leaves a smooth picture mostly zeros, then compressed. Bands of rows are packed apart, so that several
/// threads can unpack one at once. Unpacked, the pixels are the same, bit for bit.
class PackedPixels {
 public:
  /// `pixels` holds `height` rows of `width`.
  static PackedPixels Pack(const std::vector<std::uint32_t>& pixels, int width, int height);

  int Width() const { return width; }
  int Height() const { return height; }
  std::size_t BandCount() const { return bands.size(); }
  /// Unpacks that band into its rows of `pixels`, which holds all the rows. False if what it holds does not unpack.
  bool UnpackBand(std::size_t index, std::uint32_t* pixels) const;
  std::vector<std::uint32_t> Unpack() const;
  /// What it takes, packed.
  std::size_t Bytes() const;

 private:
  struct Band {
    int firstRow = 0, endRow = 0;
    std::vector<std::byte> bytes;
  };

  int width = 0, height = 0;
  std::vector<Band> bands;
};

}  // namespace qm
