#include "engine/render/DrawList.h"

#include <array>
#include <atomic>
#include <chrono>
#include <optional>
#include <set>
#include <thread>

#include <SDL2/SDL.h>
#include <fmt/format.h>

#include "engine/core/Assets.h"
#include "engine/core/Errors.h"
#include "engine/render/Artwork.h"
#include "engine/render/Atlas.h"
#include "engine/render/Damage.h"
#include "engine/render/Gpu.h"
#include "engine/render/PaintQueue.h"
#include "engine/render/Screenshot.h"
#include "engine/render/TriangleShapes.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kSide = 100;
const Rect kWhole{{0, 0}, {kSide, kSide}};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

MATCHER_P(LooksLike, wanted, wanted.ToText()) {
  *result_listener << arg.ToText();
  return std::abs(arg.r - wanted.r) + std::abs(arg.g - wanted.g) + std::abs(arg.b - wanted.b) < 0.03f;
}

Picture Svg(std::string_view name, const std::string& attributes, const std::string& body) {
  return Picture::FromSvg(name, "<svg xmlns='http://www.w3.org/2000/svg' " + attributes + ">" + body + "</svg>");
}

/// Red at the top, blue at the bottom right, and nothing at the bottom left.
Picture Flag() {
  return Svg("flag", "viewBox='10 10 20 20' data-corner='20 20 10 10'",
             "<rect x='10' y='10' width='20' height='10' fill='red'/>"
             "<g id='patch' data-pivot='20,20'><rect x='20' y='20' width='10' height='10' fill='blue'/></g>");
}

/// Paints a picture, and counts how many of the textures that it watches had been evicted by then.
class WatchfulArtwork final : public Artwork {
 public:
  WatchfulArtwork(const Picture& picture, std::vector<std::shared_ptr<Texture>> textures)
      : painted(picture), watched(std::move(textures)) {
    size = picture.Size();
  }

  void PaintOn(Cairo* cairo) const override {
    evictedWhenPainted = std::ranges::count_if(watched, &Texture::isEvicted);
    painted.Art()->PaintOn(cairo);
  }
  bool PaintsOnAnyThread() const override { return true; }

  mutable std::atomic<std::ptrdiff_t> evictedWhenPainted = -1;

 private:
  Picture painted;
  std::vector<std::shared_ptr<Texture>> watched;
};

class DrawListTest : public testing::Test {
 protected:
  /// Each test starts with no textures and no canvas, as a launch does: where its art lands on a page, and so how it
  /// rounds as it is filtered, and what its frames let go of, each a call of its own, would otherwise follow the tests
  /// that ran before it in the process. A frame of its own lets go of them.
  DrawListTest() {
    Atlas::Shared().LetGoOfAll();
    Begin(1);
    RenderOffscreen(list);
    Begin();
  }

  /// One unit is one pixel, and y is up.
  void Begin(int side = kSide) {
    list.Begin(side, side, 1);
    list.SetView({{1, 0}, {0, -1}, {0, static_cast<float>(side)}});
  }

  DrawList list;
};

TEST_F(DrawListTest, PaintsColourTheSilhouetteOnly) {
  constexpr Color kGround{0, 0.5f, 0, 1};
  const struct {
    const char* name;
    Paint paint;
    Color top;
  } kCases[] = {
      {"plain", {}, kRed},
      {"half faded", {.tint = {1, 1, 1, 0.5f}}, {0.5f, 0.25f, 0}},
      {"additive", {.additive = true}, {1, 0.5f, 0}},
      {"flash", {.fill = Color::White()}, Color::White()},
      {"grey", {.grey = 1}, {0.299f, 0.299f, 0.299f}},
  };
  const Picture flag = Flag();
  // The ground and the flag share a batch when they share an atlas page, which a full page of earlier art may prevent;
  // a paint never adds one.
  std::optional<std::size_t> plainBatches;
  for (const auto& [name, paint, top] : kCases) {
    Begin();
    list.AddRect({}, kWhole, {.tint = kGround});
    list.AddPicture(flag, {}, kWhole, paint);
    const Bitmap shot = RenderOffscreen(list);
    EXPECT_THAT(shot.At(25, 25), LooksLike(top)) << name;
    EXPECT_THAT(shot.At(25, 75), LooksLike(kGround)) << name;
    if (!plainBatches) plainBatches = list.Batches().size();
    EXPECT_EQ(list.Batches().size(), *plainBatches) << name;
    EXPECT_LE(list.Batches().size(), 2u) << name;
  }
}

TEST_F(DrawListTest, AGroupHangsFromItsPivotAndACropShowsItsArea) {
  Flag();
  list.AddPicture(Picture::Load("flag#patch"), Transform2D::FromPose({50, 50}, 0, {2, 2}));
  list.AddPicture(Picture::Load("flag@corner"), {}, Rect{{0, 80}, {20, 100}});
  const Bitmap shot = RenderOffscreen(list);
  EXPECT_THAT(shot.At(52, 52), LooksLike(kBlue));
  EXPECT_THAT(shot.At(67, 67), LooksLike(kBlue));
  EXPECT_THAT(shot.At(55, 45), LooksLike(Color::Black()));
  EXPECT_THAT(shot.At(1, 1), LooksLike(kBlue));
}

TEST_F(DrawListTest, SliceBordersKeepTheirWidthAndAClipEndsWithItsScope) {
  const Picture frame = Svg("frame", "viewBox='0 0 30 30' data-slice='10'",
                            "<rect width='30' height='30' fill='red'/><path d='M5 5h20v20H5z' fill='blue'/>");
  {
    const DrawList::Scope scope(list);
    list.Clip({}, {{0, 50}, {100, 100}});
    list.AddSliced(frame, {}, kWhole);
  }
  list.AddRect({}, {{90, 0}, {100, 10}}, {});
  const Bitmap shot = RenderOffscreen(list);
  EXPECT_THAT(shot.At(3, 40), LooksLike(kRed));
  EXPECT_THAT(shot.At(7, 40), LooksLike(kBlue));
  EXPECT_THAT(shot.At(50, 60), LooksLike(Color::Black()));
  EXPECT_THAT(shot.At(95, 95), LooksLike(Color::White()));
}

TEST_F(DrawListTest, ArtOnWholePixelsKeepsItsTexelsAndArtBetweenThemIsBlended) {
  // Stripes a pixel wide, red and blue: a pixel that falls between two of them shows a blend of both.
  const Picture stripes = Svg("stripes", "viewBox='0 0 8 8'",
                              "<rect width='8' height='8' fill='blue'/>"
                              "<path d='M0 0h1v8H0zM2 0h1v8H2zM4 0h1v8H4zM6 0h1v8H6z' fill='red'/>");
  const Transform2D kMirrored{{-1, 0}, {0, 1}, {88, 0}};
  const struct {
    const char* name;
    Transform2D transform;
    Rect area;
    Paint paint;
    bool isBlended;
  } kCases[] = {
      {"on whole pixels", {}, {{40, 40}, {48, 48}}, {}, false},
      {"mirrored", kMirrored, {{40, 40}, {48, 48}}, {}, false},
      {"half a pixel over", {}, {{40.5f, 40}, {48.5f, 48}}, {}, true},
      {"mirrored half a pixel over", kMirrored, {{40.5f, 40}, {48.5f, 48}}, {}, true},
      {"stretched", {}, {{40, 40}, {52, 48}}, {.steadyScale = 1}, true},
  };
  const auto isPure = [](float value) { return value < 0.01f || value > 0.99f; };
  for (const auto& [name, transform, area, paint, isBlended] : kCases) {
    Begin();
    list.AddPicture(stripes, transform, area, paint);
    const Bitmap shot = RenderOffscreen(list);
    int blends = 0;
    for (int x = 30; x < 60; ++x) blends += !isPure(shot.At(x, 56).r) || !isPure(shot.At(x, 56).b);
    EXPECT_EQ(blends > 0, isBlended) << name << ": " << blends << " blended pixels";
  }
}

TEST_F(DrawListTest, TranslucentArtOnATextureOfItsOwnShowsWhatLiesUnderItWhereverItLies) {
  // Large enough for a texture of its own: half-clear blue over red, on whole pixels or half a pixel over.
  constexpr int kView = 500, kArt = 450;
  const Picture veil = Svg("veil", fmt::format("viewBox='0 0 {0} {0}'", kArt),
                           fmt::format("<rect width='{0}' height='{0}' fill='blue' fill-opacity='0.5'/>", kArt));
  for (const float offset : {0.f, 0.5f}) {
    for (int frame = 0; frame < 2; ++frame) {
      Begin(kView);
      list.AddRect({}, {{0, 0}, {kView, kView}}, {.tint = kRed});
      list.AddPicture(veil, {}, Rect::FromSize({20 + offset, 20}, {kArt, kArt}));
      const Bitmap shot = RenderOffscreen(list);
      EXPECT_THAT(shot.At(kView / 2, kView / 2), LooksLike(Color{0.5f, 0, 0.5f, 1})) << offset << ", frame " << frame;
      EXPECT_THAT(shot.At(5, 5), LooksLike(kRed)) << offset << ", frame " << frame;
    }
  }
}

TEST_F(DrawListTest, OpaqueArtBlendsWithWhatLiesUnderItWhereFilteringReachesItsEdge) {
  // Blue larger than the view, so drawn in tiles on textures of their own, opaque but for a rim of a texel, turned over
  // red: where filtering takes the rim's clear texels into a pixel, the red shows through as much as the blue lacks.
  constexpr int kView = 300;
  const Picture wall = Svg("wall", "viewBox='0 0 700 700'", "<rect x='1' y='1' width='698' height='698' fill='blue'/>");
  for (const float degrees : {10.f, -30.f}) {
    for (int frame = 0; frame < 2; ++frame) {
      Begin(kView);
      list.AddRect({}, {{0, 0}, {kView, kView}}, {.tint = kRed});
      list.AddPicture(wall, Transform2D::FromPose({500, 150}, degrees), Rect::FromCenter({0, 0}, {700, 700}));
      const Bitmap shot = RenderOffscreen(list);
      int mixed = 0, wrong = 0;
      for (int y = 100; y < 200; ++y) {
        for (int x = 50; x < kView; ++x) {
          const Color pixel = shot.At(x, y);
          wrong += std::abs(pixel.r + pixel.b - 1) > 0.02f;
          mixed += pixel.r > 0.02f && pixel.b > 0.02f;
        }
      }
      EXPECT_EQ(wrong, 0) << degrees << " degrees, frame " << frame;
      EXPECT_GT(mixed, 0) << degrees << " degrees, frame " << frame;
    }
  }
}

/// A disc over all of its frame, with a thin stroke out to one side, each rimmed where it ends within a pixel.
Picture DiscWithAStroke() {
  return Svg("disc", "viewBox='0 0 40 40'",
             "<circle cx='20' cy='20' r='19.7' fill='#3060d0'/>"
             "<path d='M20 20L39.6 4' stroke='#f0c020' stroke-width='0.6'/>");
}

/// The most that any channel of any pixel differs by, from 0 to 255.
int MostDifference(const Bitmap& one, const Bitmap& other) {
  int most = 0;
  for (std::size_t index = 0; index < one.pixels.size(); ++index) {
    for (int shift = 0; shift < 32; shift += 8) {
      most = std::max(most, std::abs(static_cast<int>(one.pixels[index] >> shift & 0xff) -
                                     static_cast<int>(other.pixels[index] >> shift & 0xff)));
    }
  }
  return most;
}

