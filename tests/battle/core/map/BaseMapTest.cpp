/*
 * Checks where enemies enter the field, how large the view is and how far the camera may go after
 * a hero. The map comes from Mode() once a field or a hero is there, while the camera comes from
 * the CameraController singleton. The first test moves the map's colliders and the camera's edge
 * markers by hand, so its expected points follow from those numbers alone.
 */
#include "battle/core/map/BaseMap.h"

#include "battle/core/map/CameraController.h"
#include "data/GameData.h"
#include "data/profile/UserSettingData.h"
#include "engine/render/Camera.h"
#include "foundation/enums/GameMode.h"
#include "foundation/enums/HeroID.h"
#include "support/BattleTest.h"

namespace qm {
namespace {

using BaseMapTest = BattleTest;

TEST_F(BaseMapTest, EnemiesEnterAroundThePointOfTheirSide) {
  OpenField();
  BaseMap& map = *Mode().map;
  map.colliderLeft->SetPosition({-20, 0});
  map.colliderRight->SetPosition({20, 0});
  map.colliderBottom->SetPosition({0, -5});
  map.colliderTop->SetPosition({0, 5});
  CameraController& camera = CameraController::Instance();
  camera.left->SetPosition({-10, 0});
  camera.right->SetPosition({10, 0});
  camera.bottom->SetPosition({0, -4});
  camera.top->SetPosition({0, 4});

  // Centres follow the view's edges, not the map's: with the right edge at 10, Right lies 1 beyond
  // it at 11 and TopRight 1 inside it at 9.
  const std::pair<SpawnArea, Vec2> kCases[] = {{SpawnArea::Top, {0, 2.5f}},  {SpawnArea::TopRight, {9, 2.5f}},
                                               {SpawnArea::Right, {11, 0}},  {SpawnArea::BottomRight, {9, -3}},
                                               {SpawnArea::Bottom, {0, -3}}, {SpawnArea::BottomLeft, {-9, -3}},
                                               {SpawnArea::Left, {-11, 0}},  {SpawnArea::TopLeft, {-9, 2.5f}}};
  // The colliders at 20, -5 and 5 drawn inwards: 1.5 at the sides and the top, 1 at the bottom.
  const Rect walkable{{-18.5f, -4}, {18.5f, 3.5f}};
  for (const auto& [area, center] : kCases) {
    // Points vary from draw to draw, so one sample per area would prove little.
    for (int draw = 0; draw < 50; ++draw) {
      const Vec2 point = map.GetEnemySpawnPosition(area);
      ASSERT_LE(Distance(point, center), 2.501f) << ToString(area);
      // Clamp leaves a point alone only if it is already inside.
      ASSERT_EQ(walkable.Clamp(point), point);
    }
  }
  EXPECT_EQ(map.ClampPointInMap({99, -99}), Vec2(18.5f, -4));
}

TEST_F(BaseMapTest, TheViewIsSizedByModeAndSetting) {
  const struct {
    GameMode mode;
    int setting;
    float size;
  } kCases[] = {{GameMode::Trial, 0, 6.4f},
                {GameMode::Trial, 1, 7.2f},
                {GameMode::Trial, 5, 8},
                {GameMode::Lobby, 0, 8},
                {GameMode::Maze, 0, 9}};
  for (const auto& [mode, setting, size] : kCases) {
    // Written before the field opens, so that the opening finds it.
    SavePart<UserSettingData>().cameraType = setting;
    OpenField({.mode = mode});
    const CameraController& camera = CameraController::Instance();
    EXPECT_EQ(camera.camera->orthographicSize, size);
    // The width is 9/16 of a height of twice the size: 6.4 gives 12.8 high and 7.2 wide.
    EXPECT_NEAR(camera.GetView().Width(), size * 9 / 8, 1e-4);
  }
}

TEST_F(BaseMapTest, TheCameraFollowsTheHeroButStaysOnTheMap) {
  AddHero(HeroID::Kenji, {.at = Vec2(-9, 0)});
  RunFor(1);
  EXPECT_NEAR(CameraController::Instance().left->Position().x, Mode().map->marginLeft->Position().x, 1e-3);
}

}  // namespace
}  // namespace qm
