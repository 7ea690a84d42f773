#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/DrawList.h"

namespace qm {

/// A part of a batch's indices, from `first` up to `end`.
struct IndexRange {
  std::size_t first = 0, end = 0;
};

/// Finds where one frame's draw list would paint other pixels than the last one's, so that only that is drawn again.
///
/// The target is cut into square tiles, and each tile keeps the fingerprints of all the triangles that reach into it,
/// in order, with their textures, clips and vertices. A tile where any of them has changed is drawn again, but only
/// where the triangles from the first change up reach, in either frame. Art that was rasterised into a texture since it
/// was last drawn counts as changed wherever a triangle draws from its texels. What opaque art drawn later hides wholly
/// within the areas is not drawn again.
class Damage {
 public:
  static constexpr int kTileSide = 32;
  /// What of a batch is drawn again: the indices of the triangles that paint in the areas, and the box round all that
  /// they paint there. Empty indices if none do.
  struct Redraw {
    IndexRange indices;
    DrawList::PixelBox box;
  };
  /// Whether the areas may lie apart or must be given as the one box round them all, for a target that cannot keep
  /// what it draws to several areas at once.
  enum class Areas { kApart, kInOne };

  /// The areas to draw again, as few upright boxes: those repainted and those overlaid. All of the target the first
  /// time and after a change of size.
  std::vector<DrawList::PixelBox> Update(const DrawList& list, Areas kept = Areas::kApart);
  /// Out of line, so that a file that holds a damage needs nothing of its layers' lists.
  ~Damage();
  /// The next update gives all of the target.
  void Forget();
  /// The areas whose layers are all drawn again, from what they are cleared to.
  const std::vector<DrawList::PixelBox>& Repainted() const { return repainted; }
  /// What of each batch of the last list is drawn again in the repainted areas, in the order of its batches: from the
  /// first of its triangles that shows in them to the last, but for those that the overlay draws there.
  const std::vector<Redraw>& Redraws() const { return redraws; }
  /// The areas where only new layers are drawn, over what the target holds: where all that the last list drew there
  /// lies unchanged, in order, under them, as under a popup's veil. Only where the areas may lie apart.
  const std::vector<DrawList::PixelBox>& Overlaid() const { return overlaid; }
  /// As `Redraws`, for the overlaid areas and the repainted ones, where the overlay lies over all that `Redraws` draws
  /// there: of the triangles from `overlaidFrom` on, the first of a batch's to show in them to the last.
  const std::vector<Redraw>& OverlayRedraws() const { return overlayRedraws; }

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
  /// An area to draw again: the tiles that it spans, in pixels, and the part of them that may have changed.
  struct Area {
    DrawList::PixelBox tiles, box;
  };
  /// An upright rectangle of opaque art, which hides all that is drawn before it where it lies: the number of its
  /// first triangle, and the pixels that it fills whole, within its clip.
  struct Cover {
    std::uint32_t firstTriangle;
    DrawList::PixelBox fills;
  };
  /// The triangles numbered from `first` up to `end`.
  struct Triangles {
    std::uint32_t first = 0, end = 0;
  };
  /// Triangles are stored three indices each, so a triangle's number in the list is a third of its first index's.
  static std::size_t TriangleNumber(const DrawList::Batch& batch, std::size_t index) {
    return (batch.firstIndex + index) / 3;
  }
  static std::span<const Layer> LayersIn(const Layers& layers, std::size_t tile);
  /// In DamageLayers.cpp, with the triangles' fingerprints and reaches.
  Layers LayersOf(const DrawList& list);
  /// Where the tile's pixels may have changed; empty where none can.
  DrawList::PixelBox ChangesIn(std::size_t tile, const Layers& now) const;
  DrawList::PixelBox TileBox(std::size_t tile) const;
  std::vector<Area> ChangedAreas(const std::vector<DrawList::PixelBox>& changes) const;
  /// Takes out of `changes` those of the tiles where only new layers need drawing, all from one triangle on, which it
  /// keeps as `overlaidFrom`. Empty changes for the other tiles. In DamageOverlay.cpp.
  std::vector<DrawList::PixelBox> TakeOverlaidChanges(std::vector<DrawList::PixelBox>& changes, const Layers& now);
  /// In the order of their triangles. Only art on a texture of its own is known to be opaque.
  std::vector<Cover> CoversOf(const DrawList& list) const;
  /// Of each batch of the list, the triangles of `drawn` that paint in the areas, found through the tiles that the
  /// areas span. In DamageRedraws.cpp, with the covers and what each tile shows.
  std::vector<Redraw> FindRedraws(const DrawList& list, const std::vector<Area>& areas, const Layers& now,
                                  Triangles drawn) const;
  /// Marks the triangles of `drawn` of the tile that show in its part of the area, and joins what each paints in the
  /// area to `painted`. What opaque art drawn after them hides does not show, whether it is of `drawn` or not.
  void FindShownIn(std::size_t tile, const Area& area, const Layers& now, const std::vector<Cover>& covers,
                   Triangles drawn, std::vector<DrawList::PixelBox>& painted, std::vector<bool>& isShown) const;

  int width = 0, height = 0, columns = 0, rows = 0;
  Layers last;
  std::vector<DrawList::PixelBox> repainted, overlaid;
  std::vector<Redraw> redraws, overlayRedraws;
  std::uint32_t overlaidFrom = 0;
  /// Makes the fingerprint of freshly rasterised art differ from any before it.
  std::uint64_t updates = 0;
};

}  // namespace qm