float TrianglesArea(const DrawList& list) {
  float area = 0;
  for (const DrawList::Batch& batch : list.Batches()) {
    for (std::size_t index = 0; index < batch.indexCount; index += 3) {
      const auto corner = [&](std::size_t offset) {
        return list.Vertices()[batch.firstVertex + list.Indices()[batch.firstIndex + index + offset]].position;
      };
      const Vec2 from = corner(0), one = corner(1) - from, other = corner(2) - from;
      area += std::abs(one.x * other.y - one.y * other.x) / 2;
    }
  }
  return area;
}

TEST_F(DrawListTest, ArtDrawnInItsInkOutlineShowsAllThatItsQuadShowed) {
  // Turned, and drawn larger across and smaller down than its raster of 200 pixels, so that each pixel blends texels of
  // it. Its first frame draws its quad, since its ink is not known until it is painted; the next draws its outline.
  const Transform2D turned{{1.3f * 0.866f, 1.3f * 0.5f}, {-0.8f * 0.5f, 0.8f * 0.866f}, {150.3f, 151.7f}};
  const auto draw = [&](const Picture& picture, Vec2 offset) {
    Begin(300);
    list.AddRect({}, {{0, 0}, {300, 300}}, {.tint = Color(0.2f, 0.5f, 0.3f, 1)});
    list.AddPicture(picture, Transform2D{{1, 0}, {0, 1}, offset} * turned, Rect::FromCenter({0, 0}, {200, 200}),
                    {.steadyScale = 5});
    return RenderOffscreen(list);
  };
  for (const Vec2& offset : {Vec2(0, 0), Vec2(0.37f, -0.61f)}) {
    const Picture picture = DiscWithAStroke();
    const Bitmap asQuad = draw(picture, offset);
    EXPECT_EQ(list.Vertices().size(), 8u) << "the backdrop and the quad";
    const Bitmap asOutline = draw(picture, offset);
    EXPECT_GT(list.Vertices().size(), 8u) << "the backdrop and the outline";
    // The same but for rounding, where other triangles carry the texture's place to the pixels.
    EXPECT_LE(MostDifference(asQuad, asOutline), 1);
  }
}

/// A disc, and four single opaque texels at the middle of its sides, at one texel to a unit: where they lie, filtering
/// takes their whole colour up to a texel away, so an outline grown too little cuts their rims off.
Picture DiscWithFourTexels(const std::string& name) {
  return Svg(name, "viewBox='0 0 40 40'",
             "<circle cx='20' cy='20' r='6' fill='#3060d0'/>"
             "<rect x='20' y='1' width='1' height='1' fill='#f0c020'/>"
             "<rect x='38' y='20' width='1' height='1' fill='#e02020'/>"
             "<rect x='20' y='38' width='1' height='1' fill='#20e020'/>"
             "<rect x='1' y='20' width='1' height='1' fill='#ffffff'/>");
}

TEST_F(DrawListTest, AnOutlineKeepsAllOfItsInkWhereverFilteringTakesItAtEveryScaleAndTurn) {
  // Each picture goes on the page beside the one before, whose outline is not its own.
  const struct {
    const char* name;
    Transform2D transform;
  } kCases[] = {
      {"mirrored across", {{-1.3f, 0}, {0, 0.9f}, {50.2f, 49.7f}}},
      {"mirrored down", {{1.1f, 0}, {0, -1.2f}, {49.6f, 50.3f}}},
      {"turned and mirrored", {{0.866f, -0.5f}, {0.5f, 0.866f}, {50.3f, 50.1f}}},
      {"slanted", {{1.0f, 0.3f}, {0.6f, 1.0f}, {50.5f, 50.5f}}},
      {"smaller", {{0.4f, 0.1f}, {-0.1f, 0.4f}, {50.5f, 50.5f}}},
      {"six times larger", {{6, 0}, {0, 6}, {50.5f, 50.5f}}},
      {"five times larger and turned", {{4.33f, 2.5f}, {-2.5f, 4.33f}, {50.2f, 50.9f}}},
  };
  for (int serial = 0; const auto& [name, transform] : kCases) {
    const Picture picture = DiscWithFourTexels(fmt::format("four texels {}", serial++));
    const auto draw = [&] {
      Begin();
      list.AddRect({}, kWhole, {.tint = Color(0.2f, 0.5f, 0.3f, 1)});
      list.AddPicture(picture, transform, Rect::FromCenter({0, 0}, {40, 40}), {.steadyScale = 1});
      return RenderOffscreen(list);
    };
    const Bitmap asQuad = draw();
    const std::size_t quadVertices = list.Vertices().size();
    const Bitmap asOutline = draw();
    EXPECT_GT(list.Vertices().size(), quadVertices) << name;
    EXPECT_LE(MostDifference(asQuad, asOutline), 1) << name;
  }
}

TEST_F(DrawListTest, TurnedArtMovingByFractionsOfAPixelLeavesNothingBehindOnTheCanvas) {
  // Drawn frame after frame on the canvas, where only what changed is drawn again, and each frame drawn whole beside
  // it: a list of another size makes the canvas anew, and the next is drawn on all of it. New art comes now and then,
  // drawn as its quad in its first frame and as its outline after.
  constexpr int kView = 300;
  const Picture stripes =
      Svg("stripes", "viewBox='0 0 10 10'",
          "<rect width='10' height='10' fill='#203040'/><rect width='5' height='10' fill='#c0a060'/>");
  std::vector<Picture> parts;
  for (int index = 0; index < 8; ++index) parts.push_back(DiscWithFourTexels(fmt::format("moving part {}", index)));
  const auto frame = [&](DrawList& into, int step) {
    into.Begin(kView, kView, 1);
    into.SetView({{1, 0}, {0, -1}, {0, static_cast<float>(kView)}});
    into.AddPicture(stripes, {}, Rect::FromSize({0, 0}, {kView, kView}));
    for (int index = 0; index < 3; ++index) {
      const Vec2 at{60.f + 90 * index + 7.37f * std::sin(step * 0.41f + index), 150.f + 40 * std::cos(step * 0.23f)};
      const Transform2D pose =
          Transform2D::FromPose(at, 7.5f * step + 63 * index, {1.0f + 0.5f * index, 1.4f - 0.3f * index});
      into.AddPicture(parts[(step / 9 + index) % parts.size()], pose, Rect::FromCenter({0, 0}, {60, 60}));
    }
  };
  DrawList other;
  for (int step = 0; step < 40; ++step) {
    DrawList now;
    frame(now, step);
    const Bitmap changed = RenderOffscreen(now);
    other.Begin(8, 8, 1);
    RenderOffscreen(other);
    EXPECT_EQ(MostDifference(changed, RenderOffscreen(now)), 0) << "at step " << step;
  }
}

TEST_F(DrawListTest, TheClearCornersOfRoundArtAreNotDrawn) {
  const Picture disc = Svg("round", "viewBox='0 0 40 40'", "<circle cx='20' cy='20' r='20' fill='red'/>");
  const auto draw = [&](float side) {
    Begin(250);
    list.AddPicture(disc, {}, Rect::FromCenter({125, 125}, {side, side}));
    RenderOffscreen(list);
    return TrianglesArea(list);
  };
  constexpr float kDisc = 200;
  EXPECT_FLOAT_EQ(draw(kDisc), kDisc * kDisc);
  // An octagon round the disc, a little larger for filtering: the disc itself is 0.79 of its square, and the octagon
  // that touches it 0.83. Smaller art keeps its corners, which would cost more triangles than they save.
  const float outline = draw(kDisc);
  EXPECT_LT(outline, 0.86f * kDisc * kDisc);
  EXPECT_GT(outline, 0.8f * kDisc * kDisc);
  draw(40);
  EXPECT_FLOAT_EQ(draw(40), 40 * 40);
}

TEST_F(DrawListTest, ArtWithNoInkDrawsNothingButKeepsItsTexture) {
  const Picture empty = Svg("empty", "viewBox='0 0 10 10'", "<rect width='10' height='10' fill='red' opacity='0'/>");
  for (int frame = 0; frame < 2; ++frame) {
    Begin();
    list.AddPicture(empty, {}, Rect::FromCenter({50, 50}, {20, 20}));
    RenderOffscreen(list);
  }
  EXPECT_TRUE(list.Vertices().empty());
  EXPECT_FALSE(empty.Art()->RasterFor({2, 2}).texture->isEvicted);
  EXPECT_EQ(empty.Art()->RasterFor({2, 2}).use->drawnFrame, Atlas::Shared().Frame());
}

TEST_F(DrawListTest, MoreQuadsThanOneDrawCallHoldsAreAllDrawn) {
  for (int quad = 0; quad < 17000; ++quad) list.AddRect({}, {{0, 0}, {1, 1}}, {});
  list.AddRect({}, kWhole, {.tint = kBlue});
  EXPECT_THAT(RenderOffscreen(list).At(50, 50), LooksLike(kBlue));
}

TEST_F(DrawListTest, WhatIsDrawnAgainOverTheLastFrameShowsTheNewListOnly) {
  const auto drawSquareAt = [&](Vec2 corner, Color color) {
    Begin();
    list.AddRect({}, kWhole, {.tint = kRed});
    list.AddRect({}, Rect::FromSize(corner, {10, 10}), {.tint = color});
    return RenderOffscreen(list);
  };
  drawSquareAt({10, 80}, kBlue);
  for (int frame = 0; frame < 2; ++frame) {
    const Bitmap shot = drawSquareAt({75, 5}, Color::White());
    EXPECT_THAT(shot.At(15, 15), LooksLike(kRed)) << frame;
    EXPECT_THAT(shot.At(80, 90), LooksLike(Color::White())) << frame;
    EXPECT_THAT(shot.At(50, 50), LooksLike(kRed)) << frame;
  }
}

TEST_F(DrawListTest, FramesDrawnAgainWhereTheyChangedComeOutAsIfDrawnWhole) {
  // Translucent layers under and over a square that moves, so that a layer drawn twice or left out would show.
  const auto frame = [&](int step) {
    Begin();
    list.AddRect({}, kWhole, {.tint = {1, 0, 0, 0.8f}});
    list.AddRect({}, {{10, 10}, {90, 90}}, {.tint = step < 3 ? Color(0, 0, 1, 0.5f) : Color(0, 1, 0, 0.5f)});
    list.AddRect({}, Rect::FromSize({10.5f + 7 * step, 40}, {20, 20}), {.tint = {1, 1, 1, 0.5f}});
    list.AddRect({}, {{0, 0}, {60, 60}}, {.tint = {0, 0.3f, 0.3f, 0.3f}});
  };
  Bitmap stepByStep;
  for (int step = 0; step < 6; ++step) {
    frame(step);
    stepByStep = RenderOffscreen(list);
  }
  list.Begin(kSide / 2, kSide / 2, 0.5f);
  RenderOffscreen(list);
  frame(5);
  const Bitmap whole = RenderOffscreen(list);
  EXPECT_EQ(stepByStep.pixels, whole.pixels);
}

