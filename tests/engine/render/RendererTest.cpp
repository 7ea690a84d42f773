#include "engine/render/Renderer.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Picture.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"

namespace qm {
namespace {

std::string drawn;

class NameRenderer final : public Renderer {
 public:
  void Draw(DrawList&) override { drawn += Name(); }
};

REGISTER_ELEMENT(named, NameRenderer)

TEST(RendererTest, SortsByLayerOrderDepthAndHeightWithGroupsAsOne) {
  World world;
  Prefab::Define("scene", R"(<node>
    <named name="h" sortingLayer="Effects" sortingOrder="-5"/>
    <named name="g" sortingOrder="1" position="0 9"/>
    <named name="f" position="0 -1"/>
    <node component="SortingGroup">
      <named name="e" sortingLayer="Overlay"/>
      <named name="c" position="0 -5"/>
      <named name="d" position="0 5"/>
    </node>
    <named name="b" position="0 1"/>
    <named name="a" position="0 -9" depth="1"/>
    <node hidden="true"><named name="x"/></node>
  </node>)")
      .Instantiate();
  DrawList list;
  list.Begin(720, 1280, 1);
  DrawWorld(world, list);
  EXPECT_EQ(drawn, "abcdefgh");
}

TEST(RendererTest, TheCameraShownLastMapsTheWorldToTheScreen) {
  World world;
  Camera& first = Node::Create("first").Add<Camera>();
  Camera& camera = Node::Create("second").Add<Camera>();
  camera.orthographicSize = 8;
  camera.SetPosition({10, 2});
  EXPECT_EQ(Camera::MainView().Apply(Vec2(5.5f, 10)), Vec2(0, 0));
  EXPECT_LT(Distance(camera.ScreenToWorld({720, 1280}), {14.5f, -6}), 0.001f);
  camera.Hide();
  EXPECT_EQ(Camera::Main(), &first);
}

TEST(RendererTest, TheWorldIsLaidOnWholePixelsAndACameraMovedByLessThanHalfAPixelPaintsTheSamePixels) {
  World world;
  Prefab::Define("square", R"(<node><sprite size="1 1" position="0.25 0.5"/></node>)").Instantiate();
  Camera& camera = Node::Create("camera").Add<Camera>();
  // 80 screen units to a world unit, so 1.5 pixels to a screen unit give 120 pixels to a world unit.
  camera.orthographicSize = 8;
  constexpr float kPixel = 1.f / 120;
  const auto cornerFrom = [&](Vec2 cameraAt) {
    camera.SetPosition(cameraAt);
    DrawList list;
    list.Begin(1080, 1920, 1.5f);
    DrawWorld(world, list);
    return list.Vertices().at(0).position;
  };
  const Vec2 corner = cornerFrom({2, 1});
  EXPECT_EQ(corner, Vec2(std::round(corner.x), std::round(corner.y)));
  EXPECT_EQ(cornerFrom({2 + 0.3f * kPixel, 1 - 0.4f * kPixel}), corner);
  EXPECT_EQ(cornerFrom({2 + 0.3f * kPixel, 1 + 0.7f * kPixel}), corner + Vec2(0, 1));
  EXPECT_EQ(cornerFrom({2 - 2 * kPixel, 1}), corner + Vec2(2, 0));
}

/// A small square that counts the frames that lay it out.
class LaidOut final : public Renderer {
 public:
  void Draw(DrawList& list) override {
    ++frames;
    list.AddRect(GetNode().WorldTransform(), Rect::FromCenter({0, 0}, {1, 1}), {.tint = {1, 0, 0, 1}});
  }
  int frames = 0;
};

REGISTER_ELEMENT(laidOut, LaidOut)

/// An opaque picture over all of the screen, or over that much of it moved by `offset` screen units, as a full-window
/// screen's backdrop is, drawn over the interface of the screens below it.
class Backdrop final : public Renderer {
 public:
  Backdrop() {
    sortingLayer = SortingLayer::UI;
    sortingOrder = 100;
  }
  void Draw(DrawList& list) override {
    static const Picture kOpaque = Picture::FromSvg(
        "opaque backdrop",
        "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 1 1'><rect width='1' height='1' fill='#00f'/></svg>");
    const DrawList::Scope scope(list);
    list.SetView({{1, 0}, {0, -1}, {0, 1280}});
    list.AddPicture(kOpaque, {}, Rect::FromSize({offset, 0}, {720, 1280}), {.tint = Color::White().WithAlpha(alpha)});
  }
  float alpha = 1;
  float offset = 0;
};

struct Drawn {
  std::vector<Vec2> positions, uvs;
  std::size_t indices = 0, batches = 0;
  bool operator==(const Drawn&) const = default;
};

Drawn DrawnBy(const DrawList& list) {
  Drawn drawn{.indices = list.Indices().size(), .batches = list.Batches().size()};
  for (const DrawList::Vertex& vertex : list.Vertices()) {
    drawn.positions.push_back(vertex.position);
    drawn.uvs.push_back(vertex.uv);
  }
  return drawn;
}

TEST(RendererTest, WhatTheFrameBeforeFoundHiddenIsLeftOutUntilItShowsAndThenDrawnAsIfNeverLeftOut) {
  // A figure with a trail that follows it, in the world or in a screen's interface, under a backdrop that hides all of
  // it and then turns translucent, moves or closes, beside the same frames in which the backdrop was closed until then.
  constexpr int kFrames = 12, kChangedAt = 8;
  constexpr const char* kFigure =
      R"(<node component="SortingGroup"><laidOut/><node name="streak"><trail/></node></node>)";
  const std::string places[] = {kFigure, std::string("<canvas>") + kFigure + "</canvas>"};
  struct Case {
    const char* name;
    std::function<void(Backdrop&)> change;
  };
  const Case cases[] = {{"turns translucent", [](Backdrop& backdrop) { backdrop.alpha = 0.5f; }},
                        {"moves", [](Backdrop& backdrop) { backdrop.offset = 100; }},
                        {"closes", [](Backdrop& backdrop) { backdrop.GetNode().Hide(); }}};
  for (const std::string& place : places) {
    for (const Case& test : cases) {
      SCOPED_TRACE(std::string(test.name) + " in " + place);
      const auto play = [&](bool isHidden, std::vector<int>& laidOut) {
        World world;
        Prefab::Define("figure", place).Instantiate();
        Node& streak = *world.SceneRoot().Find("streak");
        Backdrop& backdrop = Node::Create("backdrop").Add<Backdrop>();
        if (!isHidden) backdrop.GetNode().Hide();
        DrawList list;
        std::vector<Drawn> frames;
        for (int frame = 0; frame < kFrames; ++frame) {
          if (frame == kChangedAt) {
            backdrop.GetNode().Show();
            test.change(backdrop);
          }
          streak.SetPosition({0.1f * static_cast<float>(frame * frame), 0});
          world.Step(1.f / 30);
          list.Begin(720, 1280, 1);
          DrawWorld(world, list);
          frames.push_back(DrawnBy(list));
          laidOut.push_back(world.SceneRoot().GetInChildren<LaidOut>()->frames);
        }
        return frames;
      };
      std::vector<int> hiddenLaidOut, shownLaidOut;
      const std::vector<Drawn> hidden = play(true, hiddenLaidOut);
      const std::vector<Drawn> shown = play(false, shownLaidOut);
      // Laid out in the first frame only, until the frame in which the backdrop changed.
      EXPECT_EQ(hiddenLaidOut[kChangedAt - 1], 1);
      for (int frame = 1; frame < kChangedAt; ++frame) EXPECT_EQ(hidden[frame], hidden[0]) << frame;
      EXPECT_EQ(hidden[0].batches, 1u);
      for (int frame = kChangedAt; frame < kFrames; ++frame) {
        EXPECT_EQ(hiddenLaidOut[frame], frame - kChangedAt + 2) << frame;
        EXPECT_EQ(hidden[frame], shown[frame]) << frame;
      }
    }
  }
}

}  // namespace
}  // namespace qm
