#include "engine/render/Damage.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <utility>
#include <vector>

// Which of the changed tiles need only their new layers drawn, over what the target holds.

namespace qm {

using PixelBox = DrawList::PixelBox;

/// A tile may be overlaid where the last frame drew something and all of it lies unchanged, in order, under the new
/// layers, so that the target holds just what those lie over. The tiles are overlaid from one triangle on: a tile can
/// be where its old layers end before that triangle and its new ones begin there or later, so that the triangles from
/// it on that reach the tile are its new layers alone. Of all such triangles, the one that the most tiles can be
/// overlaid from is taken: a veil's two triangles each begin the new layers of about half of the tiles, and the first
/// serves all. None are overlaid unless they are at least half of the changed tiles, as drawing them takes passes of
/// their own.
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
  // Each tile can be overlaid from the triangles after its last old one up to its first new one: counted at where that
  // run begins and after where it ends, the running sum is how many tiles each triangle can be overlaid from.
  std::vector<std::ptrdiff_t> runEdges(now.reaches.size() + 1);
  for (const Overlayable& tile : overlayable) {
    ++runEdges[tile.lastOld + 1];
    --runEdges[tile.firstNew + 1];
  }
  std::ptrdiff_t overlaidTiles = 0;
  for (std::ptrdiff_t triangle = 0, running = 0; triangle < std::ssize(now.reaches); ++triangle) {
    running += runEdges[triangle];
    if (running <= overlaidTiles) continue;
    overlaidTiles = running;
    overlaidFrom = static_cast<std::uint32_t>(triangle);
  }
  if (2 * static_cast<std::size_t>(overlaidTiles) < changed) return overlaidChanges;
  for (const Overlayable& tile : overlayable) {
    if (tile.lastOld < overlaidFrom && overlaidFrom <= tile.firstNew)
      overlaidChanges[tile.tile] = std::exchange(changes[tile.tile], PixelBox{});
  }
  return overlaidChanges;
}

}  // namespace qm
