#pragma once

#include "engine/scene/Prefab.h"

namespace qm {

class BaseUnit;

/// The undying that an ally has granted: a fatal hit leaves 1 hp, and for a while nothing gets through.
class HeroSkillEffect {
 public:
  /// Also takes back what was granted.
  void Initialize(BaseUnit& owner);
  void LoadVanniUndying(BaseUnit& ally, int times, float duration, Prefab fxUndying = {});
  /// Spends one use. It works only while the ally lives, and never for the ally itself.
  bool ActiveVanniUndying();

  Ref<BaseUnit> allyVanni;
  int vanniUndyingTimes = 0;
  float vanniUndyingDuration = 0;
  bool isActivatingVanniUdndying = false;

 private:
  Ref<BaseUnit> unit;
  Prefab fx;
};

}  // namespace qm
