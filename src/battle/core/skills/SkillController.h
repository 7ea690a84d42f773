#pragma once

#include "engine/scene/Component.h"

namespace qm {

class BaseHero;
class BaseSkillData;
class SkillSimulator;

/// One skill of one hero in battle: its level, its cooldown and its aim preview.
class SkillController final : public Component {
 public:
  static constexpr float kDefaultCooldown = -1;

  void Load(BaseHero& owner, int skillIndex, int level);

  /// The length of the cooldown that a cast would start now.
  float GetCooldown() const;
  void BeginCooldown(float seconds = kDefaultCooldown);
  void ResetCooldown();
  void ReduceCooldown(float seconds) { timeReadyToUse -= seconds; }
  bool IsCooldownDone() const;
  float GetRemainingCooldownTime() const;
  /// The share that has passed.
  float GetCooldownPercent() const;
  bool IsReadyAutoUse() const;
  void HideSimulator();

  Ref<BaseHero> hero;
  const BaseSkillData* skillData = nullptr;
  /// Empty for a skill without a preview.
  Ref<SkillSimulator> simulator;
  /// 0 is the ultimate.
  int index = 0;
  /// 0 while it is locked.
  int skillLevel = 0;
  /// The length of the cooldown that was last started.
  float cooldown = 0;
  double timeReadyToUse = 0;
};

}  // namespace qm
