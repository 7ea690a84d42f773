#pragma once

#include <optional>

#include "battle/core/unit/BaseHero.h"

namespace qm {

class Animator;
class HeroSilverHook;
class HitBoxAura;
class ParticleEffect;

/// The cannon.
class SK_SilverHook_0 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
};

/// The three kegs. The last one also lowers defence once the skill is at its top level.
class SK_SilverHook_1 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  StatAdjustments GetDebuffs(int skillLevel, BaseUnit* unit) const override;

  float debuffDef = 0.15f;
  float durationDebuff = 5;
  FIELDS(debuffDef, durationDebuff)
};

/// The flag. Its `radius` is the circle of the aura, and its `duration` how long the flag stands.
class SK_SilverHook_2 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  std::optional<Aura> GetAura(BaseUnit* unit, int skillLevel) const;

  std::vector<float> auraBuffAttackSpeed;
  std::vector<float> auraBuffDef;
  FIELDS(auraBuffAttackSpeed, auraBuffDef)
};

/// Critical damage that each critical hit adds to, for the rest of the battle.
class SK_SilverHook_3 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  std::vector<StatModifier> GetCritDamageBuffs(int skillLevel, int stacks) const;

  int maxStacks = 40;
  FIELDS(maxStacks)
};

/// The flag, which stays where it is planted and hands the aura to the allies inside its circle.
class SilverHookFlag final : public Component {
 public:
  void OnBind() override;
  void OnShow() override;

  void Init(HeroSilverHook& hero, float radius);
  /// Lowers the flag; it is gone once the clip ends.
  void Deactive();

 private:
  void OnAnimationComplete(const std::string& anim);

  Ref<Animator> skeleton;
  std::string animAppear = "appear";
  std::string animIdle = "idle";
  std::string animHide = "hide";
  Ref<HitBoxAura> hitBoxAura;
  /// The ground circle, whose scale is the radius.
  Ref<Node> circle;
  FIELDS(skeleton, animAppear, animIdle, animHide, hitBoxAura, circle)
};

/// A powder keg that drops from the sky and waits to be shot.
class SilverHookKeg final : public Component {
 public:
  void Active(Vec2 position, float delay);

 private:
  Ref<Animator> skeleton;
  std::string animAppear = "land";
  FIELDS(skeleton, animAppear)
};

/// A harbour gunner: a cannon for the crowd, kegs that she shoots one by one, a flag that rallies her side, and an
/// eye that sharpens with each critical hit.
class HeroSilverHook : public BaseHeroRanged {
 public:
  void HideAllFxAndItems() override;

  void OnAllyInFlag(BaseUnit& ally);
  void OnAllyOutFlag(BaseUnit& ally);

  int stackCrit = 0;

 protected:
  void InitSkills() override;
  void UseSkill_0() override;
  void UseSkill_1() override;
  void UseSkill_2() override;
  AutoCasts SkillAutoCasts() const override {
    return {WhenHasTarget, WhenTargetInAttackRange, WhenTargetInAttackRange};
  }
  /// A tap with aiming off fires the cannon where it last struck, and drops the kegs and the flag at the origin.
  bool HasClickAim(int index) const override { return index < 3; }
  void LoadPermanentModifiers() override;
  void OnAttackDone(const ProcessedAttackData& processed, float damageDealt) override;
  void DeactiveHitBoxes() override;

 private:
  void ApplyDamageCannon();
  void ApplyDamageKeg();
  void ActiveFlag(Vec2 position);

  const SK_SilverHook_0* skillDataCannon = nullptr;
  const SK_SilverHook_1* skillDataTripleShot = nullptr;
  const SK_SilverHook_2* skillDataFlag = nullptr;
  const SK_SilverHook_3* skillDataCritDamage = nullptr;
  HitBoxDamage* hitBoxCannon = nullptr;
  HitBoxDamage* hitBoxTripleShot = nullptr;
  std::optional<Aura> auraData;
  /// Kept from one cannon shot to the next.
  Vec2 cannonPoint{0, 0};
  Vec2 kegPoint{0, 0};
  int tripleShotIndex = 0;

  Sound sfxCannon;
  Ref<ParticleEffect> muzzleCannon;
  Ref<ParticleEffect> fxExplodeCannon;
  std::string eventCannon = "cannon";

  Sound sfxKeg;
  /// Dropped and blown in this order.
  std::vector<Ref<SilverHookKeg>> kegs;
  std::string eventTripleShot_1 = "keg1";
  std::string eventTripleShot_2 = "keg2";
  std::string eventTripleShot_3 = "keg3";

  Sound sfxFlag;
  Ref<SilverHookFlag> flag;

  FIELDS(sfxCannon, muzzleCannon, fxExplodeCannon, eventCannon, sfxKeg, kegs, eventTripleShot_1, eventTripleShot_2,
         eventTripleShot_3, sfxFlag, flag)
};

}  // namespace qm
