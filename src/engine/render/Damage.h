#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/render/DrawList.h"

namespace qm {

/// The part of a batch's indices, from `first` up to `end`, whose triangles can paint in `area`: all that must be drawn
/// again there. Empty if none can. Only triangles numbered from `fromTriangle` up to `toTriangle` in the whole list.
struct IndexRange {
  std::size_t first = 0, end = 0;
};
IndexRange IndicesReaching(const DrawList& list, const DrawList::Batch& batch, const DrawList::PixelBox& area,
                           std::size_t fromTriangle = 0,
                           std::size_t toTriangle = std::numeric_limits<std::size_t>::max());

/// Finds where one frame's draw list would paint other pixels than the last one's, so that only that is drawn again.
///
/// The target is cut into square tiles, and each tile keeps the fingerprints of all the triangles that reach into it,
/// in order, with their textures, clips and vertices. A tile where any of them has changed is drawn again. Art that was
/// rasterised into a texture since it was last drawn counts as changed wherever that texture is drawn.
///
/// What lies under the first thing that changed in a tile is kept on an underlay, a texture as large as the target, so
/// that a changed tile costs a copy of it and what lies from that thing up, however many layers lie under it.
class Damage {
 public:
  static constexpr int kTileSide = 32;

  /// Pixels to draw again, in `box`. What the list's triangles numbered below `kept` paint there is on the underlay,
  /// to be copied, and only the rest drawn; if `isKeptAnew`, those triangles are to be drawn on the underlay first,
  /// over all of the `tiles` that the box lies in.
  struct Area {
    DrawList::PixelBox box;
    std::size_t kept = 0;
    bool isKeptAnew = false;
    DrawList::PixelBox tiles = box;
    bool operator==(const Area&) const = default;
  };

  /// The areas to draw again, as few upright boxes. All of the target, with nothing kept, the first time and after a
  /// change of size.
  std::vector<Area> Update(const DrawList& list);
  /// The next update gives all of the target, and nothing on the underlay is used.
  void Forget();
  /// Where each batch of the last list can paint, in the order of its batches; empty for one that paints nothing.
  const std::vector<DrawList::PixelBox>& BatchReach() const { return batchReach; }

 private:
  /// A triangle that reaches into a tile: its number in the list, and its fingerprint.
  struct Layer {
    std::uint32_t triangle;
    std::uint64_t fingerprint;
    bool operator==(const Layer&) const = default;
  };
  /// Each tile's layers, back to front: those of tile `t` run from `starts[t]` up to `starts[t + 1]`. With the pixels
  /// that each triangle can touch, by its number.
  struct Layers {
    std::vector<std::size_t> starts;
    std::vector<Layer> layers;
    std::vector<DrawList::PixelBox> reaches;
  };
  /// What is to be done in one tile: keep its triangles numbered below `kept` on the underlay, and draw the rest
  /// where the tile's pixels may have changed.
  struct Plan {
    bool isChanged = false;
    std::size_t kept = 0;
    bool isKeptAnew = false;
    DrawList::PixelBox changes;
    bool IsAlike(const Plan& other) const {
      return isChanged == other.isChanged && kept == other.kept && isKeptAnew == other.isKeptAnew;
    }
  };

  Layers LayersOf(const DrawList& list);
  Plan PlanTile(std::size_t tile, const Layers& now);
  DrawList::PixelBox TileBox(std::size_t tile) const;
  std::vector<Area> ChangedAreas(const std::vector<Plan>& plans) const;

  int width = 0, height = 0, columns = 0, rows = 0;
  Layers last;
  /// How many of each tile's layers are on the underlay.
  std::vector<std::size_t> keptLayers;
  std::vector<DrawList::PixelBox> batchReach;
  /// Makes the fingerprint of freshly rasterised art differ from any before it.
  std::uint64_t updates = 0;
};

}  // namespace qm
