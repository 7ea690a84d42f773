#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"

namespace qm {

/// The part of a batch's indices, from `first` up to `end`, whose triangles can paint in `area`: all that must be drawn
/// again there. Empty if none can.
struct IndexRange {
  std::size_t first = 0, end = 0;
};
IndexRange IndicesReaching(const DrawList& list, const DrawList::Batch& batch, const DrawList::PixelBox& area);

/// Finds where one frame's draw list would paint other pixels than the last one's, so that only that is drawn again.
///
/// The target is cut into square tiles, and each tile gets a fingerprint of all the triangles that reach into it, in
/// order, with their textures, clips and vertices. A tile whose fingerprint has changed is drawn again. Art that was
/// rasterised into a texture since it was last drawn counts as changed wherever that texture is drawn.
class Damage {
 public:
  static constexpr int kTileSide = 32;

  /// The areas to draw again, as few upright boxes. All of the target the first time and after a change of size.
  std::vector<DrawList::PixelBox> Update(const DrawList& list);
  /// The next update gives all of the target.
  void Forget() { signatures.clear(); }
  /// Where each batch of the last list can paint, in the order of its batches; empty for one that paints nothing.
  const std::vector<DrawList::PixelBox>& BatchReach() const { return batchReach; }

 private:
  std::vector<std::uint64_t> Fingerprint(const DrawList& list);
  std::vector<DrawList::PixelBox> ChangedAreas(const std::vector<std::uint64_t>& now) const;

  int width = 0, height = 0, columns = 0, rows = 0;
  std::vector<std::uint64_t> signatures;
  std::vector<DrawList::PixelBox> batchReach;
  /// Makes the fingerprint of freshly rasterised art differ from any before it.
  std::uint64_t updates = 0;
};

}  // namespace qm