TEST_F(DrawListTest, LayersPutOverWhatTheFrameBeforeDrewComeOutAsIfDrawnWhole) {
  // A translucent veil, a panel and an opaque picture put over translucent layers, with a square among them that stays
  // or moves: drawn over what the target holds where nothing under them changed, and again whole where the square
  // moved, each frame as if drawn whole.
  const Picture opaque = Svg("opaque over", "viewBox='0 0 1 1'", "<rect width='1' height='1' fill='#208040'/>");
  const auto frame = [&](int square, int veil) {
    Begin();
    list.AddRect({}, kWhole, {.tint = {1, 0, 0, 0.8f}});
    list.AddRect({}, Rect::FromSize({10.5f + 7 * square, 40}, {20, 20}), {.tint = {1, 1, 1, 0.5f}});
    list.AddRect({}, {{0, 0}, {60, 60}}, {.tint = {0, 0.3f, 0.3f, 0.3f}});
    if (veil < 0) return;
    list.AddRect({}, kWhole, {.tint = {0, 0, 0, 0.4f + 0.1f * veil}});
    list.AddRect({}, {{20, 20}, {80, 70}}, {.tint = {0.2f, 0.4f, 0.9f, 0.7f}});
    list.AddPicture(opaque, {}, Rect{{50, 10}, {90, 30}});
  };
  for (const int moves : {0, 1}) {
    for (int step = 0; step < 6; ++step) {
      const int square = step < 3 || moves ? step : 2, veil = step - 3;
      frame(square, veil);
      const Bitmap drawnAgain = RenderOffscreen(list);
      list.Begin(kSide / 2, kSide / 2, 0.5f);
      RenderOffscreen(list);
      frame(square, veil);
      EXPECT_EQ(drawnAgain.pixels, RenderOffscreen(list).pixels) << moves << " " << step;
    }
  }
}

TEST_F(DrawListTest, AnOpaquePanelWhoseSecondHalfBeginsTheOverlayHidesWhatLiesUnderItAsIfDrawnWhole) {
  // Squares recoloured under both halves of an opaque panel on a texture of its own, too small for the list to leave
  // out what it hides, and a veil put over a part of it that only its first half, the lower right, reaches: the overlay
  // starts at the panel's second half, so the repainted areas draw its first half alone, leaving out what it hides, and
  // the overlay draws the second half over them.
  constexpr int kView = 1800;
  const Picture panel =
      Svg("panel split by the overlay", "viewBox='0 0 1 1'", "<rect width='1' height='1' fill='#208040'/>");
  const auto frame = [&](Color squares, bool isVeiled) -> const DrawList& {
    list.Begin(kView, kView, 1);
    list.AddRect({}, {{0, 0}, {kView, kView}}, {.tint = {1, 0, 0, 0.8f}});
    list.AddRect({}, Rect::FromSize({420, 820}, {10, 10}), {.tint = squares});
    list.AddRect({}, Rect::FromSize({780, 1000}, {10, 10}), {.tint = squares});
    list.AddPicture(panel, {}, Rect{{400, 800}, {820, 1220}});
    if (isVeiled) list.AddRect({}, {{700, 1140}, {820, 1220}}, {.tint = {0, 0, 0, 0.5f}});
    return list;
  };
  Damage damage;
  for (int time = 0; time < 2; ++time) RenderOffscreen(frame({1, 1, 1, 0.5f}, false));
  damage.Update(list);
  const Bitmap drawnAgain = RenderOffscreen(frame({0, 1, 0, 0.5f}, true));
  damage.Update(list);
  ASSERT_EQ(damage.Redraws().size(), 3u);
  EXPECT_EQ(damage.Redraws()[0].indices.end, 0u);
  EXPECT_EQ(damage.Redraws()[1].indices.end, 3u);
  EXPECT_EQ(damage.OverlayRedraws()[1].indices.first, 3u);

  list.Begin(kView / 2, kView / 2, 0.5f);
  RenderOffscreen(list);
  const Bitmap whole = RenderOffscreen(frame({0, 1, 0, 0.5f}, true));
  for (const Vec2& square : {Vec2(425, 825), Vec2(785, 1005)}) {
    EXPECT_THAT(drawnAgain.At(square.x, square.y), LooksLike(Color::FromBytes(0x20, 0x80, 0x40))) << square.x;
  }
  EXPECT_TRUE(drawnAgain.pixels == whole.pixels);
}

TEST_F(DrawListTest, ChangesFarApartAreDrawnAgainInOneDrawCallForEachBatch) {
  // Translucent layers under and over two squares in opposite corners that move, each in its own area.
  const auto frame = [&](int step) {
    Begin();
    list.AddRect({}, kWhole, {.tint = {1, 0, 0, 0.8f}});
    list.AddRect({}, Rect::FromSize({5.5f + step, 5}, {10, 10}), {.tint = {1, 1, 1, 0.5f}});
    list.AddRect({}, Rect::FromSize({80.5f - step, 85}, {10, 10}), {.tint = {0, 1, 0, 0.5f}});
    list.AddRect({}, {{0, 0}, {kSide, 50}}, {.tint = {0, 0.3f, 0.3f, 0.3f}});
  };
  Bitmap stepByStep;
  for (int step = 0; step < 4; ++step) {
    frame(step);
    stepByStep = RenderOffscreen(list);
  }
  const std::size_t drawCallsForTwoAreas = Gpu::TakenOn()->DrawCalls();
  list.Begin(kSide / 2, kSide / 2, 0.5f);
  RenderOffscreen(list);
  frame(3);
  EXPECT_EQ(stepByStep.pixels, RenderOffscreen(list).pixels);
  // Both drew the batches and cleared what they drew; the two areas were also marked on the stencil, in one call.
  EXPECT_EQ(drawCallsForTwoAreas, Gpu::TakenOn()->DrawCalls() + 1);
}

TEST_F(DrawListTest, FramesBeyondTheStencilsLastMarkComeOutAsIfDrawnWhole) {
  // A translucent square that steps round three places on a diagonal over a turned translucent backdrop, which is
  // blended over what its areas are cleared to, for more frames than the stencil has marks: each frame marks the
  // square's last place and its new one, so that a mark left from a frame before on the middle one, within the passes'
  // box, would have the backdrop blended there again.
  const Vec2 places[] = {{45, 45}, {5, 5}, {85, 85}};
  const auto frame = [&](std::size_t step) {
    Begin();
    list.AddRect(Transform2D::FromPose({50, 50}, 45), Rect::FromCenter({0, 0}, {150, 150}), {.tint = {1, 0, 0, 0.8f}});
    list.AddRect({}, Rect::FromSize(places[step % std::size(places)], {10, 10}), {.tint = {1, 1, 1, 0.5f}});
  };
  std::vector<Bitmap> whole;
  for (std::size_t place = 0; place < std::size(places); ++place) {
    list.Begin(kSide / 2, kSide / 2, 0.5f);
    RenderOffscreen(list);
    frame(place);
    whole.push_back(RenderOffscreen(list));
  }
  for (std::size_t step = 0; step < 300; ++step) {
    frame(step);
    ASSERT_TRUE(RenderOffscreen(list).pixels == whole[step % std::size(places)].pixels) << step;
  }
}

TEST_F(DrawListTest, ArtOfOneTextureJoinsOneDrawCallWhereNothingBetweenOverlapsIt) {
  // Pictures this large have textures of their own. Each case draws red, blue, red again and blue again, drawn whole
  // over a target cleared in one more call, as the first red does not cover all of it.
  constexpr int kView = 1000, kPicture = 450;
  const Picture red = Svg("large red", "viewBox='0 0 1 1'", "<rect width='1' height='1' fill='red'/>");
  const Picture blue = Svg("large blue", "viewBox='0 0 1 1'", "<rect width='1' height='1' fill='blue'/>");
  const struct {
    const char* name;
    std::array<Vec2, 4> corners;
    std::size_t drawCalls;
    /// Where the later of two pictures lies over the earlier, with its colour.
    std::vector<std::pair<Vec2, Color>> shown;
  } kCases[] = {
      {"side by side", {{{0, 0}, {500, 0}, {0, 500}, {500, 500}}}, 3, {{{100, 600}, kRed}, {{600, 600}, kBlue}}},
      {"the second red over the first blue",
       {{{0, 0}, {300, 0}, {400, 300}, {0, 760}}},
       4,
       {{{350, 100}, kBlue}, {{500, 400}, kRed}, {{420, 800}, kBlue}}},
  };
  for (const auto& [name, corners, drawCalls, shown] : kCases) {
    Begin(kView / 2);
    RenderOffscreen(list);
    Begin(kView);
    for (std::size_t index = 0; index < corners.size(); ++index) {
      list.AddPicture(index % 2 ? blue : red, {}, Rect::FromSize(corners[index], {kPicture, kPicture}));
    }
    const Bitmap shot = RenderOffscreen(list);
    EXPECT_EQ(Gpu::TakenOn()->DrawCalls(), drawCalls) << name;
    // The bitmap counts from the top, and the list from the bottom.
    for (const auto& [point, color] : shown) {
      EXPECT_THAT(shot.At(static_cast<int>(point.x), kView - 1 - static_cast<int>(point.y)), LooksLike(color)) << name;
    }
  }
}

TEST_F(DrawListTest, ArtOfTwoTexturesThatCoversLittleOfTheTargetIsDrawnInOneCallInItsOrder) {
  // Red, blue and red again, each over the last, on textures of their own, covering less than a sixteenth of the view.
  constexpr int kView = 2800, kPicture = 400;
  const Picture red = Svg("large red", "viewBox='0 0 1 1'", "<rect width='1' height='1' fill='red'/>");
  const Picture blue = Svg("large blue", "viewBox='0 0 1 1'", "<rect width='1' height='1' fill='blue'/>");
  Begin(kView);
  for (const float at : {0.f, 200.f, 400.f}) {
    list.AddPicture(at == 200 ? blue : red, {}, Rect::FromSize({at, at}, {kPicture, kPicture}));
  }
  const Bitmap shot = RenderOffscreen(list);
  // Each is opaque, so all three are laid without blending; the other call clears the target.
  EXPECT_EQ(Gpu::TakenOn()->DrawCalls(), 2u);
  const std::pair<int, Color> kShown[] = {{100, kRed}, {300, kBlue}, {500, kRed}, {700, kRed}, {900, Color(0, 0, 0)}};
  for (const auto& [at, color] : kShown) EXPECT_THAT(shot.At(at, kView - 1 - at), LooksLike(color)) << at;
}

