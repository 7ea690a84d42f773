#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace qm {

/// The root of a pooled effect.
class BaseFx : public Component {
 public:
  /// Plays from the start.
  virtual void Active(Vec2 position, float scale);
  virtual void DelayDeactive(float delay, bool isNulifyParent = false, Callback<> callback = {});
  /// Hides it and returns it to the pool.
  virtual void Deactive(bool isNulifyParent = false);

  /// Seconds until it switches itself off; at 0 it stays until told.
  float lifeTime = 0;
  bool deactiveOnSceneLoaded = true;
  FIELDS(lifeTime, deactiveOnSceneLoaded)

  /// Names its pool.
  int idFx = 0;

 protected:
  void OnSceneLoaded() override;

 private:
  /// Counts the switch-offs, so that the lifetime of an earlier use cannot end a later one.
  int finishedUses = 0;
};

/// The frog that stands in for a hexed unit, which comes and goes in a puff.
class FxHex final : public BaseFx {
 public:
  void Active(Vec2 position, float scale) override;
  void Deactive(bool isNulifyParent = false) override;

  Prefab fxDust;
  FIELDS(fxDust)
};

/// Roots that shoot out of the ground.
class FxRooted final : public BaseFx {
 public:
  void Active(Vec2 position, float scale) override;

  Ref<Node> roots;
  FIELDS(roots)
};

}  // namespace qm
