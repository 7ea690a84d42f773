/*
 * Asks artworks and the shared atlas about one wanted entry at a time, taking the tile calls where
 * the entry names a tile and the whole-picture calls elsewhere. A caller takes the list from
 * `Missing`, makes room for an entry, and only then paints it and notes its `OnceKeyOf`. No state
 * is kept here: the notes of what was painted once are the caller's and are passed in.
 */
#include "engine/ui/ArtAheadPictures.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Lists.h"
#include "engine/render/Artwork.h"
#include "engine/render/Atlas.h"
#include "engine/render/PaintQueue.h"

namespace qm::ArtAhead {
namespace {

bool IsTile(const DrawList::Wanted& wanted) { return wanted.tile.has_value(); }

// Four bytes a pixel, with two pixels more each way: 100 by 50 counts as 4 * 102 * 52 = 21216
// bytes.
std::size_t BytesOf(Vec2 pixels) {
  return sizeof(std::uint32_t) * static_cast<std::size_t>(pixels.x + 2) * static_cast<std::size_t>(pixels.y + 2);
}

/// Art that goes alone, as every tile does, has a texture of its own; other art shares pages.
bool SharesPages(const DrawList::Wanted& wanted, Vec2 pixels) {
  // Measured with the same two extra pixels as the room asked for, so that both speak of one size.
  return !IsTile(wanted) && !Atlas::GoesAlone(static_cast<int>(pixels.x) + 2, static_cast<int>(pixels.y) + 2);
}

bool IsPaintedOnce(const std::vector<PaintedOnce>& paintedOnce, const DrawList::Wanted& wanted, Vec2 pixels,
                   bool isAllOnce) {
  const std::optional<PaintedOnce> once = OnceKeyOf(wanted, pixels, isAllOnce);
  return once && Contains(paintedOnce, *once);
}

}  // namespace

// Told by its sizing alone, so whatever is wanted with exact sizing counts as a text.
bool IsText(const DrawList::Wanted& wanted) { return wanted.sizing == Artwork::Sizing::Exact; }

std::optional<Vec2> PixelsAhead(const DrawList::Wanted& wanted) {
  const Artwork& art = *wanted.picture.Art();
  return IsTile(wanted) ? art.TilePixelsAhead(wanted.scale, *wanted.tile)
                        : art.PixelsAhead(wanted.scale, wanted.sizing);
}

void PaintAhead(const DrawList::Wanted& wanted, std::uint64_t rank) {
  const Artwork& art = *wanted.picture.Art();
  if (!IsTile(wanted)) return art.PaintAhead(wanted.scale, rank, wanted.sizing);
  art.PaintTileAhead(wanted.scale, *wanted.tile, rank);
}

void RankAhead(const DrawList::Wanted& wanted, std::uint64_t rank) {
  const Artwork& art = *wanted.picture.Art();
  if (!IsTile(wanted)) return art.RankAhead(wanted.scale, rank, wanted.sizing);
  // A tile without a raster painted ahead has nothing to rank.
  if (const Raster* tile = art.TileAhead(wanted.scale, *wanted.tile)) Atlas::Shared().RankAhead(*tile, rank);
}

void LetGoOfAhead(const DrawList::Wanted& wanted) {
  const Artwork& art = *wanted.picture.Art();
  if (!IsTile(wanted)) return art.LetGoOfAhead(wanted.scale, wanted.sizing);
  if (const Raster* tile = art.TileAhead(wanted.scale, *wanted.tile)) Atlas::Shared().LetGoOfAhead(*tile);
}

bool MakeRoomFor(const DrawList::Wanted& wanted, Vec2 pixels, std::uint64_t rank) {
  Atlas& atlas = Atlas::Shared();
  // Room on a page is asked for without a rank; only a texture of its own is weighed by rank and
  // bytes.
  if (SharesPages(wanted, pixels)) {
    return atlas.MakeRoomOnAPage(static_cast<int>(pixels.x) + 2, static_cast<int>(pixels.y) + 2);
  }
  const std::size_t bytes = BytesOf(pixels);
  return atlas.MakeRoomAhead(bytes, wanted.picture.Art()->PackedBytesAhead(bytes), PaintQueue::UnstoredBytes(), rank);
}

bool MakeRoomBesideBudgetFor(const DrawList::Wanted& tile, Vec2 pixels, std::uint64_t rank) {
  const std::size_t bytes = BytesOf(pixels);
  return Atlas::Shared().MakeRoomBesideBudget(bytes, tile.picture.Art()->PackedBytesAhead(bytes), rank);
}

std::optional<PaintedOnce> OnceKeyOf(const DrawList::Wanted& wanted, Vec2 pixels, bool isAllOnce) {
  // A large picture that is no text gets no key unless `isAllOnce`, so it may be painted ahead
  // again after it was let go of. A tile gets none either way.
  const bool isOnce = isAllOnce ? !IsTile(wanted) : IsText(wanted) || SharesPages(wanted, pixels);
  if (!isOnce) return std::nullopt;
  // Fractions of a pixel are dropped, so 120.6 by 40.2 and 120 by 40 share a key.
  return PaintedOnce{wanted.picture.Art(), static_cast<int>(pixels.x), static_cast<int>(pixels.y)};
}

std::vector<MissingPicture> Missing(const std::vector<DrawList::Wanted>& wanted,
                                    const std::vector<PaintedOnce>& paintedOnce, bool isAllOnce) {
  std::vector<MissingPicture> missing;
  for (const DrawList::Wanted& picture : wanted) {
    const std::optional<Vec2> pixels = PixelsAhead(picture);
    // The entry points into `wanted`, which must stay alive and unchanged while the result is
    // used. Two entries that want one raster are both listed, so a caller asks `PixelsAhead` again
    // before painting.
    if (pixels && !IsPaintedOnce(paintedOnce, picture, *pixels, isAllOnce)) missing.push_back({&picture, *pixels});
  }
  // By area: 200 by 50 (10000) goes before 90 by 90 (8100).
  SortByDescending(missing, [](const MissingPicture& entry) { return entry.pixels.x * entry.pixels.y; });
  return missing;
}

bool IsSame(const DrawList::Wanted& picture, const DrawList::Wanted& other) {
  const Artwork& art = *picture.picture.Art();
  if (&art != other.picture.Art() || picture.sizing != other.sizing || picture.tile != other.tile) return false;
  return IsTile(picture) ? art.IsOneTiling(picture.scale, other.scale)
                         : art.MakesOneRaster(picture.scale, other.scale, picture.sizing);
}

}  // namespace qm::ArtAhead
