/*
 * Answers where things may be on a battlefield, from the positions of its wall and margin nodes
 * and the camera's current view. Initialize looks those nodes up and must run before any of the
 * bounds are asked for. A spawn point starts from a centre tied to the view, is scattered at
 * random and is finally clamped to the box that units keep to. The fades are separate and only
 * animate the dimming sprite.
 */
#include "battle/core/map/BaseMap.h"

#include <algorithm>

#include "battle/core/map/CameraController.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"

namespace qm {
namespace {

/// How far units keep from the walls.
constexpr float kClearance = 1.5f;
constexpr float kBottomClearance = 1;
/// How far from the walls a wave is centred.
constexpr float kSpawnClearance = 2.5f;
constexpr float kSpawnBottomClearance = 2;
constexpr float kOutOfMapDistance = 3;
constexpr float kDimmedAlpha = 0.5f;

}  // namespace

REGISTER(BaseMap)
REGISTER(BaseMapDual)

void BaseMap::Initialize() {
  // The flag is set and tested in one step, so repeated calls do nothing.
  if (std::exchange(initialized, true)) return;
  const Node& root = GetNode();
  marginTop = root.Find("CameraMargins/Top");
  marginBottom = root.Find("CameraMargins/Bottom");
  marginLeft = root.Find("CameraMargins/Left");
  marginRight = root.Find("CameraMargins/Right");
  colliderTop = root.Find("Colliders/Top");
  colliderBottom = root.Find("Colliders/Bottom");
  colliderLeft = root.Find("Colliders/Left");
  colliderRight = root.Find("Colliders/Right");
}

// With side walls at -10 and 10, units keep between -8.5 and 8.5.
float BaseMap::GetMinX() const { return colliderLeft->Position().x + kClearance; }
float BaseMap::GetMaxX() const { return colliderRight->Position().x - kClearance; }
float BaseMap::GetMinY() const { return colliderBottom->Position().y + kBottomClearance; }
float BaseMap::GetMaxY() const { return colliderTop->Position().y - kClearance; }

Vec2 BaseMap::ClampPointInMap(Vec2 point) const {
  return Rect{{GetMinX(), GetMinY()}, {GetMaxX(), GetMaxY()}}.Clamp(point);
}

Vec2 BaseMap::GetCenterPoint() const {
  const Rect view = CameraController::Instance().GetView();
  // Only the height is cut to the walls. A view from -8 to 8 with the top wall at 4 and the bottom
  // wall at -20 gives a middle of -2.
  const float low = std::max(view.min.y, colliderBottom->Position().y);
  const float high = std::min(view.max.y, colliderTop->Position().y);
  return {view.Center().x, (low + high) / 2};
}

Vec2 BaseMap::GetEnemySpawnPosition(SpawnArea area) const {
  const Vec2 direction = DirectionOf(Random::Range(0.f, 360.f));
  // Random starts from the middle of the view, so it keeps at least 2 away from there before
  // clamping. The other areas may hit their centre exactly.
  const float distance = area == SpawnArea::Random ? Random::Range(2.f, 5.f) : Random::Range(0.f, 2.5f);
  return ClampPointInMap(GetSpawnCenter(area) + direction * distance);
}

Vec2 BaseMap::GetSpawnCenter(SpawnArea area) const {
  const Rect view = CameraController::Instance().GetView();
  // This box is 1 unit smaller on each side than the one that units keep to, which leaves some
  // room for the scatter before the clamp cuts it.
  const Rect field{{colliderLeft->Position().x + kSpawnClearance, colliderBottom->Position().y + kSpawnBottomClearance},
                   {colliderRight->Position().x - kSpawnClearance, colliderTop->Position().y - kSpawnClearance}};
  const Vec2 middle = view.Center();
  // Corners lie one unit inside the view, and the sides one unit outside it.
  const float left = std::max(field.min.x, view.min.x + 1);
  const float right = std::min(field.max.x, view.max.x - 1);
  const float low = std::max(field.min.y, view.min.y + 1);
  const float high = std::min(field.max.y, view.max.y - 1);

  switch (area) {
    case SpawnArea::Random: return middle;
    // Top and Bottom take the view's edge itself, while Left and Right go one unit past it. With
    // the view ending at 4.5 and the right wall at 10, Right gives 5.5; with the wall at 6, the
    // field's limit of 3.5 wins.
    case SpawnArea::Top: return {middle.x, std::min(field.max.y, view.max.y)};
    case SpawnArea::TopRight: return {right, high};
    case SpawnArea::Right: return {std::min(field.max.x, view.max.x + 1), middle.y};
    case SpawnArea::BottomRight: return {right, low};
    case SpawnArea::Bottom: return {middle.x, std::max(field.min.y, view.min.y)};
    case SpawnArea::BottomLeft: return {left, low};
    case SpawnArea::Left: return {std::max(field.min.x, view.min.x - 1), middle.y};
    case SpawnArea::TopLeft: return {left, high};
  }
  return {0, 0};
}

bool BaseMap::IsObjectOutOfMap(const Node& object) const {
  const Vec2 point = object.Position();
  // Measured from the camera margins, not the walls: with the right margin at 12, an object is out
  // from 15 on.
  return point.x <= marginLeft->Position().x - kOutOfMapDistance ||
         point.x >= marginRight->Position().x + kOutOfMapDistance ||
         point.y <= marginBottom->Position().y - kOutOfMapDistance ||
         point.y >= marginTop->Position().y + kOutOfMapDistance;
}

void BaseMap::FadeIn(float duration, Callback<> callback) {
  bgFade->Show();
  Fade(0, kDimmedAlpha, duration, std::move(callback));
}

void BaseMap::FadeOut(float duration, Callback<> callback) { Fade(kDimmedAlpha, 0, duration, std::move(callback)); }

void BaseMap::Fade(float from, float to, float duration, Callback<> callback) {
  // The starting alpha is set at once, so a fade begins from there even if an earlier one stopped
  // half way.
  bgFade->color.a = from;
  Tween::Fade(bgFade, to, duration).OnComplete(this, [callback] { callback(); });
}

// A fixed point of the map, whatever the camera shows.
Vec2 BaseMapDual::GetCenterPoint() const { return centerPoint->Position(); }

}  // namespace qm
