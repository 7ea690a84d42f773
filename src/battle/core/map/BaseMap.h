#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "foundation/enums/SpawnArea.h"

namespace qm {

/// A battlefield: its walls, the box that the camera's view stays in, and where units start.
class BaseMap : public Component {
 public:
  void Initialize();

  /// The box that units keep to, which lies a little inside the walls.
  float GetMinX() const;
  float GetMaxX() const;
  float GetMinY() const;
  float GetMaxY() const;
  Vec2 ClampPointInMap(Vec2 point) const;
  /// The middle of what can be seen of the field.
  virtual Vec2 GetCenterPoint() const;
  /// A random point on that side of the view.
  Vec2 GetEnemySpawnPosition(SpawnArea area) const;
  bool IsObjectOutOfMap(const Node& object) const;

  /// Dims the field, but not the units on it.
  void FadeIn(float duration, Callback<> callback = {});
  void FadeOut(float duration, Callback<> callback = {});

  Ref<Sprite> bgFade;
  Ref<Node> bossPosition;
  /// By team slot.
  std::vector<Ref<Node>> heroBeginPositions;
  FIELDS(bgFade, bossPosition, heroBeginPositions)

  Ref<Node> marginTop, marginBottom, marginLeft, marginRight;
  Ref<Node> colliderTop, colliderBottom, colliderLeft, colliderRight;

 private:
  Vec2 GetSpawnCenter(SpawnArea area) const;
  void Fade(float from, float to, float duration, Callback<> callback);

  bool initialized = false;
};

/// A battlefield for two teams.
class BaseMapDual final : public BaseMap {
 public:
  Vec2 GetCenterPoint() const override;

  Ref<Node> centerPoint;
  std::vector<Ref<Node>> teamA_Positions;
  std::vector<Ref<Node>> teamB_Positions;
  FIELDS(centerPoint, teamA_Positions, teamB_Positions)
};

}  // namespace qm
