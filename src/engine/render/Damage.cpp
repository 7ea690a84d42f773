#include "engine/render/Damage.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/render/Atlas.h"

namespace qm {
namespace {

using PixelBox = DrawList::PixelBox;

constexpr std::uint64_t kEmptyTile = 0xcbf29ce484222325;

std::uint64_t Mix(std::uint64_t hash, std::uint64_t value) {
  hash = (hash ^ value) * 0x100000001b3;
  return hash ^ (hash >> 29);
}

std::uint64_t Mix(std::uint64_t hash, float value) {
  return Mix(hash, std::uint64_t{std::bit_cast<std::uint32_t>(value)});
}

std::uint64_t Mix(std::uint64_t hash, const DrawList::Vertex& vertex) {
  std::uint32_t paint[2];
  std::memcpy(&paint[0], vertex.color, sizeof(paint[0]));
  std::memcpy(&paint[1], vertex.fill, sizeof(paint[1]));
  for (const float value : {vertex.position.x, vertex.position.y, vertex.uv.x, vertex.uv.y, vertex.grey}) {
    hash = Mix(hash, value);
  }
  return Mix(hash, std::uint64_t{paint[0]} << 32 | paint[1]);
}

std::uint64_t Mix(std::uint64_t hash, const PixelBox& box) {
  for (const int side : {box.left, box.top, box.right, box.bottom})
    hash = Mix(hash, std::uint64_t(std::uint32_t(side)));
  return hash;
}

using Corners = std::array<const DrawList::Vertex*, 3>;

/// Of the triangle that begins at `index` of the batch's indices.
Corners CornersOf(const DrawList& list, const DrawList::Batch& batch, std::size_t index) {
  const std::uint16_t* indices = &list.Indices()[batch.firstIndex + index];
  const DrawList::Vertex* vertices = &list.Vertices()[batch.firstVertex];
  return {&vertices[indices[0]], &vertices[indices[1]], &vertices[indices[2]]};
}

/// The pixels that a triangle can touch, within `clip`.
PixelBox Reach(const Corners& corners, const PixelBox& clip) {
  float left = corners[0]->position.x, right = left, top = corners[0]->position.y, bottom = top;
  for (int corner = 1; corner < 3; ++corner) {
    left = std::min(left, corners[corner]->position.x);
    right = std::max(right, corners[corner]->position.x);
    top = std::min(top, corners[corner]->position.y);
    bottom = std::max(bottom, corners[corner]->position.y);
  }
  const auto inClip = [](float value, int low, int high) {
    return static_cast<int>(std::clamp(value, static_cast<float>(low), static_cast<float>(high)));
  };
  return {inClip(std::floor(left), clip.left, clip.right), inClip(std::floor(top), clip.top, clip.bottom),
          inClip(std::ceil(right), clip.left, clip.right), inClip(std::ceil(bottom), clip.top, clip.bottom)};
}

}  // namespace

IndexRange IndicesReaching(const DrawList& list, const DrawList::Batch& batch, const PixelBox& area) {
  const PixelBox clip = batch.clip.Overlap(area);
  IndexRange range{batch.indexCount, 0};
  if (clip.IsEmpty()) return {};
  for (std::size_t index = 0; index + 2 < batch.indexCount; index += 3) {
    if (Reach(CornersOf(list, batch, index), clip).IsEmpty()) continue;
    range.first = std::min(range.first, index);
    range.end = index + 3;
  }
  return range.first < range.end ? range : IndexRange{};
}

std::vector<PixelBox> Damage::Update(const DrawList& list) {
  ++updates;
  const bool isNewTarget = signatures.empty() || list.Width() != width || list.Height() != height;
  width = list.Width();
  height = list.Height();
  columns = (width + kTileSide - 1) / kTileSide;
  rows = (height + kTileSide - 1) / kTileSide;
  std::vector<std::uint64_t> now = Fingerprint(list);
  std::vector<PixelBox> changed = isNewTarget ? std::vector<PixelBox>{{0, 0, width, height}} : ChangedAreas(now);
  signatures = std::move(now);
  return changed;
}

std::vector<std::uint64_t> Damage::Fingerprint(const DrawList& list) {
  std::vector<std::uint64_t> tiles(static_cast<std::size_t>(columns) * rows, kEmptyTile);
  batchReach.clear();
  for (const DrawList::Batch& batch : list.Batches()) {
    PixelBox& batchBox = batchReach.emplace_back(PixelBox{width, height, 0, 0});
    const PixelBox clip = batch.clip.Overlap({0, 0, width, height});
    if (clip.IsEmpty()) continue;
    const bool isFreshArt = !batch.texture->pendingPatches.empty();
    std::uint64_t batchHash = Mix(Mix(kEmptyTile, std::uint64_t(std::uintptr_t(batch.texture.get()))), clip);
    if (isFreshArt) batchHash = Mix(batchHash, updates);
    for (std::size_t index = 0; index + 2 < batch.indexCount; index += 3) {
      const Corners corners = CornersOf(list, batch, index);
      const PixelBox reach = Reach(corners, clip);
      if (reach.IsEmpty()) continue;
      batchBox = batchBox.Join(reach);
      std::uint64_t hash = batchHash;
      for (const DrawList::Vertex* corner : corners) hash = Mix(hash, *corner);
      for (int row = reach.top / kTileSide; row <= (reach.bottom - 1) / kTileSide; ++row) {
        for (int column = reach.left / kTileSide; column <= (reach.right - 1) / kTileSide; ++column) {
          std::uint64_t& tile = tiles[static_cast<std::size_t>(row) * columns + column];
          tile = Mix(tile, hash);
        }
      }
    }
  }
  return tiles;
}

/// Runs of changed tiles in each row, and those of the same columns in the rows below joined to them.
std::vector<PixelBox> Damage::ChangedAreas(const std::vector<std::uint64_t>& now) const {
  std::vector<PixelBox> areas;
  std::vector<std::size_t> openAreas;
  for (int row = 0; row < rows; ++row) {
    std::vector<std::size_t> stillOpen;
    for (int column = 0; column < columns;) {
      const auto isChanged = [&](int at) {
        const std::size_t tile = static_cast<std::size_t>(row) * columns + at;
        return now[tile] != signatures[tile];
      };
      if (!isChanged(column)) {
        ++column;
        continue;
      }
      const int first = column;
      while (column < columns && isChanged(column)) ++column;
      const PixelBox run{first * kTileSide, row * kTileSide, std::min(column * kTileSide, width),
                         std::min((row + 1) * kTileSide, height)};
      const auto above = std::ranges::find_if(
          openAreas, [&](std::size_t area) { return areas[area].left == run.left && areas[area].right == run.right; });
      if (above != openAreas.end()) {
        areas[*above].bottom = run.bottom;
        stillOpen.push_back(*above);
      } else {
        stillOpen.push_back(areas.size());
        areas.push_back(run);
      }
    }
    openAreas = std::move(stillOpen);
  }
  return areas;
}

}  // namespace qm
