#include "engine/render/PackedPixels.h"

#include <zstd.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace qm {
namespace {

/// A band holds about this many pixels, so that a backdrop unpacks on several threads at once.
constexpr std::int64_t kBandPixels = 1 << 18;
/// The fastest of the compressor's regular levels, short of the negative ones that give up packing for speed: a
/// backdrop's differences are mostly zeros, which any level packs well.
constexpr int kLevel = 1;

std::uint8_t* BytesOf(std::uint32_t* pixels) { return reinterpret_cast<std::uint8_t*>(pixels); }
const std::uint8_t* BytesOf(const std::uint32_t* pixels) { return reinterpret_cast<const std::uint8_t*>(pixels); }

/// Apart from the loop over rows, so that it is done many bytes at a time.
void AddRow(std::uint8_t* __restrict row, const std::uint8_t* __restrict above, std::size_t bytes) {
  for (std::size_t index = 0; index < bytes; ++index) row[index] += above[index];
}

}  // namespace

PackedPixels PackedPixels::Pack(const std::vector<std::uint32_t>& pixels, int width, int height) {
  PackedPixels packed;
  packed.width = width;
  packed.height = height;
  const int rowsABand = static_cast<int>(std::max<std::int64_t>(1, kBandPixels / std::max(width, 1)));
  const std::size_t rowBytes = sizeof(std::uint32_t) * static_cast<std::size_t>(width);
  std::vector<std::uint8_t> differences;
  std::vector<std::byte> buffer;
  for (int firstRow = 0; firstRow < height; firstRow += rowsABand) {
    const int endRow = std::min(height, firstRow + rowsABand);
    const std::uint8_t* rows = BytesOf(&pixels[static_cast<std::size_t>(firstRow) * width]);
    const std::size_t bytes = rowBytes * static_cast<std::size_t>(endRow - firstRow);
    differences.assign(rows, rows + bytes);
    // The band's first row stays as it is.
    for (std::size_t index = rowBytes; index < bytes; ++index) differences[index] -= rows[index - rowBytes];
    buffer.resize(ZSTD_compressBound(bytes));
    const std::size_t size = ZSTD_compress(buffer.data(), buffer.size(), differences.data(), bytes, kLevel);
    if (ZSTD_isError(size)) throw std::runtime_error(ZSTD_getErrorName(size));
    packed.bands.push_back({firstRow, endRow, std::vector<std::byte>(buffer.begin(), buffer.begin() + size)});
  }
  return packed;
}

bool PackedPixels::UnpackBand(std::size_t index, std::uint32_t* pixels) const {
  const Band& band = bands[index];
  const std::size_t rowBytes = sizeof(std::uint32_t) * static_cast<std::size_t>(width);
  std::uint8_t* rows = BytesOf(&pixels[static_cast<std::size_t>(band.firstRow) * width]);
  const std::size_t bytes = rowBytes * static_cast<std::size_t>(band.endRow - band.firstRow);
  const std::size_t size = ZSTD_decompress(rows, bytes, band.bytes.data(), band.bytes.size());
  if (ZSTD_isError(size) || size != bytes) return false;
  for (std::size_t start = rowBytes; start < bytes; start += rowBytes)
    AddRow(rows + start, rows + start - rowBytes, rowBytes);
  return true;
}

std::vector<std::uint32_t> PackedPixels::Unpack() const {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
  for (std::size_t index = 0; index < bands.size(); ++index) {
    if (!UnpackBand(index, pixels.data())) throw std::runtime_error("Packed pixels do not unpack");
  }
  return pixels;
}

std::size_t PackedPixels::Bytes() const {
  std::size_t bytes = sizeof(PackedPixels);
  for (const Band& band : bands) bytes += sizeof(Band) + band.bytes.size();
  return bytes;
}

}  // namespace qm
