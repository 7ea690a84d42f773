#include "engine/render/Damage.h"

#include <utility>

#include "engine/render/Atlas.h"
#include "engine/render/Screenshot.h"

namespace qm {
namespace {

using PixelBox = DrawList::PixelBox;
using Area = Damage::Area;

constexpr int kWidth = 720, kHeight = 1280;
constexpr int kTile = Damage::kTileSide;
const Rect kBackdrop{{0, 0}, {kWidth, kHeight}};

/// A backdrop and a small square, in pixels from the top left, with their art handed to the GPU.
const DrawList& Frame(DrawList& list, Vec2 square, Color squareColor = Color::White()) {
  list.Begin(kWidth, kHeight, 1);
  list.AddRect({}, kBackdrop, {.tint = Color::Black()});
  list.AddRect({}, Rect::FromSize(square, {10, 10}), {.tint = squareColor});
  RenderOffscreen(list);
  return list;
}

int Pixels(const std::vector<Area>& areas) {
  int pixels = 0;
  for (const Area& area : areas) pixels += (area.box.right - area.box.left) * (area.box.bottom - area.box.top);
  return pixels;
}

const Area* AreaAt(const std::vector<Area>& areas, Vec2 point) {
  const auto found = std::ranges::find_if(areas, [&](const Area& area) {
    return area.box.left <= point.x && point.x < area.box.right && area.box.top <= point.y && point.y < area.box.bottom;
  });
  return found == areas.end() ? nullptr : &*found;
}

bool Covers(const std::vector<Area>& areas, Vec2 point) { return AreaAt(areas, point) != nullptr; }

TEST(ScreenDamageTest, AFirstFrameIsDrawnWholeAndAnUnchangedOneNotAtAll) {
  Damage damage;
  DrawList list;
  EXPECT_EQ(damage.Update(Frame(list, {100, 100})), std::vector<Area>({{{0, 0, kWidth, kHeight}}}));
  EXPECT_TRUE(damage.Update(Frame(list, {100, 100})).empty());
  damage.Forget();
  EXPECT_EQ(Pixels(damage.Update(Frame(list, {100, 100}))), kWidth * kHeight);
}

TEST(ScreenDamageTest, OnlyTheTilesWhereSomethingChangedAreDrawnAgain) {
  const struct {
    const char* name;
    Vec2 square;
    Color color;
    std::vector<Vec2> changed;
  } kCases[] = {
      {"moved", {400, 900}, Color::White(), {{105, 105}, {405, 905}}},
      {"recoloured", {100, 100}, Color::Clear(), {{105, 105}}},
      {"across a tile's edge",
       {kTile * 3 - 5, 100},
       Color::White(),
       {{105, 105}, {kTile * 3 - 3, 105}, {kTile * 3 + 3, 105}}},
  };
  for (const auto& [name, square, color, changed] : kCases) {
    Damage damage;
    DrawList list;
    damage.Update(Frame(list, {100, 100}));
    const std::vector<Area> areas = damage.Update(Frame(list, square, color));
    for (const Vec2& point : changed) EXPECT_TRUE(Covers(areas, point)) << name;
    EXPECT_LE(Pixels(areas), 4 * kTile * kTile) << name;
    EXPECT_FALSE(Covers(areas, {600, 50})) << name;
  }
}

TEST(ScreenDamageTest, InATileOnlyWhereTheChangeReachesIsDrawnAgain) {
  Damage damage;
  DrawList list;
  damage.Update(Frame(list, {100, 100}));
  EXPECT_EQ(Pixels(damage.Update(Frame(list, {101, 100}))), 11 * 10);
}

TEST(ScreenDamageTest, FreshArtIsDrawnAgainWhereverItsTextureIsUsed) {
  Damage damage;
  DrawList list;
  damage.Update(Frame(list, {100, 100}));
  Frame(list, {100, 100});
  Texture& texture = *list.Batches().front().texture;
  const std::vector<Texture::Patch> uploaded = std::exchange(texture.pendingPatches, {{0, 0, 1, 1, {0}}});
  EXPECT_EQ(Pixels(damage.Update(list)), kWidth * kHeight);
  texture.pendingPatches = uploaded;
}

TEST(ScreenDamageTest, ANewSizeIsDrawnWhole) {
  Damage damage;
  DrawList list;
  damage.Update(Frame(list, {100, 100}));
  list.Begin(kWidth / 2, kHeight / 2, 0.5f);
  EXPECT_EQ(damage.Update(list), std::vector<Area>({{{0, 0, kWidth / 2, kHeight / 2}}}));
}

/// Under a square that moves, the backdrop and a panel that stay are kept, drawn there once, until the panel changes.
TEST(ScreenDamageTest, WhatStaysUnderAChangeIsKeptUntilItChangesToo) {
  constexpr std::size_t kBackdropAndPanel = 4, kBackdropOnly = 2;
  const auto frame = [](DrawList& list, float squareLeft, Color panelColor) -> const DrawList& {
    list.Begin(kWidth, kHeight, 1);
    list.AddRect({}, kBackdrop, {.tint = Color::Black()});
    list.AddRect({}, Rect::FromSize({50, 50}, {300, 300}), {.tint = panelColor});
    list.AddRect({}, Rect::FromSize({squareLeft, 100}, {10, 10}), {.tint = Color::White()});
    list.AddRect({}, Rect::FromSize({600, 1000}, {10, 10}), {.tint = Color::White()});
    RenderOffscreen(list);
    return list;
  };
  const Color kGrey{0.5f, 0.5f, 0.5f, 1};
  const struct {
    const char* name;
    float squareLeft;
    Color panelColor;
    Area wanted;
  } kSteps[] = {
      {"first seen moving", 110, kGrey, {{}, kBackdropAndPanel, true}},
      {"moving on", 120, kGrey, {{}, kBackdropAndPanel, false}},
      {"with the panel recoloured", 130, Color::White(), {{}, kBackdropOnly, true}},
      {"over the panel as it stays", 140, Color::White(), {{}, kBackdropAndPanel, true}},
  };
  Damage damage;
  DrawList list;
  damage.Update(frame(list, 100, kGrey));
  for (const auto& [name, squareLeft, panelColor, wanted] : kSteps) {
    const std::vector<Area> areas = damage.Update(frame(list, squareLeft, panelColor));
    const Area* underSquare = AreaAt(areas, {squareLeft + 5, 105});
    ASSERT_TRUE(underSquare) << name;
    EXPECT_EQ(underSquare->kept, wanted.kept) << name;
    EXPECT_EQ(underSquare->isKeptAnew, wanted.isKeptAnew) << name;
    EXPECT_FALSE(Covers(areas, {605, 1005})) << name;
  }
}

}  // namespace
}  // namespace qm
