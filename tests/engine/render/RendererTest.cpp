/*
 * Draws small worlds and checks the order, place and pixel alignment of what comes out. The
 * sorting test reads the order from a string to which each drawn element adds its name; the others
 * query the camera or the vertices in the draw list.
 */
#include "engine/render/Renderer.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"

namespace qm {
namespace {

// Nothing clears this, so a second draw of named elements would append to the first.
std::string drawn;

class NameRenderer final : public Renderer {
 public:
  void Draw(DrawList&) override { drawn += Name(); }
};

REGISTER_ELEMENT(named, NameRenderer)

TEST(RendererTest, SortsByLayerOrderDepthAndHeightWithGroupsAsOne) {
  World world;
  // Layer outranks order, so h comes last despite its -5. Depth puts a first, then greater height
  // draws earlier: b at 1, the group at 0, f at -1. Inside the group c precedes d, as written,
  // whatever their heights.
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
  // 1280 pixels over 16 units give 80 per unit, so the view spans 9 by 16 around (10, 2) and its
  // top left is (5.5, 10).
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
  // Moving the camera up 0.7 of a pixel rounds to one, and screen y grows downwards.
  EXPECT_EQ(cornerFrom({2 + 0.3f * kPixel, 1 + 0.7f * kPixel}), corner + Vec2(0, 1));
  EXPECT_EQ(cornerFrom({2 - 2 * kPixel, 1}), corner + Vec2(2, 0));
}

}  // namespace
}  // namespace qm
