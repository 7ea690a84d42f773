#pragma once

#include "battle/core/unit/BaseHero.h"

namespace qm {

class HitBoxAura;
class ParticleEffect;

/// The gazing moon. Its value is the share of damage that the aura takes away.
class SK_Selena_0 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  std::optional<Aura> GetAura(BaseUnit* unit, int skillLevel) const;
};

/// The heal. Its value is one tick's healing, as a multiple of the hero's attack.
class SK_Selena_1 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  StatAdjustments GetBuffs(int skillLevel, BaseUnit* unit) const override;

  std::vector<float> physicResistance;
  FIELDS(physicResistance)
};

/// The block shields. Its value is the attack that their bearers gain.
class SK_Selena_2 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  std::vector<StatModifier> GetBlockModifiers(int skillLevel) const;

  std::vector<int> targets, totalBlocks;
  FIELDS(targets, totalBlocks)
};

/// The blessing on her team's maximum hp.
class SK_Selena_3 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;

  std::vector<float> extraMaxHpForIntelligence;
  FIELDS(extraMaxHpForIntelligence)
};

/// A priestess who shelters her team in moonlight, heals its weakest and wards off whole hits.
class HeroSelena : public BaseHeroRanged {
 public:
  void UpdateBehavior() override;
  void HideAllFxAndItems() override;
  std::vector<StatModifier> GetPassiveTeamBuffs(BaseUnit& ally) override;

 protected:
  void InitSkills() override;
  void UseSkill_0() override;
  AutoCasts SkillAutoCasts() const override { return {OwnRule, OwnRule, WhenHasTarget}; }
  bool IsTimeAutoSkill_0() override;
  bool IsTimeAutoSkill_1() override;
  void InterruptAction() override { HideAllFxAndItems(); }

 private:
  void ActiveAura(bool isOn);
  Routine RoutineAura();
  void OnAllyInAura(BaseUnit& ally);
  void OnAllyOutAura(BaseUnit& ally);
  void Heal();
  /// Static because it outlives her.
  static Routine RoutineHeal(Ref<HeroSelena> healer, Ref<BaseUnit> ally);
  void BuffBlock();

  const SK_Selena_0* skillDataAura = nullptr;
  const SK_Selena_1* skillDataHeal = nullptr;
  const SK_Selena_2* skillDataBlock = nullptr;
  const SK_Selena_3* skillDataPassive = nullptr;
  std::optional<Aura> auraData;
  RoutineHandle routineAura;

  Ref<HitBoxAura> hitBoxAura;
  Ref<ParticleEffect> fxAuraCast, fxAuraZone;
  Sound sfxAura;

  std::string eventHeal = "heal";
  Ref<ParticleEffect> fxHeal;
  Sound sfxHeal;

  std::string eventBlock = "block";
  Sound sfxBlock;

  FIELDS(hitBoxAura, fxAuraCast, fxAuraZone, sfxAura, eventHeal, fxHeal, sfxHeal, eventBlock, sfxBlock)
};

}  // namespace qm
