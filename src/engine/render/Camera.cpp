/*
 * Maps between world and screen through the camera that was shown last. OnShow and OnHide keep a
 * list in the World, and Main reads its end. All the conversions come down to ViewFrom, so they
 * agree with one another.
 */
#include "engine/render/Camera.h"

#include <vector>

#include "engine/render/ScreenUnits.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"

namespace qm {

REGISTER(Camera)
REGISTER_ELEMENT(camera, Camera)

namespace {

struct ShownCameras final : System {
  std::vector<Ref<Camera>> all;
};

Transform2D ViewFrom(Vec2 centre, float halfHeight) {
  // At a half height of 6.4 the scale is 1280 / 12.8 = 100, so with the centre at the origin world
  // (1, 1) lands on screen (460, 540). The y scale is negated because screen y runs down.
  const float scale = kScreenHeight / (2 * halfHeight);
  return {{scale, 0}, {0, -scale}, {kScreenWidth / 2 - centre.x * scale, kScreenHeight / 2 + centre.y * scale}};
}

}  // namespace

Camera* Camera::Main() {
  const std::vector<Ref<Camera>>& shown = World::Get<ShownCameras>().all;
  return shown.empty() ? nullptr : shown.back().Get();
}

Transform2D Camera::MainView() {
  const Camera* camera = Main();
  return camera ? camera->View() : ViewFrom({0, 0}, kDefaultSize);
}

Rect Camera::MainShownWorld() { return MainView().Inverse().Apply(Rect{{0, 0}, {kScreenWidth, kScreenHeight}}); }

Transform2D Camera::View() const { return ViewFrom(Position(), orthographicSize); }
Vec2 Camera::WorldToScreen(Vec2 point) const { return View().Apply(point); }
Vec2 Camera::ScreenToWorld(Vec2 point) const { return View().Inverse().Apply(point); }

void Camera::OnShow() { World::Get<ShownCameras>().all.push_back(this); }

void Camera::OnHide() {
  // Removes the camera wherever it stands in the list, so hiding the last one makes the one shown
  // before it the main camera again.
  std::erase_if(World::Get<ShownCameras>().all, [this](const Ref<Camera>& camera) { return camera.Get() == this; });
}

}  // namespace qm
