#pragma once

#include "battle/core/unit/BaseHero.h"

namespace qm {

class ParticleEffect;

/// The song that frees. Its `duration` is how long she sings, and `interval` one verse.
class SK_Quiin_0 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;

  /// The heal: a share of the ally's max hp, plus a share of her attack, but no more than `maxHpHeal` of her attack.
  std::vector<float> hpPercentHeal;
  std::vector<float> atkPercentBuff;
  std::vector<float> maxHpHeal;
  FIELDS(hpPercentHeal, atkPercentBuff, maxHpHeal)
};

/// The melodic healing. Its values are the attack speed it gives.
class SK_Quiin_1 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  StatAdjustments GetBuffs(int skillLevel, BaseUnit* unit) const override;

  /// The heal as a share of her attack.
  std::vector<float> atkPercentBuff;
  std::vector<float> extraHeal;
  FIELDS(atkPercentBuff, extraHeal)
};

/// The song of strength. Its values are the attack and defence it gives.
class SK_Quiin_2 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  StatAdjustments GetBuffs(int skillLevel, BaseUnit* unit) const override;

  std::vector<int> numberAlliesBuff;
  std::vector<float> extraDuration;
  FIELDS(numberAlliesBuff, extraDuration)
};

/// The shock wave that every few of her skills set off. Its values are the damage of each second of the wave.
class SK_Quiin_3 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  CrowdControls GetCCs(int skillLevel, BaseUnit* unit) const override;

  std::vector<float> durationCC;
  std::vector<float> rateCC;
  /// How many of her casts set off one wave; the hero's row says.
  int intervalShockWave = 0;
  FIELDS(durationCC, rateCC, intervalShockWave)
};

/// A court singer whose song frees and heals the whole team, who mends the one most hurt, rallies the rest, and whose
/// every few songs end in a wave of sound.
class HeroQuiin : public BaseHeroRanged {
 public:
  bool isImmuneCC() const override { return routineCleanse.IsRunning() || BaseHeroRanged::isImmuneCC(); }
  /// Starts the song, or ends it before its time.
  void ActiveCleanse(bool isOn);

 protected:
  void InitSkills() override;
  void UseSkill_0() override;
  bool IsTimeAutoSkill_0() override;
  bool IsTimeAutoSkill_1() override;
  bool IsTimeAutoSkill_2() override { return !GetAliveAllies().empty(); }
  BaseBullet* ReleaseBullet() override;
  void OnHeroUseSkill(const UnitUseSkillData& data) override;
  void DeactiveHitBoxes() override;

 private:
  /// The living unit of her side with the least hp, if it has someone to fight.
  BaseUnit* WeakestAllyInAFight() const;
  Routine RoutineChanneling();
  void Cleanse();
  void MelodicHealing();
  void Sing();
  Routine ShockWave();
  bool IsBuffedByHer(const BaseUnit& ally, StatModifierType type) const;

  const SK_Quiin_0* skDataCleanse = nullptr;
  const SK_Quiin_1* skDataMelodicHealing = nullptr;
  const SK_Quiin_2* skDataSing = nullptr;
  const SK_Quiin_3* skDataShockWave = nullptr;
  RoutineHandle routineCleanse;

  Ref<ParticleEffect> fxChanneling, fxRelease;
  Sound audioChanneling, sfxRelease;

  std::string eventMelodicHeal = "melodicHeal";
  Ref<ParticleEffect> fxBuff1;
  Sound sfxBuff1;

  std::string eventSing = "sing";
  Ref<ParticleEffect> fxBuff2;
  Sound sfxBuff2;

  Ref<HitBoxDamage> hitBoxShockWave;
  Ref<ParticleEffect> fxShockWave;
  Sound sfxWave;

  FIELDS(fxChanneling, fxRelease, audioChanneling, sfxRelease, eventMelodicHeal, fxBuff1, sfxBuff1, eventSing, fxBuff2,
         sfxBuff2, hitBoxShockWave, fxShockWave, sfxWave)
};

}  // namespace qm