TEST_F(DrawListTest, OpaqueArtPaintedInItsFrameHidesWhatLiesWhollyUnderItFromTheDrawing) {
  // Red under a green picture on a texture of its own, painted in the frame that first draws it, with a blue square
  // over both: where the picture is opaque and covers all of the red, the red is not drawn, which saves its draw call.
  constexpr int kView = 500;
  constexpr Color kGreen{0, 1, 0, 1};
  const struct {
    const char* name;
    float opacity;
    Rect area;
    Color top, bottom;
    std::size_t drawCalls;
  } kCases[] = {
      {"over all", 1, {{0, 0}, {kView, kView}}, kGreen, kGreen, 2},
      {"half a pixel over all", 1, {{-0.5f, 0}, {kView + 0.5f, kView}}, kGreen, kGreen, 2},
      {"over all but the top", 1, {{0, 0}, {kView, 400}}, kRed, kGreen, 3},
      {"translucent", 0.5f, {{0, 0}, {kView, kView}}, {0.5f, 0.5f, 0, 1}, {0.5f, 0.5f, 0, 1}, 3},
  };
  for (const auto& [name, opacity, area, top, bottom, drawCalls] : kCases) {
    const Picture green = Svg(fmt::format("green {}", name), "viewBox='0 0 1 1'",
                              fmt::format("<rect width='1' height='1' fill='#00ff00' fill-opacity='{}'/>", opacity));
    const auto frame = [&] {
      Begin(kView);
      list.AddRect({}, {{0, 0}, {kView, kView}}, {.tint = kRed});
      list.AddPicture(green, {}, area);
      list.AddRect({}, {{200, 200}, {300, 300}}, {.tint = kBlue});
      return RenderOffscreen(list);
    };
    // With all the art that earlier tests and cases left undrawn let go of beforehand, so that the frame evicts nothing
    // to make room for the picture and no call that lets go of evicted textures joins its count: an empty frame
    // leaves that art undrawn, it goes, and the next empty frame lets go of its storage.
    Begin(kView);
    RenderOffscreen(list);
    Atlas::Shared().EvictUndrawn(std::size_t{64} << 20);
    Begin(kView);
    RenderOffscreen(list);
    const Bitmap first = frame();
    EXPECT_EQ(Gpu::TakenOn()->DrawCalls(), drawCalls) << name;
    EXPECT_THAT(first.At(10, 10), LooksLike(top)) << name;
    EXPECT_THAT(first.At(10, kView - 10), LooksLike(bottom)) << name;
    EXPECT_THAT(first.At(kView / 2, kView / 2), LooksLike(kBlue)) << name;
    EXPECT_EQ(first.At(10, kView - 10).a, 1) << name;
    // Once the list knows the art to be opaque, it leaves out what lies under it itself: the same pixels.
    EXPECT_EQ(MostDifference(first, frame()), 0) << name;
  }
}

TEST_F(DrawListTest, OpaqueArtThatHidesPartsOfChangedAreasLeavesFramesAsIfDrawnWhole) {
  // Squares that move under, across the edges of and over an opaque picture on a texture of its own, so that what it
  // hides is left out in some tiles of an area and drawn in others; a tint or a fade of the picture shows in the frames
  // as a rectangle of its colour would.
  constexpr int kView = 500;
  constexpr Color kGreen{0, 0.75f, 0, 1};
  const Picture green = Svg("green over moving squares", "viewBox='0 0 1 1'",
                            "<rect width='1' height='1' fill='" + kGreen.ToText() + "'/>");
  const struct {
    const char* name;
    Rect area;
    Color tint;
    bool isOnWholePixels;
  } kCases[] = {
      {"on whole pixels", {{40, 40}, {460, 460}}, Color::White(), true},
      {"on parts of pixels", {{40.3f, 39.6f}, {459.5f, 460.4f}}, Color::White(), false},
      {"tinted", {{40, 40}, {460, 460}}, {1, 0.5f, 1, 1}, true},
      {"faded", {{40, 40}, {460, 460}}, {1, 1, 1, 0.6f}, true},
  };
  for (const auto& [name, area, tint, isOnWholePixels] : kCases) {
    const auto frame = [&](int step, bool asRectangle) {
      Begin(kView);
      list.AddRect({}, {{0, 0}, {kView, kView}}, {.tint = {1, 0, 0, 0.8f}});
      list.AddRect({}, Rect::FromSize({20.5f + 13 * step, 200}, {30, 30}), {.tint = {1, 1, 1, 0.5f}});
      if (asRectangle) {
        list.AddRect({}, area, {.tint = Color(kGreen.r * tint.r, kGreen.g * tint.g, kGreen.b * tint.b, tint.a)});
      } else {
        list.AddPicture(green, {}, area, {.tint = tint});
      }
      list.AddRect({}, Rect::FromSize({440.5f - 11 * step, 30}, {25, 25}), {.tint = {0, 0, 1, 0.5f}});
      return RenderOffscreen(list);
    };
    Bitmap stepByStep;
    for (int step = 0; step < 6; ++step) stepByStep = frame(step, false);
    list.Begin(kView / 2, kView / 2, 0.5f);
    RenderOffscreen(list);
    EXPECT_EQ(MostDifference(stepByStep, frame(5, false)), 0) << name;
    if (isOnWholePixels) EXPECT_LE(MostDifference(stepByStep, frame(5, true)), 2) << name;
  }
}

/// A thin ring, large enough for a texture of its own, with nothing inside it; with a speck at its centre, its inside
/// is not clear.
Picture Ring(const std::string& name, bool hasSpeck) {
  return Svg(name, "viewBox='0 0 500 500'",
             "<circle cx='250' cy='250' r='235' fill='none' stroke='#f0c020' stroke-width='10'/>" +
                 std::string(hasSpeck ? "<rect x='249' y='249' width='2' height='2' fill='#ffffff'/>" : ""));
}

/// The most that a channel differs by outside `hidden`.
int MostDifferenceOutside(const Bitmap& one, const Bitmap& other, const DrawList::PixelBox& hidden) {
  int most = 0;
  for (int y = 0; y < one.height; ++y) {
    for (int x = 0; x < one.width; ++x) {
      if (x >= hidden.left && x < hidden.right && y >= hidden.top && y < hidden.bottom) continue;
      const std::size_t index = static_cast<std::size_t>(y) * one.width + x;
      for (int shift = 0; shift < 32; shift += 8) {
        most = std::max(most, std::abs(static_cast<int>(one.pixels[index] >> shift & 0xff) -
                                       static_cast<int>(other.pixels[index] >> shift & 0xff)));
      }
    }
  }
  return most;
}

TEST_F(DrawListTest, BlendedArtLeavesOutItsClearInsideWithTheSamePixels) {
  // A ring over a backdrop, with a square that moves through its inside under it and one over it, drawn as the game's
  // rings are, from one raster: squashed, on parts of pixels, mirrored, tinted, faded, added and flashed; turned, it
  // leaves nothing out. Frames drawn where they changed show what a frame drawn whole does, and the ring shows what the
  // same ring with a speck at its centre does, but round the speck.
  constexpr int kView = 600;
  constexpr DrawList::PixelBox kRoundTheSpeck{292, 292, 308, 308};
  const struct {
    const char* name;
    Transform2D transform;
    Paint paint;
    bool leavesOut;
  } kCases[] = {
      {"upright", {{1, 0}, {0, 1}, {300, 300}}, {}, true},
      {"squashed and faded on parts of pixels",
       {{0.95f, 0}, {0, 0.62f}, {300.3f, 299.6f}},
       {.tint = {1, 1, 1, 0.7f}},
       true},
      {"mirrored, larger and tinted", {{-1.13f, 0}, {0, -1.05f}, {300.5f, 300.2f}}, {.tint = {0.5f, 1, 0.8f, 1}}, true},
      {"added", {{0.9f, 0}, {0, 0.9f}, {300, 300}}, {.additive = true}, true},
      {"flashed and grey", {{0.9f, 0}, {0, 0.9f}, {300, 300}}, {.fill = {1, 1, 1, 0.6f}, .grey = 0.5f}, true},
      {"turned", {{0.866f, 0.5f}, {-0.5f, 0.866f}, {300, 300}}, {}, false},
  };
  for (int serial = 0; const auto& [name, transform, paint, leavesOut] : kCases) {
    Bitmap asDrawn[2];
    for (const bool hasSpeck : {false, true}) {
      const Picture ring = Ring(fmt::format("ring {} {}", serial, hasSpeck), hasSpeck);
      const auto frame = [&](int step) {
        Begin(kView);
        list.AddRect({}, {{0, 0}, {kView, kView}}, {.tint = {0.2f, 0.3f, 0.5f, 1}});
        list.AddRect({}, Rect::FromSize({120.5f + 60 * step, 280}, {50, 40}), {.tint = {1, 1, 1, 0.5f}});
        Paint rasterisedOnce = paint;
        rasterisedOnce.steadyScale = 1;
        list.AddPicture(ring, transform, Rect::FromCenter({0, 0}, {500, 500}), rasterisedOnce);
        list.AddRect({}, Rect::FromSize({430.5f - 50 * step, 330}, {40, 40}), {.tint = {0, 0.5f, 0, 0.5f}});
        return RenderOffscreen(list);
      };
      Bitmap stepByStep;
      for (int step = 0; step < 6; ++step) stepByStep = frame(step);
      const auto ringBatch = std::ranges::find_if(
          list.Batches(), [](const DrawList::Batch& batch) { return batch.texture->holdsOneRaster; });
      ASSERT_NE(ringBatch, list.Batches().end()) << name;
      const DrawList::PixelBox clear = ClearPixels(list, *ringBatch, 0);
      if (leavesOut && !hasSpeck) {
        EXPECT_EQ(clear.Overlap(kRoundTheSpeck), kRoundTheSpeck) << name;
      } else {
        EXPECT_TRUE(clear.IsEmpty()) << name;
      }
      list.Begin(kView / 2, kView / 2, 0.5f);
      RenderOffscreen(list);
      EXPECT_EQ(MostDifference(stepByStep, frame(5)), 0) << name;
      asDrawn[hasSpeck] = stepByStep;
    }
    EXPECT_EQ(MostDifferenceOutside(asDrawn[0], asDrawn[1], kRoundTheSpeck), 0) << name;
    ++serial;
  }
}

TEST_F(DrawListTest, TranslucentTilesSideBySideShowOverBlackAndWhatOverlapsThemOverThem) {
  // Two tiles, each under a clip of its own, with a square over both, and a square that moves.
  const auto frame = [&](int step) {
    Begin();
    for (const Rect& half : {Rect{{0, 0}, {50, 100}}, Rect{{50, 0}, {100, 100}}}) {
      const DrawList::Scope scope(list);
      list.Clip({}, half);
      list.AddRect({}, half, {.tint = {1, 0, 0, 0.5f}});
    }
    list.AddRect({}, {{40, 40}, {60, 60}}, {.tint = {0, 0, 1, 0.5f}});
    list.AddRect({}, Rect::FromSize({10.5f + 3 * step, 70}, {10, 10}), {.tint = Color::White()});
    return RenderOffscreen(list);
  };
  list.Begin(kSide / 2, kSide / 2, 0.5f);
  RenderOffscreen(list);
  for (int step = 0; step < 3; ++step) {
    const Bitmap shot = frame(step);
    EXPECT_THAT(shot.At(20, 50), LooksLike(Color(0.5f, 0, 0))) << step;
    EXPECT_THAT(shot.At(45, 50), LooksLike(Color(0.25f, 0, 0.5f))) << step;
    EXPECT_THAT(shot.At(55, 50), LooksLike(Color(0.25f, 0, 0.5f))) << step;
    EXPECT_THAT(shot.At(17 + 3 * step, 25), LooksLike(Color::White())) << step;
    EXPECT_EQ(shot.At(20, 50).a, 1) << step;
  }
}

TEST_F(DrawListTest, ATranslucentBackdropDrawnAgainShowsOverBlackAndLeavesTheTargetOpaque) {
  Begin();
  list.AddRect({}, kWhole, {.tint = Color::White()});
  RenderOffscreen(list);
  Begin();
  list.AddRect({}, kWhole, {.tint = {1, 0, 0, 0.5f}});
  const Bitmap shot = RenderOffscreen(list);
  EXPECT_THAT(shot.At(50, 50), LooksLike(Color(0.5f, 0, 0, 1)));
  EXPECT_EQ(shot.At(50, 50).a, 1);
}

