#include "engine/render/Atlas.h"

#include <algorithm>
#include <utility>

namespace qm {
namespace {

/// For all textures together. What the frame before drew is kept even beyond it.
constexpr std::size_t kTextureBudget = 48u << 20;
/// Beside the budget, for the art of a scene that keeps it: a battle's map and effects at 1080 x 1920 take 60 to 70 MB,
/// and the window's peak, set by the screens' art before a battle, leaves about this much beside the budget.
constexpr std::size_t kSceneRoom = 12u << 20;
/// Beside the budget, for the large art painted ahead that nothing has drawn yet once it is packed, so that the screens
/// that a tap may open next find their backdrops there: what the lobby's screens paint ahead in the window at 1080 x
/// 1920 packs into about 7 MB. Leaving the scene empties it, before the next scene is loaded.
constexpr std::size_t kPackedAheadRoom = 8u << 20;
/// Beside the budget, for the pixels of the art painted ahead to be packed while they are painted: a backdrop of the
/// full window at 1080 x 1920 with its border. The screen on show, as the lobby, may draw about all that the budget
/// holds, so that otherwise the backdrops of the screens that it opens find no room there; packed, each leaves this
/// room to the next. What the textures that the frames draw take over the budget, as a screen's first frames over the
/// lobby do, takes this room first, so that such art waits to be painted until the textures are within it again: the
/// window's memory is at its highest in those frames.
constexpr std::size_t kPaintingAheadRoom = 9u << 20;
/// Art whose packing is not known yet is painted ahead only while the packed room has the room for it at this part of
/// its pixels, which a backdrop packs into with room to spare.
constexpr std::size_t kLeastPacking = 10;

/// Art painted ahead on a texture of its own lies packed in the room for it until it is drawn; while it is painted, its
/// pixels count against the budget.
bool IsPackedAhead(const Texture& texture) {
  return texture.paintedAheadRank > 0 && texture.pendingPatches.size() == 1 && texture.pendingPatches.front().packed;
}

/// Art painted ahead on a texture of its own that is still being painted, to be packed.
bool IsPackingAhead(const Texture& texture) { return texture.paintedAheadRank > 0 && texture.packedBytesToCome > 0; }

/// Such art whose pixels lie beside the budget while it is painted.
bool IsPaintedBesideBudget(const Texture& texture) { return texture.isPaintedBesideBudget && IsPackingAhead(texture); }

/// What it takes in the room for packed art: once packed, what it took, and while it is painted, what it is counted
/// to take.
std::size_t PackedRoomOf(const Texture& texture) {
  if (IsPackedAhead(texture)) return texture.pendingPatches.front().packed->Bytes();
  return IsPackingAhead(texture) ? texture.packedBytesToCome : 0;
}

std::size_t PackedBytesCounted(std::size_t bytes, std::optional<std::size_t> packedBytes) {
  return packedBytes.value_or(bytes / kLeastPacking);
}

/// Art that takes nothing from the budget, so that letting it go brings the textures no nearer to it.
bool LiesBesideBudget(const Texture& texture) { return IsPackedAhead(texture) || IsPaintedBesideBudget(texture); }

/// What they take against the budget.
std::size_t BytesOf(const std::vector<std::shared_ptr<Texture>>& textures) {
  std::size_t bytes = 0;
  for (const auto& texture : textures) {
    if (!LiesBesideBudget(*texture)) bytes += texture->Bytes();
  }
  return bytes;
}

/// Which of two textures that may go goes first: what was not painted ahead, then what was for the screen of the
/// lowest rank, which was expected before the others; of those alike, the one that has gone unused for longer.
bool GoesBefore(const Texture& texture, const Texture& other) {
  return std::pair(texture.paintedAheadRank, texture.lastUsedFrame) <
         std::pair(other.paintedAheadRank, other.lastUsedFrame);
}

bool IsHeldBy(const Texture& texture, Atlas::ScreenId screen) {
  return std::find(texture.heldBy.begin(), texture.heldBy.end(), screen) != texture.heldBy.end();
}

void Hold(Texture& texture, Atlas::ScreenId screen) {
  if (screen == Atlas::kNoScreen || (!texture.heldBy.empty() && texture.heldBy.back() == screen)) return;
  std::erase(texture.heldBy, screen);
  texture.heldBy.push_back(screen);
}

/// The page counts the raster painted ahead on it among what it keeps, at that rank.
void KeepAhead(const Raster& raster, std::uint64_t rank) {
  Texture& page = *raster.texture;
  if (raster.use->aheadRank == 0) {
    page.aheadPixels += raster.Pixels();
    page.keptAhead.push_back({raster.use, raster.Pixels()});
  }
  raster.use->aheadRank = std::max(raster.use->aheadRank, rank);
  page.paintedAheadRank = std::max(page.paintedAheadRank, rank);
}

/// The page keeps the raster painted ahead on it no longer, as it is drawn or no screen wants it.
void KeepAheadNoLonger(const Raster& raster) {
  if (std::exchange(raster.use->aheadRank, 0) == 0) return;
  Texture& page = *raster.texture;
  page.aheadPixels -= std::min(page.aheadPixels, raster.Pixels());
  if (page.aheadPixels == 0) page.paintedAheadRank = 0;
}

/// The page counts again what it keeps of what was painted ahead on it, and at what rank: what goes undrawn with its
/// last copy, as a text let go of for the bound on those held or the art of a picture that nothing shows any longer,
/// goes, and so does the rank of art that was drawn or let go of since.
void KeepOnlyHeldAhead(Texture& page) {
  page.aheadPixels = 0;
  page.paintedAheadRank = 0;
  std::erase_if(page.keptAhead, [&](const Texture::KeptAhead& kept) {
    const std::shared_ptr<RasterUse> use = kept.use.lock();
    if (!use || use->aheadRank == 0) return true;
    page.aheadPixels += kept.pixels;
    page.paintedAheadRank = std::max(page.paintedAheadRank, use->aheadRank);
    return false;
  });
}

/// What letting the page go would have the frames to come paint again: what the frame before drew on it, and what was
/// painted ahead on it for the screens still expected.
std::size_t PixelsKeptBy(const Texture& page, std::uint64_t frameBefore) {
  return (page.drawnPixelsFrame == frameBefore ? page.drawnPixels : 0) + page.aheadPixels;
}

}  // namespace

void Atlas::CloseScreen(ScreenId screen) {
  for (auto* textures : {&pages, &singles}) {
    for (const std::shared_ptr<Texture>& texture : *textures) std::erase(texture->heldBy, screen);
  }
}

void Atlas::CloseScene(ScreenId closed) {
  keepsSceneArt = false;
  if (closed == scene) scene = kNoScreen;
  CloseScreen(closed);
}

void Atlas::LeaveScene(ScreenId left) {
  keepsSceneArt = false;
  bool isAnyEvicted = false;
  for (auto* textures : {&pages, &singles}) {
    const bool isPage = textures == &pages;
    for (auto texture = textures->begin(); texture != textures->end();) {
      const bool isDrawnByScene = std::erase((*texture)->heldBy, left) > 0;
      if ((*texture)->heldBy.empty() || (isPage && isDrawnByScene)) {
        texture = Evict(*textures, texture);
        isAnyEvicted = true;
      } else {
        ++texture;
      }
    }
  }
  if (isAnyEvicted && letGoOfEvicted) letGoOfEvicted();
}

void Atlas::Draw(const Raster& raster, ScreenId screen) {
  Texture& texture = *raster.texture;
  Hold(texture, screen);
  if (texture.holdsOneRaster) texture.paintedAheadRank = 0;
  if (texture.lastUsedFrame != frame) texture.usedFrameBefore = std::exchange(texture.lastUsedFrame, frame);
  if (std::exchange(texture.drawnPixelsFrame, frame) != frame) texture.drawnPixels = 0;
  if (std::exchange(raster.use->drawnFrame, frame) == frame) return;
  texture.drawnPixels += raster.Pixels();
  KeepAheadNoLonger(raster);
}

void Atlas::PaintAhead(const Raster& raster, std::uint64_t rank, std::optional<std::size_t> packedBytes) {
  Texture& texture = *raster.texture;
  texture.lastUsedFrame = std::max(texture.lastUsedFrame, frame);
  const bool isAlone = std::find(singles.begin(), singles.end(), raster.texture) != singles.end();
  if (!isAlone) {
    if (!texture.holdsOneRaster) KeepAhead(raster, rank);
    return;
  }
  texture.paintedAheadRank = rank;
  texture.packedBytesToCome = PackedBytesCounted(texture.Bytes(), packedBytes);
  // Counted beside the budget while its room is looked for, so that it does not take the budget from itself.
  texture.isPaintedBesideBudget = true;
  texture.isPaintedBesideBudget = HasRoomToPaintBesideBudget(0);
}

void Atlas::RankAhead(const Raster& raster, std::uint64_t rank) {
  Texture& texture = *raster.texture;
  if (!texture.holdsOneRaster) {
    if (raster.use->aheadRank > 0) KeepAhead(raster, rank);
    return;
  }
  if (texture.paintedAheadRank > 0) texture.paintedAheadRank = std::max(texture.paintedAheadRank, rank);
}

void Atlas::LetGoOfAhead(const Raster& raster) {
  if (!raster.texture->holdsOneRaster) return KeepAheadNoLonger(raster);
  const auto single = std::find(singles.begin(), singles.end(), raster.texture);
  if (single != singles.end() && (*single)->paintedAheadRank > 0) Evict(singles, single);
}

void Atlas::Undraw(Texture& texture) const {
  if (texture.lastUsedFrame != frame) return;
  texture.lastUsedFrame = texture.usedFrameBefore;
  texture.drawnPixels = 0;
}

void Atlas::NextFrame() {
  ++frame;
  for (const std::shared_ptr<Texture>& page : pages) KeepOnlyHeldAhead(*page);
  EvictStalestUntilWithinBudget(frame - 1);
  if (IsOverBudget()) EvictSparsestPage();
}

/// One page a frame at most, so that painting what it held again costs little. The newest page, which new art fills,
/// is left alone.
void Atlas::EvictSparsestPage() {
  if (pages.size() < 2) return;
  const std::uint64_t frameBefore = frame - 1;
  const auto sparsest = std::ranges::min_element(pages.begin(), pages.end() - 1, {},
                                                 [&](const auto& page) { return PixelsKeptBy(*page, frameBefore); });
  if (PixelsKeptBy(**sparsest, frameBefore) * 2 < (*sparsest)->Bytes() / sizeof(std::uint32_t)) Evict(pages, sparsest);
}

void Atlas::EvictUndrawn(std::size_t pixelBytesToCome) {
  while (Bytes() + pixelBytesToCome > kTextureBudget && EvictStalest(frame, Holders::kNone)) {
  }
  EvictStalestUntilWithinBudget(frame);
}

/// Over the budget, what the scene keeps goes only beyond its room, as `EvictStalest` tells.
void Atlas::EvictStalestUntilWithinBudget(std::uint64_t keptFrom) {
  while (Bytes() > kTextureBudget && EvictStalest(keptFrom)) {
  }
}

bool Atlas::IsOverBudget() const { return Bytes() > Budget(); }

bool Atlas::HasRoomToPaintBesideBudget(std::size_t bytes) const {
  const std::size_t textures = Bytes();
  const std::size_t overBudget = textures > Budget() ? textures - Budget() : 0;
  return BytesPaintedBesideBudget() + overBudget + bytes <= kPaintingAheadRoom;
}

std::size_t Atlas::Budget() const { return keepsSceneArt ? kTextureBudget + kSceneRoom : kTextureBudget; }

void Atlas::KeepRoomOnNewestPage(std::size_t pixelBytesToCome) {
  if (!pages.empty() && ArtRowsOf(pages.back()) + kRowsKeptFree > pages.back()->storedHeight) {
    GrowAhead(*pages.back(), pixelBytesToCome);
  }
}

bool Atlas::GrowAhead(Texture& page, std::size_t pixelBytesToCome) {
  const int grownRows = GrownRowsOf(page);
  const std::size_t grownBytes = sizeof(std::uint32_t) * page.width * (grownRows - page.storedHeight);
  if (grownRows == page.storedHeight || !EvictUnheldUntilRoomFor(pixelBytesToCome + grownBytes, 1, &page)) {
    return false;
  }
  page.storedHeight = grownRows;
  return true;
}

bool Atlas::MakeRoomAhead(std::size_t bytes, std::optional<std::size_t> packedBytes, std::size_t pixelBytesToCome,
                          std::uint64_t rank) {
  if (!MakePackedRoom(PackedBytesCounted(bytes, packedBytes), rank)) return false;
  return HasRoomToPaintBesideBudget(bytes) || EvictUnheldUntilRoomFor(pixelBytesToCome + bytes, rank);
}

bool Atlas::MakeRoomBesideBudget(std::size_t bytes, std::optional<std::size_t> packedBytes, std::uint64_t rank) {
  return HasRoomToPaintBesideBudget(bytes) && MakePackedRoom(PackedBytesCounted(bytes, packedBytes), rank);
}

bool Atlas::EvictUnheldUntilRoomFor(std::size_t bytes, std::uint64_t rank, const Texture* stays) {
  while (Bytes() + bytes > kTextureBudget) {
    std::shared_ptr<Texture>* first = nullptr;
    std::vector<std::shared_ptr<Texture>>* firstIn = nullptr;
    for (auto* textures : {&pages, &singles}) {
      for (std::shared_ptr<Texture>& texture : *textures) {
        const bool mayGo = texture->heldBy.empty() && texture->paintedAheadRank < rank && texture->lastUsedFrame > 0 &&
                           texture->lastUsedFrame + 1 < frame && !LiesBesideBudget(*texture) && texture.get() != stays;
        if (mayGo && (!first || GoesBefore(*texture, **first))) {
          first = &texture;
          firstIn = textures;
        }
      }
    }
    if (!first) return false;
    Evict(*firstIn, firstIn->begin() + (first - firstIn->data()));
  }
  return true;
}

/// Art that would not fit even once all that was packed for lower ranks had gone lets none of that go, so that a
/// picture too large for the room does not take it from others each time it is looked for again.
bool Atlas::MakePackedRoom(std::size_t packedBytes, std::uint64_t rank) {
  std::size_t taken = 0, mayGo = 0;
  for (const auto& texture : singles) {
    taken += PackedRoomOf(*texture);
    if (IsPackedAhead(*texture) && texture->paintedAheadRank < rank) mayGo += PackedRoomOf(*texture);
  }
  if (taken - mayGo + packedBytes > kPackedAheadRoom) return false;
  while (taken + packedBytes > kPackedAheadRoom) {
    const auto first = FirstPackedAhead();
    taken -= PackedRoomOf(**first);
    Evict(singles, first);
  }
  return true;
}

bool Atlas::EvictStalest(std::uint64_t keptFrom) {
  if (EvictStalest(keptFrom, Holders::kNone)) return true;
  if (!keepsSceneArt) return EvictStalest(keptFrom, Holders::kAny);
  return (Bytes() > kTextureBudget && EvictStalest(keptFrom, Holders::kScreensOnly)) ||
         (Bytes() > Budget() && EvictStalest(keptFrom, Holders::kAny));
}

bool Atlas::EvictStalest(std::uint64_t keptFrom, Holders mayGo) {
  std::shared_ptr<Texture>* page = Stalest(pages, keptFrom, mayGo);
  std::shared_ptr<Texture>* single = Stalest(singles, keptFrom, mayGo);
  if (!page && !single) return false;
  const bool isPage = page && (!single || !GoesBefore(**single, **page));
  std::vector<std::shared_ptr<Texture>>& textures = isPage ? pages : singles;
  Evict(textures, textures.begin() + ((isPage ? page : single) - textures.data()));
  return true;
}

std::vector<std::shared_ptr<Texture>>::iterator Atlas::Evict(std::vector<std::shared_ptr<Texture>>& textures,
                                                             std::vector<std::shared_ptr<Texture>>::iterator texture) {
  (*texture)->isEvicted = true;
  (*texture)->pendingPatches.clear();
  std::erase_if(skylines, [](const Skyline& skyline) { return skyline.page->isEvicted; });
  return textures.erase(texture);
}

std::shared_ptr<Texture>* Atlas::Stalest(std::vector<std::shared_ptr<Texture>>& textures, std::uint64_t keptFrom,
                                         Holders mayGo) const {
  std::shared_ptr<Texture>* stalest = nullptr;
  for (std::shared_ptr<Texture>& texture : textures) {
    if (texture->lastUsedFrame >= keptFrom) continue;
    if (mayGo == Holders::kNone && !texture->heldBy.empty()) continue;
    if (mayGo == Holders::kScreensOnly && IsHeldBy(*texture, scene)) continue;
    if (LiesBesideBudget(*texture)) continue;
    if (!stalest || GoesBefore(*texture, **stalest)) stalest = &texture;
  }
  return stalest;
}

std::size_t Atlas::Bytes() const { return BytesOf(pages) + BytesOf(singles); }

std::size_t Atlas::PackedAheadBytes() const {
  std::size_t bytes = 0;
  for (const auto& texture : singles) {
    if (IsPackedAhead(*texture)) bytes += texture->pendingPatches.front().packed->Bytes();
  }
  return bytes;
}

std::size_t Atlas::BytesPaintedBesideBudget() const {
  std::size_t bytes = 0;
  for (const auto& texture : singles) {
    if (IsPaintedBesideBudget(*texture)) bytes += texture->Bytes();
  }
  return bytes;
}

std::vector<std::shared_ptr<Texture>>::iterator Atlas::FirstPackedAhead() {
  auto first = singles.end();
  for (auto texture = singles.begin(); texture != singles.end(); ++texture) {
    if (IsPackedAhead(**texture) && (first == singles.end() || GoesBefore(**texture, **first))) first = texture;
  }
  return first;
}

void Atlas::KeepPackedAheadWithinRoom() {
  while (PackedAheadBytes() > kPackedAheadRoom) Evict(singles, FirstPackedAhead());
}

}  // namespace qm
