#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/DrawList.h"

namespace qm {

/// What painting ahead does with each picture, tile or text that a hidden copy of a screen wants: a tile is painted
/// ahead as a frame paints it; other art as a raster that `RasterFor` or `ExactRaster` takes.
namespace ArtAhead {

/// A text or a picture at a size, by its pixels.
struct PaintedOnce {
  const Artwork* art;
  int width, height;
  bool operator==(const PaintedOnce&) const = default;
};

/// A picture, tile or text to be painted ahead, with its pixels.
struct MissingPicture {
  const DrawList::Wanted* picture;
  Vec2 pixels;
};

/// The pixels of what it wants, unless that is painted at its size or being painted ahead.
std::optional<Vec2> PixelsAhead(const DrawList::Wanted& wanted);
void PaintAhead(const DrawList::Wanted& wanted, std::uint64_t rank);
void RankAhead(const DrawList::Wanted& wanted, std::uint64_t rank);
void LetGoOfAhead(const DrawList::Wanted& wanted);
bool IsText(const DrawList::Wanted& wanted);
/// Art that goes alone makes room for a texture of its own; art that shares pages is painted ahead only where a page
/// that there is has room for it in the rows that it holds already, since a new page, or the rows that a page grows
/// by, would take the budget before any frame draws them, and a page that grows holds its old rows and its new ones at
/// once.
bool MakeRoomFor(const DrawList::Wanted& wanted, Vec2 pixels, std::uint64_t rank);
/// For a tile, on its texture of its own, only beside the budget (`Atlas::MakeRoomBesideBudget`).
bool MakeRoomBesideBudgetFor(const DrawList::Wanted& tile, Vec2 pixels, std::uint64_t rank);
/// What is painted ahead only once until its screen is gathered again: texts, and pictures that share pages; for a
/// screen a tap further (`isAllOnce`), every picture but its tiles, which such a screen's art, ranked below all other
/// that is painted ahead, would otherwise lose and have painted again at every rest.
std::optional<PaintedOnce> OnceKeyOf(const DrawList::Wanted& wanted, Vec2 pixels, bool isAllOnce = false);
/// The pictures, tiles and texts that are neither painted at their size nor being painted ahead, nor painted ahead once
/// already where they are painted ahead only once, the largest first.
std::vector<MissingPicture> Missing(const std::vector<DrawList::Wanted>& wanted,
                                    const std::vector<PaintedOnce>& paintedOnce, bool isAllOnce = false);
/// Screens that show a picture less than a pixel apart want one raster of it, and those that show its tiles at
/// sizes that one tiling serves, its tiles.
bool IsSame(const DrawList::Wanted& picture, const DrawList::Wanted& other);

}  // namespace ArtAhead

}  // namespace qm
