#include "engine/render/Damage.h"

#include <cmath>
#include <utility>

#include "engine/render/Atlas.h"
#include "engine/render/Screenshot.h"

namespace qm {
namespace {

using PixelBox = DrawList::PixelBox;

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

int Pixels(const std::vector<PixelBox>& areas) {
  int pixels = 0;
  for (const PixelBox& area : areas) pixels += (area.right - area.left) * (area.bottom - area.top);
  return pixels;
}

bool Covers(const std::vector<PixelBox>& areas, Vec2 point) {
  return std::ranges::any_of(areas, [&](const PixelBox& area) {
    return area.left <= point.x && point.x < area.right && area.top <= point.y && point.y < area.bottom;
  });
}

TEST(ScreenDamageTest, AFirstFrameIsDrawnWholeAndAnUnchangedOneNotAtAll) {
  Damage damage;
  DrawList list;
  EXPECT_EQ(damage.Update(Frame(list, {100, 100})), std::vector<PixelBox>({{0, 0, kWidth, kHeight}}));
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
    const std::vector<PixelBox> areas = damage.Update(Frame(list, square, color));
    for (const Vec2& point : changed) EXPECT_TRUE(Covers(areas, point)) << name;
    EXPECT_LE(Pixels(areas), 4 * kTile * kTile) << name;
    EXPECT_FALSE(Covers(areas, {600, 50})) << name;
  }
}

TEST(ScreenDamageTest, ATurnedBarIsDrawnAgainOnlyInTheTilesThatItCrosses) {
  // From (100, 100) to (400, 400), 4 pixels thick: its bounds hold about 90 tiles, of which it crosses about 30.
  const auto frame = [](DrawList& list, Color color) -> const DrawList& {
    list.Begin(kWidth, kHeight, 1);
    list.AddRect({}, kBackdrop, {.tint = Color::Black()});
    list.AddRect(Transform2D::FromPose({250, 250}, 45), Rect::FromCenter({0, 0}, {424, 4}), {.tint = color});
    RenderOffscreen(list);
    return list;
  };
  Damage damage;
  DrawList list;
  damage.Update(frame(list, Color::White()));
  const std::vector<PixelBox> areas = damage.Update(frame(list, Color{1, 0, 0, 1}));
  for (const float along : {110.f, 250.f, 390.f}) EXPECT_TRUE(Covers(areas, {along, along})) << along;
  EXPECT_FALSE(Covers(areas, {380, 120}));
  EXPECT_FALSE(Covers(areas, {120, 380}));
  EXPECT_LT(Pixels(areas), 40 * kTile * kTile);
}

TEST(ScreenDamageTest, InATileOnlyWhereTheChangeReachesIsDrawnAgain) {
  Damage damage;
  DrawList list;
  damage.Update(Frame(list, {100, 100}));
  EXPECT_EQ(Pixels(damage.Update(Frame(list, {101, 100}))), 11 * 10);
}

TEST(ScreenDamageTest, FreshArtIsDrawnAgainWhereverATriangleDrawsFromItsTexels) {
  // Both rectangles draw from the same texels of a shared page: art painted onto them, or just beside them where
  // filtering still reaches, changes all that they show; art painted elsewhere on the page changes nothing that they
  // show.
  DrawList list;
  Frame(list, {100, 100});
  const Texture& page = *list.Batches().front().texture;
  Rect drawnFrom = Rect::FromSize(list.Vertices().front().uv, {0, 0});
  for (const DrawList::Vertex& vertex : list.Vertices()) drawnFrom = drawnFrom.Union(Rect::FromSize(vertex.uv, {0, 0}));
  const Vec2 pageSize(page.width, page.height);
  const int left = static_cast<int>(drawnFrom.min.x * pageSize.x), top = static_cast<int>(drawnFrom.min.y * pageSize.y);
  const int pastRight = static_cast<int>(std::ceil(drawnFrom.max.x * pageSize.x));
  const int farX = left < page.width / 2 ? page.width - 8 : 0, farY = top < page.height / 2 ? page.height - 8 : 0;
  const struct {
    const char* name;
    Texture::Patch patch;
    int redrawn;
  } kCases[] = {
      {"over its texels", {left, top, 1, 1, {0}}, kWidth * kHeight},
      {"just beside them", {pastRight, top, 1, 1, {0}}, kWidth * kHeight},
      {"elsewhere on the page", {farX, farY, 8, 8, std::vector<std::uint32_t>(64)}, 0},
  };
  for (const auto& [name, patch, redrawn] : kCases) {
    Damage damage;
    damage.Update(Frame(list, {100, 100}));
    Frame(list, {100, 100});
    Texture& texture = *list.Batches().front().texture;
    const std::vector<Texture::Patch> uploaded = std::exchange(texture.pendingPatches, {patch});
    EXPECT_EQ(Pixels(damage.Update(list)), redrawn) << name;
    texture.pendingPatches = uploaded;
  }
}

TEST(ScreenDamageTest, WhereAllThatTheLastFrameDrewStaysUnderNewLayersOnlyTheyAreDrawnOverIt) {
  // A veil and a panel put over the frame: where nothing under them changed, only they are drawn, from the veil's first
  // triangle on; where the square left, all under them is drawn again, and where it came to, it is put over the
  // backdrop with them.
  const auto veiled = [](DrawList& list, Vec2 square) -> const DrawList& {
    list.Begin(kWidth, kHeight, 1);
    list.AddRect({}, kBackdrop, {.tint = Color::Black()});
    list.AddRect({}, Rect::FromSize(square, {10, 10}), {.tint = Color::White()});
    list.AddRect({}, kBackdrop, {.tint = {0, 0, 0, 0.5f}});
    list.AddRect({}, Rect::FromSize({200, 300}, {300, 400}), {.tint = {0.2f, 0.4f, 0.6f, 1}});
    RenderOffscreen(list);
    return list;
  };
  constexpr std::size_t kVeilsFirstIndex = 2 * 2 * 3;
  {
    Damage damage;
    DrawList list;
    damage.Update(Frame(list, {100, 100}));
    EXPECT_EQ(Pixels(damage.Update(veiled(list, {100, 100}))), kWidth * kHeight);
    EXPECT_TRUE(damage.Repainted().empty());
    EXPECT_EQ(Pixels(damage.Overlaid()), kWidth * kHeight);
    ASSERT_EQ(damage.OverlayRedraws().size(), 1u);
    EXPECT_EQ(damage.OverlayRedraws().front().indices.first, kVeilsFirstIndex);
    EXPECT_EQ(damage.OverlayRedraws().front().indices.end, kVeilsFirstIndex + 2 * 2 * 3);
  }
  {
    Damage damage;
    DrawList list;
    damage.Update(Frame(list, {100, 100}));
    damage.Update(veiled(list, {400, 900}));
    EXPECT_TRUE(Covers(damage.Repainted(), {105, 105}));
    EXPECT_FALSE(Covers(damage.Overlaid(), {105, 105}));
    EXPECT_FALSE(Covers(damage.Repainted(), {405, 905}));
    for (const Vec2& overlaid : {Vec2(405, 905), Vec2(600, 50)}) EXPECT_TRUE(Covers(damage.Overlaid(), overlaid));
    EXPECT_EQ(Pixels(damage.Repainted()) + Pixels(damage.Overlaid()), kWidth * kHeight);
    // The veil and the panel are drawn once, with the overlay, over the repainted areas as well.
    for (const Damage::Redraw& redraw : damage.Redraws()) EXPECT_LE(redraw.indices.end, kVeilsFirstIndex);
    ASSERT_EQ(damage.OverlayRedraws().size(), 1u);
    EXPECT_TRUE(Covers({damage.OverlayRedraws().front().box}, {105, 105}));
  }
  {
    // Drawn again unchanged, the veiled frame has nothing to draw; once the veil goes, all under it is drawn again.
    Damage damage;
    DrawList list;
    damage.Update(Frame(list, {100, 100}));
    damage.Update(veiled(list, {100, 100}));
    EXPECT_TRUE(damage.Update(veiled(list, {100, 100})).empty());
    EXPECT_EQ(Pixels(damage.Update(Frame(list, {100, 100}))), kWidth * kHeight);
    EXPECT_TRUE(damage.Overlaid().empty());
  }
}

TEST(ScreenDamageTest, AVeilOfSeveralPiecesIsDrawnOverAllThatItCovers) {
  // Each piece's triangles begin the new layers of their own tiles, and the tiles that begin at a later one can be
  // overlaid from an earlier one as well: all of them are, from the first.
  const Rect top{{0, 0}, {kWidth, 3 * kTile}}, rest{{0, 3 * kTile}, {kWidth, kHeight}};
  const struct {
    const char* name;
    std::vector<Rect> pieces;
  } kCases[] = {
      {"one piece", {kBackdrop}},
      {"a strip above the rest", {top, rest}},
      {"the rest above a strip", {rest, top}},
  };
  for (const auto& [name, pieces] : kCases) {
    Damage damage;
    DrawList list;
    damage.Update(Frame(list, {100, 100}));
    list.Begin(kWidth, kHeight, 1);
    list.AddRect({}, kBackdrop, {.tint = Color::Black()});
    list.AddRect({}, Rect::FromSize({100, 100}, {10, 10}), {.tint = Color::White()});
    for (const Rect& piece : pieces) list.AddRect({}, piece, {.tint = {0, 0, 0, 0.5f}});
    RenderOffscreen(list);
    damage.Update(list);
    EXPECT_TRUE(damage.Repainted().empty()) << name;
    EXPECT_EQ(Pixels(damage.Overlaid()), kWidth * kHeight) << name;
  }
}

TEST(ScreenDamageTest, AnOverlayFromTheSecondHalfOfTheFirstQuadLeavesTheRepaintedAreasAsIfDrawnWhole) {
  // A translucent backdrop, whose first triangle is its upper right half, two squares recoloured in corners that one
  // half each reaches alone, and a veil put over a part that only the first half reaches: the overlay starts at the
  // second half, so the repainted areas draw only the first, which covers the square at the upper right alone.
  const auto frame = [](DrawList& list, Color squares, bool isVeiled) -> const DrawList& {
    list.Begin(kWidth, kHeight, 1);
    list.AddRect({}, kBackdrop, {.tint = {1, 0, 0, 0.8f}});
    list.AddRect({}, Rect::FromSize({580, 40}, {10, 10}), {.tint = squares});
    list.AddRect({}, Rect::FromSize({40, 1190}, {10, 10}), {.tint = squares});
    if (isVeiled) list.AddRect({}, {{400, 200}, {kWidth, 400}}, {.tint = {0, 0, 0, 0.5f}});
    return list;
  };
  Damage damage;
  DrawList list;
  // Twice, so that the art painted in the first is not fresh in the next.
  for (int time = 0; time < 2; ++time) RenderOffscreen(frame(list, {1, 1, 1, 0.5f}, false));
  damage.Update(list);
  const Bitmap drawnAgain = RenderOffscreen(frame(list, {0, 1, 0, 0.5f}, true));
  damage.Update(list);
  ASSERT_EQ(damage.Redraws().size(), 1u);
  EXPECT_EQ(damage.Redraws().front().indices.end, 3u);
  EXPECT_EQ(damage.OverlayRedraws().front().indices.first, 3u);

  list.Begin(kWidth / 2, kHeight / 2, 0.5f);
  RenderOffscreen(list);
  const Bitmap whole = RenderOffscreen(frame(list, {0, 1, 0, 0.5f}, true));
  for (const Vec2& square : {Vec2(585, 45), Vec2(45, 1195)}) {
    EXPECT_EQ(drawnAgain.At(square.x, square.y).ToText(), whole.At(square.x, square.y).ToText()) << square.x;
  }
  EXPECT_TRUE(drawnAgain.pixels == whole.pixels);
}

TEST(ScreenDamageTest, ANewSizeIsDrawnWhole) {
  Damage damage;
  DrawList list;
  damage.Update(Frame(list, {100, 100}));
  list.Begin(kWidth / 2, kHeight / 2, 0.5f);
  EXPECT_EQ(damage.Update(list), std::vector<PixelBox>({{0, 0, kWidth / 2, kHeight / 2}}));
}

}  // namespace
}  // namespace qm
