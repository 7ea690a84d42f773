#pragma once

#include <vector>

#include "data/skills/SkillSimulatorType.h"
#include "engine/scene/Component.h"

namespace qm {

class BaseHero;
class Collider;
class HitBoxDamage;
class Sprite;

/// Shows where a skill will land while the player drags its button. Most shapes carry the skill's hit area too.
class SkillSimulator : public Component {
 public:
  /// A round area on the ground is this much as high as it is wide.
  static constexpr float RATIO_ECLIPSE = 0.6f;

  /// Where a drag puts a skill, seen from the hero: half a drag reaches a quarter of the range.
  static Vec2 AimOffset(Vec2 direction, float range);

  virtual void Init(BaseHero& owner, float skillRange, float skillRadius, float skillWidth);
  /// `direction` is at most 1 long.
  virtual void Simulate(Vec2 direction);

  SkillSimulatorType type = SkillSimulatorType::None;
  Ref<Sprite> objRotate;
  Ref<Sprite> objRange;
  OptionalRef<Sprite> objEffectRadius;
  /// Empty for `Instantly`, as is `objEffectRadius` for every shape that only turns.
  OptionalRef<HitBoxDamage> hitBox;
  FIELDS(type, objRotate, objRange, objEffectRadius, hitBox)

  Ref<BaseHero> hero;
  float range = 0;
  float radius = 0;
  float width = 0;

 protected:
  /// Sizes the hit area like the picture that shows it.
  void ScaleEffectRadius();
};

class SkillSimulatorInstantly final : public SkillSimulator {};

class SkillSimulatorNearbyAOE final : public SkillSimulator {
 public:
  void Init(BaseHero& owner, float skillRange, float skillRadius, float skillWidth) override;
};

class SkillSimulatorCone final : public SkillSimulator {
 public:
  void Init(BaseHero& owner, float skillRange, float skillRadius, float skillWidth) override;
};

class SkillSimulatorHalfCircle final : public SkillSimulator {
 public:
  void Init(BaseHero& owner, float skillRange, float skillRadius, float skillWidth) override;
};

class SkillSimulatorRectangle final : public SkillSimulator {
 public:
  void Init(BaseHero& owner, float skillRange, float skillRadius, float skillWidth) override;
  void Simulate(Vec2 direction) override;

  Ref<Collider> boxCollider;
  FIELDS(boxCollider)
};

class SkillSimulatorTargetAOE final : public SkillSimulator {
 public:
  void Init(BaseHero& owner, float skillRange, float skillRadius, float skillWidth) override;
  void Simulate(Vec2 direction) override;
};

class SkillSimulatorStraight : public SkillSimulator {
 public:
  void Init(BaseHero& owner, float skillRange, float skillRadius, float skillWidth) override;
};

/// The skill's radius is the angle between the arrows, in degrees.
class SkillSimulatorStraightX3 final : public SkillSimulatorStraight {
 public:
  void Init(BaseHero& owner, float skillRange, float skillRadius, float skillWidth) override;

  std::vector<Ref<Sprite>> tripleArrows;
  FIELDS(tripleArrows)
};

class SkillSimulatorStraightChangeRange : public SkillSimulatorStraight {
 public:
  void Simulate(Vec2 direction) override;
};

class SkillSimulatorStraightChangeRangeAOE final : public SkillSimulatorStraightChangeRange {
 public:
  void Init(BaseHero& owner, float skillRange, float skillRadius, float skillWidth) override;
  void Simulate(Vec2 direction) override;

  Ref<Sprite> objAOE;
  FIELDS(objAOE)
};

}  // namespace qm
