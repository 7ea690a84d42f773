#include "engine/render/Atlas.h"

#include <algorithm>
#include <utility>

namespace qm {
namespace {

/// For all textures together. What the frame before drew is kept even beyond it.
constexpr std::size_t kTextureBudget = 48u << 20;
/// Beside the budget, for the large art painted ahead that nothing has drawn yet once it is packed, so that the screens
/// that a tap may open next find their backdrops there. Leaving the scene empties it, before the next scene is loaded.
constexpr std::size_t kPackedAheadRoom = 4u << 20;
/// Art whose packing is not known yet is painted ahead only while the packed room has the room for it at this part of
/// its pixels, which a backdrop packs into with room to spare.
constexpr std::size_t kLeastPacking = 10;
constexpr int kMaxSharedArea = 400 * 400;
constexpr int kMaxSharedHeight = 512;
constexpr int kRowsGrownAtOnce = Atlas::kPageSize / 4;

std::shared_ptr<Texture> MakeTexture(int width, int height) {
  auto texture = std::make_shared<Texture>();
  texture->width = width;
  texture->height = texture->storedHeight = height;
  return texture;
}

std::shared_ptr<Texture> MakePage() {
  auto page = MakeTexture(Atlas::kPageSize, Atlas::kPageSize);
  page->storedHeight = Atlas::kFirstPageRows;
  return page;
}

/// Art painted ahead on a texture of its own lies packed in the room for it until it is drawn; while it is painted, its
/// pixels count against the budget.
bool IsPackedAhead(const Texture& texture) {
  return texture.paintedAheadRank > 0 && texture.pendingPatches.size() == 1 && texture.pendingPatches.front().packed;
}

/// Art painted ahead on a texture of its own that is still being painted, to be packed.
bool IsPackingAhead(const Texture& texture) { return texture.paintedAheadRank > 0 && texture.packedBytesToCome > 0; }

/// What it takes in the room for packed art: once packed, what it took, and while it is painted, what it is counted
/// to take.
std::size_t PackedRoomOf(const Texture& texture) {
  if (IsPackedAhead(texture)) return texture.pendingPatches.front().packed->Bytes();
  return IsPackingAhead(texture) ? texture.packedBytesToCome : 0;
}

std::size_t PackedBytesCounted(std::size_t bytes, std::optional<std::size_t> packedBytes) {
  return packedBytes.value_or(bytes / kLeastPacking);
}

/// What they take against the budget.
std::size_t BytesOf(const std::vector<std::shared_ptr<Texture>>& textures) {
  std::size_t bytes = 0;
  for (const auto& texture : textures) {
    if (!IsPackedAhead(*texture)) bytes += texture->Bytes();
  }
  return bytes;
}

/// Which of two textures that may go goes first: what was not painted ahead, then what was for the screen of the
/// lowest rank, which was expected before the others; of those alike, the one that has gone unused for longer.
bool GoesBefore(const Texture& texture, const Texture& other) {
  return std::pair(texture.paintedAheadRank, texture.lastUsedFrame) <
         std::pair(other.paintedAheadRank, other.lastUsedFrame);
}

/// Of the textures last used before `keptFrom`, the one that goes first; with `unheldOnly`, of those that no open
/// screen holds.
std::shared_ptr<Texture>* Stalest(std::vector<std::shared_ptr<Texture>>& textures, std::uint64_t keptFrom,
                                  bool unheldOnly) {
  std::shared_ptr<Texture>* stalest = nullptr;
  for (std::shared_ptr<Texture>& texture : textures) {
    if (texture->lastUsedFrame >= keptFrom || (unheldOnly && !texture->heldBy.empty())) continue;
    if (IsPackedAhead(*texture)) continue;
    if (!stalest || GoesBefore(*texture, **stalest)) stalest = &texture;
  }
  return stalest;
}

void Hold(Texture& texture, Atlas::ScreenId screen) {
  if (screen == Atlas::kNoScreen || (!texture.heldBy.empty() && texture.heldBy.back() == screen)) return;
  std::erase(texture.heldBy, screen);
  texture.heldBy.push_back(screen);
}

}  // namespace

Atlas& Atlas::Shared() {
  static Atlas atlas;
  return atlas;
}

bool Atlas::GoesAlone(int width, int height) {
  return width * height > kMaxSharedArea || width > kPageSize || height > kMaxSharedHeight;
}

bool Atlas::FitsOnAPage(int width, int height) {
  return !pages.empty() && SpotOn(pages.back(), width, height, pages.back()->storedHeight).skyline;
}

Raster Atlas::Reserve(int width, int height, Place& place) {
  if (GoesAlone(width, height)) return ReserveAlone(width, height, place);
  const Spot spot = SpotFor(width, height);
  place = {spot.skyline->page, spot.x, spot.y, width, height, std::make_shared<InkOutline>()};
  Take(spot, width, height);
  return RasterAt(place);
}

Raster Atlas::ReserveAlone(int width, int height, Place& place) {
  place = {singles.emplace_back(MakeTexture(width, height)), 0, 0, width, height, std::make_shared<InkOutline>()};
  place.texture->holdsOneRaster = true;
  return RasterAt(place);
}

Raster Atlas::RasterAt(const Place& place) {
  Raster raster;
  raster.texture = place.texture;
  raster.outline = place.outline;
  const Vec2 textureSize(place.texture->width, place.texture->height);
  raster.uv = Rect::FromSize(Vec2(place.x + 1, place.y + 1) / textureSize,
                             Vec2(place.width - 2, place.height - 2) / textureSize);
  return raster;
}

bool Atlas::Place::TakesWholeTexture() const { return width == texture->width && height == texture->height; }

void Atlas::Fill(const Place& place, Painted painted) {
  Texture& texture = *place.texture;
  if (texture.isEvicted) return;
  if (place.TakesWholeTexture()) texture.opaqueInsets = painted.opaqueInsets;
  if (painted.outline) *place.outline = *painted.outline;
  const bool isPacked = painted.packed != nullptr;
  texture.packedBytesToCome = 0;
  if (isPacked) texture.packedBytes = painted.packed->Bytes();
  texture.pendingPatches.push_back(
      {place.x, place.y, place.width, place.height, std::move(painted.pixels), std::move(painted.packed)});
  if (isPacked) Shared().KeepPackedAheadWithinRoom();
}

void Atlas::PlaceNear(const std::shared_ptr<Texture>& texture) { nearby = texture.get(); }

Atlas::Spot Atlas::SpotFor(int width, int height) {
  // Beside what was drawn just before, so that what is drawn one after the other shares a texture and a draw call;
  // else on the newest page.
  const auto near = std::ranges::find(pages, nearby, &std::shared_ptr<Texture>::get);
  if (near != pages.end() && near != pages.end() - 1) {
    if (const Spot spot = SpotOn(*near, width, height, (*near)->storedHeight); spot.skyline) return spot;
  }
  if (!pages.empty()) {
    if (const Spot spot = SpotOnGrowing(pages.back(), width, height); spot.skyline) return spot;
  }
  pages.push_back(MakePage());
  return SpotOnGrowing(pages.back(), width, height);
}

/// The rows grow by as many quarters of the page as the raster needs, so that the art lies where it would on a page
/// that kept all its rows from the start. Each growth copies what the page held into a texture of the new size, both
/// held at once for a moment, so a page grows in quarters rather than all the way at once, nor by a row at a time.
Atlas::Spot Atlas::SpotOnGrowing(const std::shared_ptr<Texture>& page, int width, int height) {
  const Spot spot = SpotOn(page, width, height, page->height);
  const int bottom = spot.y + height;
  if (spot.skyline && page->storedHeight < bottom) {
    page->storedHeight = std::min((bottom + kRowsGrownAtOnce - 1) / kRowsGrownAtOnce * kRowsGrownAtOnce, page->height);
  }
  return spot;
}

/// Rasters of many heights lie side by side, each as high as what lies under it lets it, so that a page takes only a
/// little more rows than its art.
Atlas::Spot Atlas::SpotOn(const std::shared_ptr<Texture>& page, int width, int height, int rows) {
  Skyline& skyline = SkylineOf(page);
  Spot best;
  int bestBottom = rows + 1;
  std::int64_t bestRoomUnder = 0;
  const std::vector<Span>& spans = skyline.spans;
  for (auto first = spans.begin(); first != spans.end() && first->x + width <= kPageSize; ++first) {
    int top = 0;
    auto last = first;
    for (; last != spans.end() && last->x < first->x + width; ++last) top = std::max(top, last->y);
    const int bottom = top + height;
    if (bottom > bestBottom) continue;
    std::int64_t roomUnder = 0;
    for (auto span = first; span != last; ++span) {
      roomUnder +=
          static_cast<std::int64_t>(top - span->y) * (std::min(span->x + span->width, first->x + width) - span->x);
    }
    if (bottom < bestBottom || roomUnder < bestRoomUnder) {
      best = {&skyline, first->x, top};
      bestBottom = bottom;
      bestRoomUnder = roomUnder;
    }
  }
  return best;
}

Atlas::Skyline& Atlas::SkylineOf(const std::shared_ptr<Texture>& page) {
  const auto skyline = std::ranges::find(skylines, page, &Skyline::page);
  if (skyline != skylines.end()) return *skyline;
  return skylines.emplace_back(Skyline{page, {Span{0, 0, kPageSize}}});
}

/// The raster's bottom becomes the top of the columns it takes.
void Atlas::Take(const Spot& spot, int width, int height) {
  std::vector<Span>& spans = spot.skyline->spans;
  const int end = spot.x + width;
  auto first = std::ranges::find(spans, spot.x, &Span::x);
  auto last = first;
  while (last != spans.end() && last->x + last->width <= end) ++last;
  // What the raster leaves of the span that it ends in.
  if (last != spans.end() && last->x < end) {
    last->width -= end - last->x;
    last->x = end;
  }
  first = spans.erase(first, last);
  first = spans.insert(first, Span{spot.x, spot.y + height, width});
  // Beside one as high, a span joins it.
  if (first != spans.begin() && std::prev(first)->y == first->y) {
    std::prev(first)->width += first->width;
    first = std::prev(spans.erase(first));
  }
  if (std::next(first) != spans.end() && std::next(first)->y == first->y) {
    first->width += std::next(first)->width;
    spans.erase(std::next(first));
  }
}

void Atlas::CloseScreen(ScreenId screen) {
  for (auto* textures : {&pages, &singles}) {
    for (const std::shared_ptr<Texture>& texture : *textures) std::erase(texture->heldBy, screen);
  }
}

void Atlas::LeaveScene(ScreenId scene) {
  bool isAnyEvicted = false;
  for (auto* textures : {&pages, &singles}) {
    const bool isPage = textures == &pages;
    for (auto texture = textures->begin(); texture != textures->end();) {
      const bool isDrawnByScene = std::erase((*texture)->heldBy, scene) > 0;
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
  texture.paintedAheadRank = 0;
  if (texture.lastUsedFrame != frame) {
    texture.usedFrameBefore = std::exchange(texture.lastUsedFrame, frame);
    texture.drawnPixels = 0;
  }
  if (std::exchange(raster.drawnFrame, frame) == frame) return;
  const Vec2 pixels = raster.uv.Size() * Vec2(texture.width, texture.height);
  texture.drawnPixels += static_cast<std::size_t>(pixels.x * pixels.y);
}

void Atlas::PaintAhead(const Raster& raster, std::uint64_t rank, std::optional<std::size_t> packedBytes) {
  Texture& texture = *raster.texture;
  texture.lastUsedFrame = std::max(texture.lastUsedFrame, frame);
  const bool isAlone = std::ranges::find(singles, raster.texture) != singles.end();
  texture.paintedAheadRank = isAlone ? rank : 0;
  if (isAlone) texture.packedBytesToCome = PackedBytesCounted(texture.Bytes(), packedBytes);
}

void Atlas::RankAhead(const Raster& raster, std::uint64_t rank) {
  Texture& texture = *raster.texture;
  if (texture.paintedAheadRank > 0) texture.paintedAheadRank = std::max(texture.paintedAheadRank, rank);
}

void Atlas::LetGoOfAhead(const Raster& raster) {
  const auto single = std::ranges::find(singles, raster.texture);
  if (single != singles.end() && (*single)->paintedAheadRank > 0) Evict(singles, single);
}

void Atlas::Undraw(Texture& texture) const {
  if (texture.lastUsedFrame != frame) return;
  texture.lastUsedFrame = texture.usedFrameBefore;
  texture.drawnPixels = 0;
}

void Atlas::NextFrame() {
  ++frame;
  EvictStalestUntilWithinBudget(frame - 1);
  if (IsOverBudget()) EvictSparsestPage();
}

/// One page a frame at most, so that painting what it held again costs little. The newest page, which new art fills,
/// is left alone.
void Atlas::EvictSparsestPage() {
  if (pages.size() < 2) return;
  const auto sparsest = std::ranges::min_element(pages.begin(), pages.end() - 1, {}, &Texture::drawnPixels);
  if ((*sparsest)->drawnPixels * 2 < (*sparsest)->Bytes() / sizeof(std::uint32_t)) Evict(pages, sparsest);
}

void Atlas::EvictUndrawn(std::size_t pixelBytesToCome) {
  while (Bytes() + pixelBytesToCome > kTextureBudget && EvictStalest(frame, true)) {
  }
  EvictStalestUntilWithinBudget(frame);
}

void Atlas::EvictStalestUntilWithinBudget(std::uint64_t keptFrom) {
  while (IsOverBudget() && EvictStalest(keptFrom)) {
  }
}

bool Atlas::IsOverBudget() const { return Bytes() > kTextureBudget; }

bool Atlas::MakeRoomAhead(std::size_t bytes, std::optional<std::size_t> packedBytes, std::size_t pixelBytesToCome,
                          std::uint64_t rank) {
  if (!MakePackedRoom(PackedBytesCounted(bytes, packedBytes), rank)) return false;
  while (Bytes() + pixelBytesToCome + bytes > kTextureBudget) {
    std::shared_ptr<Texture>* first = nullptr;
    std::vector<std::shared_ptr<Texture>>* firstIn = nullptr;
    for (auto* textures : {&pages, &singles}) {
      for (std::shared_ptr<Texture>& texture : *textures) {
        const bool mayGo = texture->heldBy.empty() && texture->paintedAheadRank < rank && texture->lastUsedFrame > 0 &&
                           texture->lastUsedFrame + 1 < frame && !IsPackedAhead(*texture);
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
  return EvictStalest(keptFrom, true) || EvictStalest(keptFrom, false);
}

bool Atlas::EvictStalest(std::uint64_t keptFrom, bool unheldOnly) {
  std::shared_ptr<Texture>* page = Stalest(pages, keptFrom, unheldOnly);
  std::shared_ptr<Texture>* single = Stalest(singles, keptFrom, unheldOnly);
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

std::size_t Atlas::Bytes() const { return BytesOf(pages) + BytesOf(singles); }

std::size_t Atlas::PackedAheadBytes() const {
  std::size_t bytes = 0;
  for (const auto& texture : singles) {
    if (IsPackedAhead(*texture)) bytes += texture->pendingPatches.front().packed->Bytes();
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
