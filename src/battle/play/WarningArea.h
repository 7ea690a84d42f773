#pragma once

#include "engine/scene/Component.h"

namespace qm {

class Sprite;

/// The red mark on the ground where a boss is about to strike. It is free for the next use once it is hidden.
class WarningArea final : public Component {
 public:
  void ActiveCircle(Vec2 position, float radius, float time, Callback<> callback);
  void ActiveRectangle(Vec2 position, float width, float time, Callback<> callback);

  Ref<Sprite> areaCircle;
  Ref<Sprite> areaStraight;
  FIELDS(areaCircle, areaStraight)

 private:
  void Warn(Ref<Sprite> area, Vec2 position, float time, Callback<> callback);
};

}  // namespace qm
