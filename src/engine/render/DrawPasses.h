#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/Damage.h"
#include "engine/render/DrawList.h"

namespace qm {

/// One draw call's worth of a list, as far as it is drawn again: parts of batches of one texture and clip.
struct DrawPass {
  struct Part {
    std::size_t batch;
    IndexRange indices;
    /// Round all that it paints.
    DrawList::PixelBox box;
  };
  /// The first of its batches, whose texture, clip and first vertex it takes.
  std::size_t batch = 0;
  /// Round all that its parts paint.
  DrawList::PixelBox box;
  std::vector<Part> parts;
  /// Where its indices begin in `DrawPasses::indices`, counting from its batch's first vertex.
  std::size_t firstIndex = 0;
};

/// The parts of a list's batches that are drawn again, gathered into as few passes as the pixels allow: a batch joins
/// the last pass of its texture and clip where no part of the passes after that one paints where it does, so that every
/// pixel comes out as in the list's own order.
struct DrawPasses {
  std::vector<DrawPass> passes;
  /// The passes' indices, one after the other.
  std::vector<std::uint16_t> indices;

  static DrawPasses Of(const DrawList& list, const std::vector<Damage::Redraw>& redraws);
};

}  // namespace qm
