#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/render/Damage.h"
#include "engine/render/DrawList.h"

namespace qm {

/// One draw call's worth of a list, as far as it is drawn again: parts of batches of one clip, and of one texture or of
/// two, its pages.
struct DrawPass {
  static constexpr std::size_t kNoBatch = std::numeric_limits<std::size_t>::max();
  struct Part {
    std::size_t batch;
    IndexRange indices;
    /// Round all that it paints.
    DrawList::PixelBox box;
  };
  /// The first of its batches, whose texture, clip and first vertex it takes.
  std::size_t batch = 0;
  /// The first of its batches of another texture, its second page; `kNoBatch` if it has one page.
  std::size_t secondBatch = kNoBatch;
  /// Round all that its parts paint.
  DrawList::PixelBox box;
  std::vector<Part> parts;
  /// Where its indices begin in `DrawPasses::indices`, counting from its batch's first vertex.
  std::size_t firstIndex = 0;
  /// The pixels that its triangles cover, counted as often as they overlap.
  double pixels = 0;

  bool HasTwoPages() const { return secondBatch != kNoBatch; }
};

/// The parts of a list's batches that are drawn again, gathered into as few passes as the pixels allow: a batch joins
/// the last pass of its clip that has its texture, or that can take it as a second page, where no part of the passes
/// after that one paints where it does, so that every pixel comes out as in the list's own order.
struct DrawPasses {
  /// A pass of two pages samples both for each of its pixels, so only passes that cover few pixels take a second: of
  /// the target's pixels, at most this share.
  static constexpr double kMostOfTargetOnTwoPages = 1.0 / 16;

  std::vector<DrawPass> passes;
  /// The passes' indices, one after the other.
  std::vector<std::uint16_t> indices;
  /// For each of the list's vertices, 1 where it is drawn from the second page of a pass, else 0. Empty if no pass has
  /// two pages.
  std::vector<std::uint8_t> pages;

  static DrawPasses Of(const DrawList& list, const std::vector<Damage::Redraw>& redraws);
};

}  // namespace qm
