#pragma once

#include "battle/core/unit/BaseHero.h"

namespace qm {

class ParticleEffect;

/// The sky fall. Its value is the landing's multiplier.
class SK_Damian_0 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  StatAdjustments GetBuffs(int skillLevel, BaseUnit* unit) const override;

  std::vector<float> buffAttack;
  FIELDS(buffAttack)
};

/// The spear recall. Its value is the multiplier of each pass of the spear.
class SK_Damian_1 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  StatAdjustments GetSpearBuffs(int skillLevel, BaseUnit* unit, int stacks) const;

  float buffAttackSpeedPerEnemy = 0.1f;
  int maxStacks = 4;
  FIELDS(buffAttackSpeedPerEnemy, maxStacks)
};

/// The mortal, a passive. Its value is the multiplier of the spear that falls.
class SK_Damian_2 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;

  /// The basic attacks between two falling spears.
  std::vector<int> intervalHit;
  FIELDS(intervalHit)
};

/// The assault, a thrust of two hits. Its value is shared by the two.
class SK_Damian_3 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  StatAdjustments GetDebuffs(int skillLevel, BaseUnit* unit) const override;

  float debuffDef = 0.3f;
  std::vector<float> debuffHealingReceived;
  FIELDS(debuffDef, debuffHealingReceived)
};

/// A lancer of the dawn guard: he falls on his enemies from the sky, throws his spear through them and calls it back,
/// brings spears down on his target every few blows, and thrusts twice to break their guard.
class HeroDamian : public BaseHeroMelee {
 public:
  void HideAllFxAndItems() override;

  Vec2 skyFallPoint{0, 0};
  int enemyHitSpear = 0;
  int mortalHits = 0;

 protected:
  void InitSkills() override;
  void UseSkill_0() override;
  void UseSkill_1() override;
  void UseSkill_3() override;
  AutoCasts SkillAutoCasts() const override {
    return {WhenTargetInSkillRange, WhenTargetInSkillRange, Never, WhenTargetInAttackRange};
  }
  /// A tap with aiming off lands where the last sky fall did.
  bool HasClickAim(int index) const override { return index == 0; }
  void ReleaseNormalAttack() override;
  void InterruptAction() override { ActiveAssault(false); }
  void OnSkillEnd() override;

 private:
  void Land();
  void ApplyDamageSkyFall();

  void ReleaseSpearRecall();
  void ThrowSpear(Vec2 from, Vec2 to);
  void LandSpear();
  void CatchSpear();
  void ApplyDamageSpearRecall(BaseUnit& opp);

  void SpearFall(BaseUnit& unit);

  void ActiveAssault(bool isOn);
  void ApplyDamageAssault(bool isFinalHit);

  const SK_Damian_0* skillDataSkyFall = nullptr;
  const SK_Damian_1* skillDataRecall = nullptr;
  const SK_Damian_2* skillDataMortal = nullptr;
  const SK_Damian_3* skillDataAssault = nullptr;
  HitBoxDamage* hitBoxSkyFall = nullptr;
  HitBoxDamage* hitBoxAssault = nullptr;
  Vec2 spearRecallPoint{0, 0};
  bool isLeaping = false;

  Sound sfxJump, sfxLand;
  Ref<ParticleEffect> fxSkyFall;
  std::string animJump = "jump";
  std::string animLanding = "landing";
  std::string eventLanding = "landing";

  Sound sfxSpearShot;
  Ref<Node> objSpearGround;
  Ref<Node> objSpearThrow;
  Ref<HitBoxDamage> hitBoxSpear;
  std::string eventSpearRelease = "spear";

  Sound sfxSpearFall;
  Ref<Node> fallingSpear;
  Prefab impactSpearGround;

  Sound sfxAssault;
  Ref<ParticleEffect> fxAssault;
  std::string eventAssault_1 = "assault1";
  std::string eventAssault_2 = "assault2";

  FIELDS(sfxJump, sfxLand, fxSkyFall, animJump, animLanding, eventLanding, sfxSpearShot, objSpearGround, objSpearThrow,
         hitBoxSpear, eventSpearRelease, sfxSpearFall, fallingSpear, impactSpearGround, sfxAssault, fxAssault,
         eventAssault_1, eventAssault_2)
};

}  // namespace qm