TEST_F(DrawListTest, MemoryStaysFlatAndEvictedArtComesBack) {
  constexpr int kHuge = 1500;
  const Rect huge{{0, 0}, {kHuge, kHuge}};
  std::vector<Picture> backdrops;
  for (int index = 0; index < 20; ++index) {
    backdrops.push_back(Svg(std::to_string(index), "viewBox='0 0 1 1'", "<rect width='1' height='1' fill='red'/>"));
    Begin(kHuge);
    list.AddPicture(backdrops.back(), {}, huge);
  }
  EXPECT_LT(Atlas::Shared().Bytes(), 100u << 20);
  Begin(kHuge);
  list.AddPicture(backdrops.front(), {}, huge);
  EXPECT_THAT(RenderOffscreen(list).At(50, 50), LooksLike(kRed));
}

TEST_F(DrawListTest, AFrameOverTheBudgetEvictsTheArtOfTheFrameBeforeThatItDoesNotDraw) {
  // Ten pictures of 9 MB each make a frame over the budget by themselves.
  constexpr int kHuge = 1500;
  const Rect huge{{0, 0}, {kHuge, kHuge}};
  const auto drawTen = [&](std::string_view set) {
    Begin(kHuge);
    for (int index = 0; index < 10; ++index) {
      const std::string name = fmt::format("{} {}", set, index);
      list.AddPicture(Svg(name, "viewBox='0 0 1 1'", "<rect width='1' height='1' fill='blue'/>"), {}, huge);
    }
    const Bitmap shot = RenderOffscreen(list);
    std::vector<std::shared_ptr<Texture>> textures;
    for (const DrawList::Batch& batch : list.Batches()) textures.push_back(batch.texture);
    return std::pair{shot, textures};
  };
  const auto [firstShot, firstTextures] = drawTen("first");
  const auto [secondShot, secondTextures] = drawTen("second");
  EXPECT_TRUE(std::ranges::all_of(firstTextures, &Texture::isEvicted));
  EXPECT_TRUE(std::ranges::none_of(secondTextures, &Texture::isEvicted));
  EXPECT_LT(Atlas::Shared().Bytes(), 100u << 20);
  EXPECT_THAT(secondShot.At(50, 50), LooksLike(kBlue));
}

TEST_F(DrawListTest, AFrameOverTheBudgetPaintsItsNewArtOnlyOnceTheArtThatItDoesNotDrawIsEvicted) {
  constexpr int kHuge = 1500;
  const Rect huge{{0, 0}, {kHuge, kHuge}};
  std::vector<std::shared_ptr<Texture>> before;
  Begin(kHuge);
  for (int index = 0; index < 10; ++index) {
    list.AddPicture(Svg(fmt::format("before {}", index), "viewBox='0 0 1 1'", "<rect width='1' height='1'/>"), {},
                    huge);
    before.push_back(list.Batches().back().texture);
  }
  RenderOffscreen(list);
  Begin(kHuge);
  const auto watchful = std::make_shared<WatchfulArtwork>(
      Svg("after", "viewBox='0 0 1 1'", "<rect width='1' height='1' fill='red'/>"), before);
  list.AddPicture(Picture(watchful), {}, huge);
  EXPECT_THAT(RenderOffscreen(list).At(50, 50), LooksLike(kRed));
  EXPECT_GT(watchful->evictedWhenPainted, 0);
  EXPECT_EQ(watchful->evictedWhenPainted, std::ranges::count_if(before, &Texture::isEvicted));
}

TEST_F(DrawListTest, ADocumentPaintsAgainWholeAndInPartsAfterItsParsedFormIsLetGoOf) {
  const Picture flag = Flag();
  list.AddPicture(flag.Group("patch"), Transform2D::FromPose({50, 50}, 0, {2, 2}));
  EXPECT_THAT(RenderOffscreen(list).At(52, 52), LooksLike(kBlue));
  Begin();
  list.AddPicture(flag, {}, kWhole);
  const Bitmap whole = RenderOffscreen(list);
  EXPECT_THAT(whole.At(25, 25), LooksLike(kRed));
  EXPECT_THAT(whole.At(75, 75), LooksLike(kBlue));
}

TEST_F(DrawListTest, ArtPaintedInBandsOfRowsHasTheShapesOfArtPaintedWholeAndStaysInItsRows) {
  // Edges that fall between pixels, across every cut below.
  constexpr std::string_view kSlants =
      "<path d='M3 1 L37 4 L20 29 Z' fill='red'/>"
      "<circle cx='20' cy='15' r='9.3' fill='none' stroke='blue' stroke-width='1.7'/>";
  // Groups with an opacity, and a shape both filled and stroked with one, are painted on layers of their own, which a
  // band makes only as large as itself; a crop of such art too, with the view box away from the origin.
  const std::string onLayers = fmt::format(
      "<g id='all' opacity='0.6'>{}<g opacity='0.5'>{}</g></g>"
      "<rect x='8' y='6' width='20' height='17' fill='green' stroke='black' "
      "opacity='0.7'/>",
      kSlants, "<circle cx='12' cy='20' r='6' fill='yellow'/>");
  const Picture layered = Svg("layered slants", "viewBox='-5 3 40 30'", onLayers);
  struct Case {
    Picture art;
    Rect area;
  };
  const Case cases[] = {
      {Svg("slants", "viewBox='0 0 40 30'", std::string(kSlants)), {{0, 0}, {40, 30}}},
      {layered, {{0, 0}, {40, 30}}},
      {layered.Group("all"), {{0, 0}, {40, 30}}},
      {layered.Cropped({{4, 2}, {36, 26}}), {{0, 0}, {32, 24}}},
      {layered, {{10, 4}, {30, 26}}},
  };
  constexpr int kWidth = 97, kHeight = 73;
  constexpr std::uint32_t kUntouched = 0x12345678;
  for (const auto& [art, area] : cases) {
    SCOPED_TRACE(art.Name());
    std::vector<std::uint32_t> whole(kWidth * kHeight);
    art.Art()->PaintInto(whole.data(), kWidth, kHeight, kWidth, area);
    for (const std::vector<int>& cuts :
         std::vector<std::vector<int>>{{0, 1, 73}, {0, 24, 25, 49, 73}, {0, 36, 72, 73}}) {
      std::vector<std::uint32_t> banded(whole.size());
      for (std::size_t band = 0; band + 1 < cuts.size(); ++band) {
        art.Art()->PaintRowsInto(banded.data(), kWidth, kHeight, kWidth, area, cuts[band], cuts[band + 1]);
      }
      EXPECT_EQ(banded, whole) << "cut into " << cuts.size() - 1;
    }
    std::vector<std::uint32_t> oneBand(whole.size(), kUntouched);
    art.Art()->PaintRowsInto(oneBand.data(), kWidth, kHeight, kWidth, area, 24, 49);
    for (int row = 0; row < kHeight; ++row) {
      const auto first = oneBand.begin() + row * kWidth;
      const bool isUntouched =
          std::all_of(first, first + kWidth, [](std::uint32_t pixel) { return pixel == kUntouched; });
      EXPECT_EQ(isUntouched, row < 24 || row >= 49) << "row " << row;
    }
  }
}

/// Until the painting threads have painted all that was asked for ahead, and it has been handed to its textures.
void SettleAllAhead() {
  while (PaintQueue::IsPaintingAhead()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    PaintQueue::Settle();
  }
}

TEST_F(DrawListTest, TheFramePaintsForItselfOnlyTheArtThatItStillDraws) {
  Begin(100);
  list.AddPicture(Svg("drawn and then hidden", "viewBox='0 0 10 10'", "<rect width='10' height='10' fill='red'/>"), {},
                  Rect{{0, 0}, {100, 100}});
  EXPECT_TRUE(PaintQueue::PaintsForTheFrame());
  // As a picture found under a cover is.
  Atlas::Shared().Undraw(*list.Batches().back().texture);
  EXPECT_FALSE(PaintQueue::PaintsForTheFrame());
  PaintQueue::Settle();
  EXPECT_FALSE(PaintQueue::PaintsForTheFrame());
}

TEST_F(DrawListTest, ArtPaintedAheadIsTakenAtJustTheSizeThatWouldBePaintedAndDrawsAsArtPaintedThen) {
  // Over their budget, as earlier tests may leave them, the textures go until they are within it, art painted ahead
  // among them.
  Atlas::Shared().EvictUndrawn(0);
  ASSERT_FALSE(Atlas::Shared().IsOverBudget());
  // Large enough for a texture of its own.
  constexpr int kLarge = 500, kSmaller = 450;
  const auto disc = [](const std::string& name) {
    return Svg(name, "viewBox='0 0 10 10'", "<circle cx='5' cy='5' r='4.3' fill='red' stroke='blue'/>");
  };
  const Vec2 scale(kLarge / 10.f);
  // Drawn in three frames, so that the last draws each raster as the outline of its ink; what each frame paints for
  // itself.
  std::vector<bool> paints;
  const auto draw = [&](const Picture& picture, int side) {
    Bitmap shot;
    paints.clear();
    for (int frame = 0; frame < 3; ++frame) {
      Begin(kLarge);
      list.AddPicture(picture, {}, Rect{{0, 0}, Vec2(static_cast<float>(side))});
      paints.push_back(PaintQueue::UnstoredBytes() > 0);
      shot = RenderOffscreen(list);
    }
    return shot.pixels;
  };
  for (const int side : {kLarge, kSmaller}) {
    const Picture ahead = disc(side == kLarge ? "ahead" : "ahead, shown smaller");
    ahead.Art()->PaintAhead(scale);
    EXPECT_FALSE(ahead.Art()->PixelsAhead(scale)) << "on its way";
    SettleAllAhead();
    const std::vector<std::uint32_t> drawnAhead = draw(ahead, side);
    const std::vector<bool> paintsAhead = paints;
    EXPECT_EQ(drawnAhead, draw(disc(fmt::format("painted when drawn at {}", side)), side)) << side;
    EXPECT_THAT(paints, ElementsAre(true, false, false)) << "painted when drawn at " << side;
    // At a nearby size, as a popup's first frame draws its art while it springs open, the raster painted ahead stands
    // in for the one that the first frame would paint, which a later frame that draws it paints then.
    EXPECT_THAT(paintsAhead, ElementsAre(false, side != kLarge, false)) << side;
  }

  // A frame that draws art still being painted ahead waits for it.
  const Picture hurried = disc("hurried");
  hurried.Art()->PaintAhead(scale);
  Begin(kLarge);
  list.AddPicture(hurried, {}, Rect{{0, 0}, Vec2(kLarge)});
  EXPECT_THAT(RenderOffscreen(list).At(kLarge / 2, kLarge / 2), LooksLike(kRed));
  SettleAllAhead();
}

TEST_F(DrawListTest, ALargePictureComesOutWholeFromItsBands) {
  constexpr int kSideOfLarge = 1000;
  constexpr int kStripes = 100;
  std::string stripes;
  for (int stripe = 0; stripe < kStripes; ++stripe) {
    stripes += fmt::format("<rect y='{}' width='1' height='1' fill='{}'/>", stripe, stripe % 2 ? "blue" : "red");
  }
  list.Begin(kSideOfLarge, kSideOfLarge, 1);
  list.SetView({{1, 0}, {0, -1}, {0, kSideOfLarge}});
  list.AddPicture(Svg("stripes", fmt::format("viewBox='0 0 1 {}'", kStripes), stripes), {},
                  Rect{{0, 0}, {kSideOfLarge, kSideOfLarge}});
  const Bitmap shot = RenderOffscreen(list);
  constexpr int kRows = kSideOfLarge / kStripes;
  std::vector<int> wrongRows;
  for (int row = 0; row < kSideOfLarge; ++row) {
    if (row % kRows == 0 || row % kRows == kRows - 1) continue;  // The edges between stripes may blend.
    const Color wanted = (row / kRows) % 2 ? kBlue : kRed;
    const Color shown = shot.At(kSideOfLarge / 2, row);
    if (std::abs(shown.r - wanted.r) + std::abs(shown.b - wanted.b) > 0.03f) wrongRows.push_back(row);
  }
  EXPECT_THAT(wrongRows, testing::IsEmpty());
}

