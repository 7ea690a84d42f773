#include "engine/render/Atlas.h"

#include <algorithm>
#include <memory>

namespace qm {
namespace {

constexpr int kMaxSharedArea = 400 * 400;
constexpr int kMaxSharedHeight = 512;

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

}  // namespace

Atlas& Atlas::Shared() {
  static Atlas atlas;
  return atlas;
}

bool Atlas::GoesAlone(int width, int height) {
  return width * height > kMaxSharedArea || width > kPageSize || height > kMaxSharedHeight;
}

bool Atlas::MakeRoomOnAPage(int width, int height) {
  if (pages.empty()) return false;
  const std::shared_ptr<Texture> page = pages.back();
  if (SpotOn(page, width, height, page->storedHeight - kRowsKeptFree).skyline) return true;
  return SpotOn(page, width, height, GrownRowsOf(*page) - kRowsKeptFree).skyline && GrowAhead(*page, 0);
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
  raster.use = std::make_shared<RasterUse>();
  const Vec2 textureSize(place.texture->width, place.texture->height);
  raster.uv = Rect::FromSize(Vec2(place.x + 1, place.y + 1) / textureSize,
                             Vec2(place.width - 2, place.height - 2) / textureSize);
  return raster;
}

std::size_t Raster::Pixels() const {
  const Vec2 pixels = uv.Size() * Vec2(texture->width, texture->height);
  return static_cast<std::size_t>(pixels.x * pixels.y);
}

bool Atlas::Place::TakesWholeTexture() const { return width == texture->width && height == texture->height; }

void Atlas::PlaceNear(const std::shared_ptr<Texture>& texture) { nearby = texture.get(); }

Atlas::Spot Atlas::SpotFor(int width, int height) {
  // Beside what was drawn just before, so that what is drawn one after the other shares a texture and a draw call;
  // else on the newest page.
  const auto near = std::find_if(pages.begin(), pages.end(),
                                 [&](const std::shared_ptr<Texture>& page) { return page.get() == nearby; });
  if (near != pages.end() && near != pages.end() - 1) {
    if (const Spot spot = SpotOn(*near, width, height, (*near)->storedHeight); spot.skyline) return spot;
  }
  if (!pages.empty()) {
    if (const Spot spot = SpotOnGrowing(pages.back(), width, height); spot.skyline) return spot;
  }
  pages.push_back(MakePage());
  return SpotOnGrowing(pages.back(), width, height);
}

int Atlas::GrownRowsOf(const Texture& page) { return std::min(page.storedHeight + kRowsGrownAtOnce, page.height); }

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

void Atlas::LetGoOfHidden(const Texture& texture) {
  const auto single = std::ranges::find_if(singles, [&](const auto& held) { return held.get() == &texture; });
  if (single != singles.end()) Evict(singles, single);
}

void Atlas::LetGoOfAll() {
  while (!pages.empty()) Evict(pages, pages.begin());
  while (!singles.empty()) Evict(singles, singles.begin());
}

}  // namespace qm
