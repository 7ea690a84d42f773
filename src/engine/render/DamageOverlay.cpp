#include "engine/render/Damage.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

// Which of the changed tiles need only their new layers drawn, over what the target holds.

namespace qm {

using PixelBox = DrawList::PixelBox;

/// A tile may be overlaid where the last frame drew something and all of it lies unchanged, in order, under the new
/// layers, so that the target holds just what those lie over. Most such tiles' new layers begin with one triangle, the
/// first of what was put over them all; a tile is overlaid from it where its new layers begin there or later and its
/// old ones end before it, so that the triangles from it on that reach the tile are its new layers alone. None are
/// unless they are at least half of the changed tiles, as drawing them takes passes of their own.
std::vector<PixelBox> Damage::TakeOverlaidChanges(std::vector<PixelBox>& changes, const Layers& now) {
  struct Overlayable {
    std::size_t tile;
    std::uint32_t lastOld, firstNew;
  };
  std::vector<Overlayable> overlayable;
  std::size_t changed = 0;
  for (std::size_t tile = 0; tile < changes.size(); ++tile) {
    if (changes[tile].IsEmpty()) continue;
    ++changed;
    const std::span<const Layer> nowLayers = LayersIn(now, tile), lastLayers = LayersIn(last, tile);
    if (lastLayers.empty() || nowLayers.size() <= lastLayers.size()) continue;
    std::size_t same = 0;
    while (same < lastLayers.size() && nowLayers[same].fingerprint == lastLayers[same].fingerprint) ++same;
    if (same == lastLayers.size())
      overlayable.push_back({tile, nowLayers[same - 1].triangle, nowLayers[same].triangle});
  }
  std::vector<PixelBox> overlaidChanges(changes.size());
  if (2 * overlayable.size() < changed) return overlaidChanges;
  // The first new triangle that most of them share, if one does: one that more than half of them share is the one left
  // once each pair of tiles whose new layers begin at other triangles is set aside.
  std::size_t votes = 0;
  for (const Overlayable& tile : overlayable) {
    if (votes == 0) overlaidFrom = tile.firstNew;
    if (tile.firstNew == overlaidFrom) {
      ++votes;
    } else {
      --votes;
    }
  }
  std::size_t overlaidTiles = 0;
  for (const Overlayable& tile : overlayable)
    overlaidTiles += tile.lastOld < overlaidFrom && overlaidFrom <= tile.firstNew;
  if (2 * overlaidTiles < changed) return overlaidChanges;
  for (const Overlayable& tile : overlayable) {
    if (tile.lastOld < overlaidFrom && overlaidFrom <= tile.firstNew)
      overlaidChanges[tile.tile] = std::exchange(changes[tile.tile], PixelBox{});
  }
  return overlaidChanges;
}

}  // namespace qm