/// Stripes and circles that cross the lines between its tiles, over a gradient.
Picture LargeArt(std::string_view name, int width, int height) {
  const std::string size = fmt::format("viewBox='0 0 {} {}'", width, height);
  return Svg(name, size,
             "<linearGradient id='fade' x2='1' y2='1'><stop offset='0' stop-color='#208040'/>"
             "<stop offset='1' stop-color='#f0e0a0'/></linearGradient>"
             "<rect width='100%' height='100%' fill='url(#fade)'/>"
             "<path d='M10 10L1190 1190M1190 10L10 1190' stroke='#402060' stroke-width='7'/>"
             "<circle cx='400' cy='400' r='93.3' fill='#c03050' fill-opacity='0.6'/>"
             "<circle cx='800' cy='610' r='211.7' fill='none' stroke='white' stroke-width='2.5'/>");
}

std::set<const Texture*> TexturesOf(const DrawList& list) {
  std::set<const Texture*> textures;
  for (const DrawList::Batch& batch : list.Batches()) textures.insert(batch.texture.get());
  return textures;
}

TEST_F(DrawListTest, ArtLargerThanTheViewIsPaintedInTilesThatJoinAsTheWholeWould) {
  constexpr int kArt = 1200, kMargin = 50;
  const Picture art = LargeArt("joined", kArt, kArt);
  // Half a pixel off, so that every pixel blends two texels, and those beside a tile's edge blend across it.
  constexpr float kHalf = 0.5f;
  Begin(kArt);
  list.AddPicture(art, {}, Rect{{-kHalf, -kHalf}, {kArt - kHalf, kArt - kHalf}});
  ASSERT_EQ(TexturesOf(list).size(), 1u);
  const Bitmap whole = RenderOffscreen(list);

  // The view is smaller than the art by a margin all round, so the art is cut; the lines between the tiles cross it.
  Begin(kArt - 2 * kMargin);
  list.AddPicture(art, {},
                  Rect{{-kMargin - kHalf, -kMargin - kHalf}, {kArt - kMargin - kHalf, kArt - kMargin - kHalf}});
  EXPECT_EQ(TexturesOf(list).size(), 9u);
  const Bitmap tiled = RenderOffscreen(list);
  // Painting a tile is not always exact to the level where a stroke's edge meets the corner of a tile, but a gap or a
  // shifted tile would tell along a whole line.
  int mostApart = 0, apartByMoreThanOne = 0;
  for (int y = 0; y < tiled.height; ++y) {
    for (int x = 0; x < tiled.width; ++x) {
      const std::uint32_t ours = tiled.pixels[y * tiled.width + x];
      const std::uint32_t wanted = whole.pixels[(y + kMargin) * whole.width + x + kMargin];
      int apart = 0;
      for (int shift = 0; shift < 32; shift += 8) {
        apart = std::max(apart,
                         std::abs(static_cast<int>(ours >> shift & 0xff) - static_cast<int>(wanted >> shift & 0xff)));
      }
      mostApart = std::max(mostApart, apart);
      apartByMoreThanOne += apart > 1;
    }
  }
  EXPECT_LE(mostApart, 8);
  EXPECT_LT(apartByMoreThanOne, tiled.width * tiled.height / 10'000);
}

TEST_F(DrawListTest, OnlyTheTilesInViewArePainted) {
  constexpr int kView = 400;
  const Picture strip = LargeArt("strip", 4000, kView);
  Begin(kView);
  list.AddPicture(strip, {}, Rect{{0, 0}, {4000, kView}});
  ASSERT_EQ(TexturesOf(list).size(), 1u);
  // Held, so that a tile painted later cannot be given the address of this one once the budget has let it go.
  const std::shared_ptr<Texture> firstTile = list.Batches().front().texture;
  EXPECT_LE(firstTile->width, 512 + 3);
  EXPECT_THAT(RenderOffscreen(list).At(kView / 2, 10), testing::Not(LooksLike(Color::Black())));

  // Drawn further along, the next tile is painted and the first is left for the budget to take.
  Begin(kView);
  list.AddPicture(strip, {}, Rect{{-700, 0}, {3300, kView}});
  const std::set<const Texture*> along = TexturesOf(list);
  EXPECT_EQ(along.size(), 2u);
  EXPECT_FALSE(along.contains(firstTile.get()));
}

TEST_F(DrawListTest, TheTilesJustOutOfViewAreListedToBePaintedAheadAndNotPainted) {
  constexpr int kView = 400;
  const Picture strip = LargeArt("strip", 4000, kView);
  const auto nearView = [&] {
    std::vector<std::size_t> tiles;
    for (const DrawList::Wanted& wanted : list.TilesNearView()) {
      EXPECT_EQ(wanted.picture.Art(), strip.Art());
      tiles.push_back(*wanted.tile);
    }
    return tiles;
  };
  // Tiles of 500 pixels: the second begins 100 pixels past the view's edge, the third 600.
  Begin(kView);
  list.AddPicture(strip, {}, Rect{{0, 0}, {4000, kView}});
  EXPECT_THAT(nearView(), testing::ElementsAre(1u));
  EXPECT_EQ(TexturesOf(list).size(), 1u);
  // Moved along, the first tile has left the view by 200 pixels and the fourth is still 400 pixels away.
  Begin(kView);
  list.AddPicture(strip, {}, Rect{{-700, 0}, {3300, kView}});
  EXPECT_THAT(nearView(), testing::ElementsAre(0u));
  EXPECT_EQ(TexturesOf(list).size(), 2u);
}

TEST_F(DrawListTest, OverTheBudgetWhatAFrameDrawsOfSparsePagesIsPaintedAgainTogether) {
  // Small pictures fill a few pages; then each frame draws one of every page beside a frame's worth of large ones.
  constexpr int kHuge = 1500, kSmall = 250, kCount = 320;
  std::vector<Picture> small;
  Begin(kHuge);
  for (int index = 0; index < kCount; ++index) {
    small.push_back(
        Svg(fmt::format("small {}", index), "viewBox='0 0 1 1'", "<rect width='1' height='1' fill='red'/>"));
    list.AddPicture(small.back(), {}, Rect::FromSize({0, 0}, {kSmall, kSmall}));
  }
  RenderOffscreen(list);
  std::set<const Texture*> pages = TexturesOf(list);
  ASSERT_GE(pages.size(), 4u);

  std::vector<Picture> huge;
  for (int index = 0; index < 10; ++index) {
    // Translucent, so that none hides the others and all of them take the budget.
    huge.push_back(Svg(fmt::format("huge {}", index), "viewBox='0 0 1 1'",
                       "<rect width='1' height='1' fill='blue' fill-opacity='0.5'/>"));
  }
  const auto drawFew = [&] {
    Begin(kHuge);
    for (const Picture& picture : huge) list.AddPicture(picture, {}, Rect{{0, 0}, {kHuge, kHuge}});
    const std::size_t hugeBatches = list.Batches().size();
    for (int index = 0; index < kCount; index += kCount / 8) {
      list.AddPicture(small[index], {}, Rect::FromSize({0, 0}, {kSmall, kSmall}));
    }
    std::set<const Texture*> smallTextures;
    for (std::size_t batch = hugeBatches; batch < list.Batches().size(); ++batch) {
      smallTextures.insert(list.Batches()[batch].texture.get());
    }
    const Bitmap shot = RenderOffscreen(list);
    EXPECT_THAT(shot.At(kSmall / 2, kHuge - kSmall / 2), LooksLike(kRed));
    return smallTextures;
  };
  const std::size_t before = drawFew().size();
  for (std::size_t frame = 0; frame < pages.size(); ++frame) drawFew();
  const std::size_t after = drawFew().size();
  EXPECT_GE(before, 4u);
  EXPECT_LE(after, 2u);
}

TEST_F(DrawListTest, PicturesPaintedTogetherLandWhereTheyWereAskedFor) {
  constexpr int kSquares = 5;
  constexpr float kCell = static_cast<float>(kSide) / kSquares;
  const auto colourOf = [](int column, int row) { return Color(column / 4.0f, row / 4.0f, 1 - column / 4.0f, 1); };
  for (int row = 0; row < kSquares; ++row) {
    for (int column = 0; column < kSquares; ++column) {
      const Picture square = Svg(fmt::format("square {} {}", column, row), "viewBox='0 0 1 1'",
                                 "<rect width='1' height='1' fill='" + colourOf(column, row).ToText() + "'/>");
      list.AddPicture(square, {}, Rect::FromSize(Vec2(column, row) * kCell, Vec2(kCell)));
    }
  }
  const Bitmap shot = RenderOffscreen(list);
  for (int row = 0; row < kSquares; ++row) {
    for (int column = 0; column < kSquares; ++column) {
      const Vec2 centre = (Vec2(column, kSquares - 1 - row) + 0.5f) * kCell;
      EXPECT_THAT(shot.At(static_cast<int>(centre.x), static_cast<int>(centre.y)), LooksLike(colourOf(column, row)));
    }
  }
}

/// Counts the threads that paint art of its kind at once.
class CrowdedArtwork final : public Artwork {
 public:
  struct Count {
    std::atomic<int> now = 0, most = 0;
  };

  CrowdedArtwork(Count& count, bool isShapes) : count(count), isShapes(isShapes) { size = {1024, 1024}; }

  void PaintOn(Cairo* /*cairo*/) const override {
    const int now = ++count.now;
    for (int most = count.most; most < now && !count.most.compare_exchange_weak(most, now);) {
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    --count.now;
  }
  bool PaintsOnAnyThread() const override { return true; }
  bool PaintsOnThreadsAtOnce() const override { return !isShapes; }
  bool IsPlayedBackShapes() const override { return isShapes; }

 private:
  Count& count;
  bool isShapes;
};

TEST_F(DrawListTest, PicturesArePaintedOnFiveThreadsAtMostThoughShapesPlayedBackHaveThreadsOfTheirOwn) {
  CrowdedArtwork::Count pictures, shapes;
  std::vector<std::shared_ptr<CrowdedArtwork>> art;
  for (const bool isShapes : {false, true}) {
    for (int index = 0; index < 6; ++index) {
      art.push_back(std::make_shared<CrowdedArtwork>(isShapes ? shapes : pictures, isShapes));
      for (int copy = 0; copy < (isShapes ? 8 : 1); ++copy) art.back()->ExactRaster(1.0f / (1 + copy));
    }
  }
  PaintQueue::Settle();
  EXPECT_GT(pictures.most, 0);
  EXPECT_LE(pictures.most, 5) << "four painting threads and the main one";
  const int spare = static_cast<int>(std::max(1u, std::thread::hardware_concurrency())) - 1;
  EXPECT_LE(shapes.most, 1 + std::min(spare, 8)) << "with four threads kept for shapes";
}

TEST_F(DrawListTest, NewArtGoesBesideWhatWasDrawnJustBefore) {
  const auto square = [](const std::string& name) {
    return Svg(name, "viewBox='0 0 1 1'", "<rect width='1' height='1' fill='red'/>");
  };
  const Picture early = square("early");
  list.AddPicture(early, {}, Rect{{0, 0}, {10, 10}});
  for (int index = 0; index < 30; ++index) {  // More than a page holds.
    list.AddPicture(square(fmt::format("filler {}", index)), {}, Rect{{0, 0}, {390, 390}});
  }
  Begin();
  list.AddPicture(early, {}, Rect{{0, 0}, {10, 10}});
  list.AddPicture(square("late"), {}, Rect{{20, 20}, {30, 30}});
  EXPECT_EQ(list.Batches().size(), 1u);
}

TEST_F(DrawListTest, ASharedPageKeepsOnlyTheRowsThatItsArtTakesAndKeepsItsArtAsItGrows) {
  constexpr int kView = 400;
  const auto square = [](const std::string& name, const Color& colour) {
    return Svg(name, "viewBox='0 0 1 1'", "<rect width='1' height='1' fill='" + colour.ToText() + "'/>");
  };
  const Picture early = square("early", kRed), late = square("late", kBlue);
  const Rect earlyArea = Rect::FromSize({0, 0}, {20, 20}), lateArea = Rect::FromSize({0, 40}, {380, 300});
  // Earlier art may have grown every page: wide bars are drawn one a frame until one lies on a page that has not grown,
  // which then has no shelf as tall as the late art, and what follows goes beside it.
  bool isOnNewPage = false;
  for (int index = 0; index < 200 && !isOnNewPage; ++index) {
    Begin(kView);
    list.AddPicture(square(fmt::format("filler {}", index), kBlue), {}, Rect::FromSize({0, 0}, {390, 200}));
    RenderOffscreen(list);
    isOnNewPage = list.Batches().front().texture->storedHeight == Atlas::kFirstPageRows;
  }
  ASSERT_TRUE(isOnNewPage);
  Begin(kView);
  list.AddPicture(early, {}, earlyArea);
  RenderOffscreen(list);
  const std::shared_ptr<Texture> page = list.Batches().front().texture;
  const int firstRows = page->storedHeight;
  EXPECT_LT(firstRows, page->height);

  // Taller than the rows left: the page grows, and what it held before is drawn from the grown page.
  Begin(kView);
  list.AddPicture(early, {}, earlyArea);
  list.AddPicture(late, {}, lateArea);
  const Bitmap shot = RenderOffscreen(list);
  EXPECT_EQ(TexturesOf(list), std::set<const Texture*>{page.get()});
  EXPECT_GT(page->storedHeight, firstRows);
  EXPECT_THAT(shot.At(10, kView - 10), LooksLike(kRed));
  EXPECT_THAT(shot.At(190, kView - 190), LooksLike(kBlue));
}

TEST_F(DrawListTest, WhatAnOpaquePictureOverTheWholeViewHidesIsNeitherDrawnNorCountedAsDrawn) {
  // Each picture takes a texture of its own. A backdrop that starts with an opaque rectangle over its view box is known
  // to be opaque at once; a path only once it has been painted.
  constexpr int kView = 600;
  const Picture hidden = Svg("hidden map", "viewBox='0 0 1 1'", "<rect width='1' height='1' fill='red'/>");
  const Picture sky = Svg("opaque sky", "viewBox='0 0 1 1'",
                          "<linearGradient id='g'><stop stop-color='#00f'/><stop offset='1' stop-color='#0000ff'/>"
                          "</linearGradient><rect width='1' height='1' fill='url(#g)'/>");
  const Picture path = Svg("opaque path", "viewBox='0 0 1 1'", "<path d='M0 0H1V1H0Z' fill='blue'/>");
  const Picture faded =
      Svg("faded sky", "viewBox='0 0 1 1'", "<rect width='1' height='1' fill='blue' opacity='0.99'/>");
  const Rect whole = Rect::FromSize({0, 0}, {kView, kView});
  const Rect offView = Rect::FromSize({-0.5f, 0.5f}, {kView, kView});
  struct Case {
    const char* name;
    const Picture& backdrop;
    Rect area;
    float alpha;
    bool hidesAtOnce, hidesOncePainted;
  };
  for (const Case& test :
       {Case{"known at once", sky, whole, 1, true, true}, Case{"known once painted", path, whole, 1, false, true},
        Case{"half a pixel off", path, offView, 1, false, false},
        Case{"drawn translucent", sky, whole, 0.99f, false, false},
        Case{"translucent art", faded, whole, 1, false, false}}) {
    SCOPED_TRACE(test.name);
    std::shared_ptr<Texture> hiddenArt;
    const auto draw = [&](bool hides) {
      Begin(kView);
      list.AddPicture(hidden, {}, whole);
      hiddenArt = list.Batches().front().texture;
      list.AddPicture(test.backdrop, {}, test.area, {.tint = Color::White().WithAlpha(test.alpha)});
      list.AddRect({}, Rect::FromSize({0, 0}, {10, 10}), {.tint = kRed});
      EXPECT_EQ(list.Batches().size(), hides ? 2u : 3u);
      EXPECT_EQ(hiddenArt->lastUsedFrame == Atlas::Shared().Frame(), !hides);
      return RenderOffscreen(list);
    };
    const Bitmap painting = draw(test.hidesAtOnce);
    const Bitmap shot = draw(test.hidesOncePainted);
    EXPECT_EQ(shot.pixels, painting.pixels);
    EXPECT_THAT(shot.At(kView / 2, kView / 2), LooksLike(kBlue));
    EXPECT_THAT(shot.At(5, kView - 5), LooksLike(kRed));
  }
}

TEST_F(DrawListTest, WhatOpaquePicturesTogetherOverTheWholeViewHideIsDroppedAndWhatLiesOverThemIsKept) {
  // A backdrop over the top and a panel with round corners over the bottom, both known to be opaque from their files.
  constexpr int kView = 600;
  const Picture hidden = Svg("hidden lobby", "viewBox='0 0 1 1'", "<path d='M0 0H1V1H0Z' fill='red'/>");
  const Picture sky = Svg("top sky", "viewBox='0 0 1 1'", "<rect width='1' height='1' fill='#00f'/>");
  const Picture panel =
      Svg("round panel", "viewBox='0 0 40 40' data-slice='12'", "<rect width='40' height='40' rx='10' fill='#00f'/>");
  const Rect top = Rect::FromSize({0, 250}, {kView, 350});
  struct Case {
    const char* name;
    Rect panelArea;
    bool hides;
  };
  for (const Case& test : {Case{"the panel's corners out of view", Rect::FromSize({-20, -20}, {640, 300}), true},
                           Case{"its bottom corners in the view's", Rect::FromSize({0, 0}, {kView, 300}), false},
                           Case{"a gap between them", Rect::FromSize({-20, -20}, {640, 240}), false}}) {
    SCOPED_TRACE(test.name);
    for (int frame = 0; frame < 2; ++frame) {
      Begin(kView);
      list.AddPicture(hidden, {}, Rect::FromSize({0, 0}, {kView, kView}));
      const std::shared_ptr<Texture> hiddenArt = list.Batches().front().texture;
      list.AddRect({}, Rect::FromSize({100, 100}, {10, 10}), {.tint = kRed});
      list.AddPicture(sky, {}, top);
      // Over the sky, so shown: it keeps the white texture drawn, which the hidden square drew from too.
      list.AddRect({}, Rect::FromSize({5, 585}, {10, 10}), {.tint = kRed});
      list.AddSliced(panel, {}, test.panelArea);
      EXPECT_EQ(std::ranges::count(list.Batches(), hiddenArt, &DrawList::Batch::texture), test.hides ? 0 : 1);
      EXPECT_EQ(hiddenArt->lastUsedFrame == Atlas::Shared().Frame(), !test.hides);
      EXPECT_EQ(Picture::White().Art()->RasterFor({1, 1}).texture->lastUsedFrame, Atlas::Shared().Frame());
      const Bitmap shot = RenderOffscreen(list);
      EXPECT_THAT(shot.At(10, 10), LooksLike(kRed));
      EXPECT_THAT(shot.At(300, 150), LooksLike(kBlue));
      EXPECT_THAT(shot.At(300, 450), LooksLike(kBlue));
    }
  }
}

TEST_F(DrawListTest, WhatAnOpaquePanelHidesOfWhatLiesUnderItIsNotDrawn) {
  // Each picture under the panel takes a texture of its own: one wholly under it, one that reaches out beyond its edge.
  constexpr int kView = 600;
  constexpr Color kGreen{0, 1, 0, 1};
  const Picture under = Svg("under the panel", "viewBox='0 0 1 1'", "<rect width='1' height='1' fill='red'/>");
  const Picture beside = Svg("beside the panel", "viewBox='0 0 1 1'", "<rect width='1' height='1' fill='lime'/>");
  const Picture panel = Svg("opaque panel", "viewBox='0 0 1 1'", "<rect width='1' height='1' fill='#00f'/>");
  for (int frame = 0; frame < 2; ++frame) {
    Begin(kView);
    list.AddPicture(under, {}, Rect::FromSize({90, 90}, {420, 420}));
    const std::shared_ptr<Texture> underArt = list.Batches().back().texture;
    list.AddPicture(beside, {}, Rect::FromSize({150, 150}, {410, 410}));
    const std::shared_ptr<Texture> besideArt = list.Batches().back().texture;
    list.AddPicture(panel, {}, Rect::FromSize({50, 50}, {500, 500}));
    ASSERT_NE(underArt, besideArt);
    EXPECT_EQ(std::ranges::count(list.Batches(), underArt, &DrawList::Batch::texture), 0);
    EXPECT_NE(underArt->lastUsedFrame, Atlas::Shared().Frame());
    EXPECT_EQ(std::ranges::count(list.Batches(), besideArt, &DrawList::Batch::texture), 1);
    const Bitmap shot = RenderOffscreen(list);
    EXPECT_THAT(shot.At(300, 300), LooksLike(kBlue));
    EXPECT_THAT(shot.At(555, 300), LooksLike(kGreen));
  }
}

TEST_F(DrawListTest, ADocumentThatThePainterRejectsIsReportedOnce) {
  const Picture broken = Svg("broken", "viewBox='0 0 1 1'", "<desc>&undefined;</desc>");
  for (int frame = 0; frame < 2; ++frame) {
    Begin();
    list.AddPicture(broken, {}, kWhole);
    RenderOffscreen(list);
  }
  list.AddPicture(broken, {}, Rect{{0, 0}, {3, 3}});
  RenderOffscreen(list);
  EXPECT_THAT(TakeErrorReports(), ElementsAre(HasSubstr("broken")));
}

TEST(PictureTest, AShapeOnlyFilledOrStrokedTakesItsOpacityIntoItsPaint) {
  constexpr Color kHalfBlue{0, 0, 0.5f, 0.5f};
  const struct {
    const char* name;
    const char* body;
    Color shown;
  } kCases[] = {
      {"within a faded group",
       "<g fill-opacity='0.5'><rect width='10' height='10' fill='red' opacity='0.5'/></g>",
       {0.25f, 0, 0, 0.25f}},
      {"stroked only", "<path d='M0 5H10' stroke='blue' stroke-width='4' fill='none' opacity='0.5'/>", kHalfBlue},
      {"stroked over its fill",
       "<rect x='2' y='2' width='6' height='6' fill='red' stroke='blue' stroke-width='2' opacity='0.5'/>", kHalfBlue},
      {"stroked where it is used",
       "<rect id='r' x='2' y='2' width='6' height='6' fill='red' opacity='0.5'/>"
       "<use href='#r' stroke='blue' stroke-width='2'/>",
       {0.25f, 0, 0.5f, 0.75f}},
      {"stroked where it is used, linked under another prefix",
       "<rect id='r' x='2' y='2' width='6' height='6' fill='red' opacity='0.5'/>"
       "<use xmlns:l='http://www.w3.org/1999/xlink' l:href='#r' stroke='blue' stroke-width='2'/>",
       {0.25f, 0, 0.5f, 0.75f}},
  };
  for (const auto& [name, body, shown] : kCases) {
    const Color pixel = Bitmap::Of(Svg(name, "viewBox='0 0 10 10'", body), 10, 10).At(2, 5);
    EXPECT_NEAR(pixel.r, shown.r, 0.02f) << name;
    EXPECT_NEAR(pixel.b, shown.b, 0.02f) << name;
    EXPECT_NEAR(pixel.a, shown.a, 0.02f) << name;
  }
}

TEST_F(DrawListTest, OverTheBudgetNewArtThatAnOpaquePictureHidesIsNeverPainted) {
  constexpr int kHuge = 1500;
  const Rect huge{{0, 0}, {kHuge, kHuge}};
  Begin(kHuge);
  for (int index = 0; index < 10; ++index) {
    list.AddPicture(Svg(fmt::format("filler {}", index), "viewBox='0 0 1 1'", "<rect width='1' height='1'/>"), {},
                    huge);
  }
  RenderOffscreen(list);
  ASSERT_TRUE(Atlas::Shared().IsOverBudget());

  Begin(kHuge);
  const auto hidden = std::make_shared<WatchfulArtwork>(
      Svg("hidden new art", "viewBox='0 0 1 1'", "<rect width='1' height='1' fill='red'/>"),
      std::vector<std::shared_ptr<Texture>>{});
  list.AddPicture(Picture(hidden), {}, huge);
  const std::shared_ptr<Texture> hiddenArt = list.Batches().back().texture;
  list.AddPicture(Svg("cover", "viewBox='0 0 1 1'", "<rect width='1' height='1' fill='#00f'/>"), {}, huge);
  EXPECT_THAT(RenderOffscreen(list).At(50, 50), LooksLike(kBlue));
  EXPECT_TRUE(hiddenArt->isEvicted);
  EXPECT_EQ(hidden->evictedWhenPainted, -1);
}

TEST_F(DrawListTest, OverTheBudgetNewArtThatAnOpaquePictureHidesTakesNoRoomFromTheArtKept) {
  // An opaque backdrop and ten translucent pictures over it, each of about nine megabytes, then a frame that draws only
  // the backdrop, with and without new art under it that it hides: as many of the others are kept either way.
  constexpr int kHuge = 1500;
  const Rect huge{{0, 0}, {kHuge, kHuge}};
  const Picture backdrop = Svg("backdrop", "viewBox='0 0 1 1'", "<rect width='1' height='1' fill='#00f'/>");
  std::vector<Picture> veils;
  for (int index = 0; index < 10; ++index) {
    veils.push_back(Svg(fmt::format("veil {}", index), "viewBox='0 0 1 1'",
                        "<rect width='1' height='1' fill='#000' fill-opacity='0.1'/>"));
  }
  const auto keptAfterTheBackdropAlone = [&](const Picture* hidden) {
    Begin(kHuge);
    list.AddPicture(backdrop, {}, huge);
    for (const Picture& veil : veils) list.AddPicture(veil, {}, huge);
    RenderOffscreen(list);
    EXPECT_TRUE(Atlas::Shared().IsOverBudget());
    std::vector<std::shared_ptr<Texture>> textures;
    for (const DrawList::Batch& batch : list.Batches()) textures.push_back(batch.texture);
    Begin(kHuge);
    if (hidden) list.AddPicture(*hidden, {}, huge);
    list.AddPicture(backdrop, {}, huge);
    EXPECT_EQ(list.Batches().size(), 1u);
    EXPECT_THAT(RenderOffscreen(list).At(kHuge / 2, kHuge / 2), LooksLike(kBlue));
    return std::ranges::count_if(textures, [](const auto& texture) { return !texture->isEvicted; });
  };
  const std::ptrdiff_t kept = keptAfterTheBackdropAlone(nullptr);
  EXPECT_GT(kept, 2);
  const Picture hidden = Svg("hidden new map", "viewBox='0 0 1 1'", "<rect width='1' height='1' fill='red'/>");
  EXPECT_EQ(keptAfterTheBackdropAlone(&hidden), kept);
}

/// Art painted ahead and packed that a frame over the budget takes, and then finds hidden under opaque art, is kept for
/// the budget to let go of, as all art painted before is: only its unpacking waits, not its painting.
TEST_F(DrawListTest, OverTheBudgetArtPaintedAheadThatAnOpaquePictureHidesIsKept) {
  constexpr int kHuge = 1500;
  const Rect huge{{0, 0}, {kHuge, kHuge}};
  const Picture ahead =
      Svg("painted ahead, then hidden", "viewBox='0 0 1 1'", "<rect width='1' height='1' fill='red'/>");
  ahead.Art()->PaintAhead(Vec2(kHuge));
  SettleAllAhead();
  const Picture backdrop = Svg("backdrop over it", "viewBox='0 0 1 1'", "<rect width='1' height='1' fill='#00f'/>");
  std::vector<Picture> veils;
  for (int index = 0; index < 10; ++index) {
    veils.push_back(Svg(fmt::format("veil over the budget {}", index), "viewBox='0 0 1 1'",
                        "<rect width='1' height='1' fill='#000' fill-opacity='0.1'/>"));
  }
  Begin(kHuge);
  for (const Picture& veil : veils) list.AddPicture(veil, {}, huge);
  RenderOffscreen(list);
  ASSERT_TRUE(Atlas::Shared().IsOverBudget());
  ASSERT_FALSE(ahead.Art()->PixelsAhead(Vec2(kHuge))) << "still painted ahead";
  Begin(kHuge);
  list.AddPicture(ahead, {}, huge);
  const std::shared_ptr<Texture> taken = list.Batches().front().texture;
  ASSERT_TRUE(taken->holdsOneRaster);
  list.AddPicture(backdrop, {}, huge);
  EXPECT_EQ(list.Batches().size(), 1u);
  EXPECT_FALSE(taken->isEvicted);
  EXPECT_THAT(RenderOffscreen(list).At(kHuge / 2, kHuge / 2), LooksLike(kBlue));
}

TEST(PictureTest, ArtIsKnownOpaqueBeforePaintingOnlyIfItStartsWithAnOpaqueRectangleOverItsViewBox) {
  const std::string stops = "<linearGradient id='g'><stop stop-color='#123'/><stop offset='1' stop-color='#456789'";
  const std::optional<Vec2> kSquare = Vec2(0);
  const struct {
    const char* body;
    std::optional<Vec2> corners;
  } kCases[] = {
      {"<rect width='8' height='4' fill='#fff'/><circle r='1' fill='red'/>", kSquare},
      {"<defs/><rect x='-1' y='0' width='9' height='5' rx='0' fill='url(#g)'/>", kSquare},
      {"<rect width='8' height='4' fill='url(#h)'/>", std::nullopt},
      {"<rect width='8' height='4' fill='#ffffff80'/>", std::nullopt},
      {"<rect width='8' height='4' fill='#fff' fill-opacity='0.9'/>", std::nullopt},
      {"<rect width='8' height='4' fill='#fff' rx='1'/>", Vec2(1, 1)},
      {"<rect width='8' height='4' fill='#fff' ry='1.5'/>", Vec2(1.5f, 1.5f)},
      {"<rect width='8' height='4' fill='#fff' rx='3' ry='9'/>", Vec2(3, 2)},
      {"<rect width='100%' height='100%' fill='#fff'/>", std::nullopt},
      {"<rect width='8' height='3.9' fill='#fff'/>", std::nullopt},
      {"<rect width='8' height='4' fill='#fff' display='none'/>", std::nullopt},
      {"<circle r='9' fill='#fff'/><rect width='8' height='4' fill='#fff'/>", std::nullopt},
  };
  for (const auto& test : kCases) {
    SCOPED_TRACE(test.body);
    const std::string gradients = stops +
                                  "/></linearGradient><linearGradient id='h'><stop stop-color='#fff' "
                                  "stop-opacity='0.5'/></linearGradient>";
    const Picture art = Svg("opaque?", "viewBox='0 0 8 4'", gradients + test.body);
    EXPECT_EQ(art.Art()->OpaqueCorners(), test.corners);
    EXPECT_EQ(art.Art()->IsOpaque(), test.corners == kSquare);
  }
  EXPECT_FALSE(Svg("group", "viewBox='0 0 8 4'", "<rect width='8' height='4' fill='#fff'/><g id='part'/>")
                   .Art()
                   ->Group("part")
                   .Art()
                   ->IsOpaque());
}

TEST(PictureTest, UnknownNamesAreErrors) {
  Flag();
  for (const char* name : {"No/such", "flag#none", "flag@none", "icon:no-such", "icon:padlock/no-such", "glyph:"}) {
    EXPECT_THROW(Picture::FromText(name), ContentError) << name;
  }
  EXPECT_EQ(Picture::Load("icon:padlock/gold"), Picture::Icon("padlock", "gold"));
}

TEST(PictureTest, EveryArtFileCanBePainted) {
  for (const std::string& file : Assets::List("Art", ".svg")) {
    Bitmap::Of(Picture::Load(file.substr(0, file.rfind('.'))), 8, 8);
  }
}

/// As the window game's driver takes its screenshots: the window's driver, which alone has the atlas's pixels, draws
/// them, and goes on drawing the window afterwards.
TEST_F(DrawListTest, AScreenshotTakenWhileAWindowShowsTheGameIsDrawnByTheWindowsDriver) {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  Gpu::RequestContext();
  // The graphics driver is unloaded with the last window that draws through it, and keeps memory past that, so the
  // window stays open for the rest of the process.
  static SDL_Window* const shown = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  ASSERT_TRUE(shown) << SDL_GetError();
  Gpu window(shown);
  window.TakeOn();
  const auto square = [&](std::string_view name, std::string_view fill) {
    Begin();
    list.AddPicture(Svg(name, "viewBox='0 0 10 10'", fmt::format("<rect width='10' height='10' fill='{}'/>", fill)), {},
                    Rect{{20, 20}, {60, 60}});
  };
  square("shown-in-the-window", "red");
  const Bitmap drawn = window.DrawToBitmap(list);
  EXPECT_THAT(drawn.At(40, 40), LooksLike(kRed));
  const Bitmap shot = RenderOffscreen(list);
  EXPECT_THAT(shot.At(40, 40), LooksLike(kRed));
  EXPECT_TRUE(shot.pixels == drawn.pixels);
  square("shown-after-the-shot", "blue");
  EXPECT_THAT(window.DrawToBitmap(list).At(40, 40), LooksLike(kBlue));
}

}  // namespace
}  // namespace qm
