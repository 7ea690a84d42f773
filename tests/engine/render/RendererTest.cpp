#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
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

}  // namespace
}  // namespace qm
