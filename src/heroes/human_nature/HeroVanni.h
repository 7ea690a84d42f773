#pragma once

#include "battle/core/unit/BaseHero.h"

namespace qm {

class HeroVanniShark;
class ParabolProjectile;
class ParticleEffect;
class SK_Vanni_1;

/// The song.
class SK_Vanni_0 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  /// `buffTimes` counts the songs of the battle, this one included.
  StatAdjustments GetAllyBuffs(BaseUnit* buffer, const BaseUnit& ally, int skillLevel, int buffTimes) const;
  float GetAllyBuffDuration(int skillLevel, int buffTimes) const;
  /// For Vanni and the shark, while it is out. These last for `duration`.
  StatAdjustments GetServitorBuffs(BaseUnit* buffer, int skillLevel) const;

  std::vector<float> durations;
  std::vector<float> buffDamageReduction;
  /// These two are for an encore: any song after the first, at the top level.
  float extraDuration = 2;
  float extraCritRate = 0.3f;
  FIELDS(durations, buffDamageReduction, extraDuration, extraCritRate)

 private:
  bool IsEncore(int skillLevel, int buffTimes) const { return buffTimes > 1 && IsTopLevel(skillLevel); }
};

/// The gift.
class SK_Vanni_2 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  /// Each landing grants one of these.
  StatAdjustments GetPoolBuffs(int skillLevel, BaseUnit* unit) const;

  /// Landings of one throw.
  std::vector<int> maxHeals;
  float healDecreasePerBounce = 0.15f;
  float buffAttack = 0.15f;
  float buffDef = 0.15f;
  float buffCritRate = 0.1f;
  FIELDS(maxHeals, healDecreasePerBounce, buffAttack, buffDef, buffCritRate)
};

/// The undying. Its values are seconds.
class SK_Vanni_3 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;

  int maxTimes = 1;
  FIELDS(maxTimes)
};

/// A singer who quickens and heals her team, saves each of them from death once, and calls a shark.
class HeroVanni final : public BaseHeroRanged {
 public:
  bool isImmuneCC() const override { return isDoingSummon || BaseHeroRanged::isImmuneCC(); }
  bool isServitorActive() const;
  void SetSkillEffectToAllies() override;
  void HideAllFxAndItems() override;
  void Die() override;

  /// What the shark's stats are shares of, whatever buffs she has when she calls it.
  Stats beginBattleStats;
  /// Made by the first call, and brought back by the later ones.
  Ref<HeroVanniShark> shark;
  float sharkAttackSpeed = 0.667f;
  float sharkAttackRange = 1.5f;

 protected:
  void Renew() override;
  void InitSkills() override;
  void UseSkill_1() override;
  void UseSkill_2() override;
  bool CanUseSkill_1() override { return !isServitorActive(); }
  AutoCasts SkillAutoCasts() const override { return {WhenHasTarget, WhenHasTarget, OwnRule}; }
  bool IsTimeAutoSkill_2() override;
  std::vector<int> GetPrioritySkills() const override { return {1, 0}; }
  /// A tap with aiming off brings the shark where it came the last time.
  bool HasClickAim(int index) const override { return index == 1; }
  void OnSkillEnd() override { isDoingSummon = false; }

 private:
  void Sing();
  void ShowSongOn(BaseUnit& ally);
  std::optional<Vec2> PickSummonPoint() const;
  void Summon();
  void CreateShark();
  void ThrowGift();
  void TweenBuff();
  void ActiveBuff();
  void GrantPoolBuff(BaseUnit& ally);
  BaseUnit* NextGiftReceiver() const;

  const SK_Vanni_0* skDataSing = nullptr;
  const SK_Vanni_1* skDataSummon = nullptr;
  const SK_Vanni_2* skDataBuff = nullptr;
  const SK_Vanni_3* skDataUndying = nullptr;
  int singTimes = 0;
  std::vector<Ref<BaseFx>> singFxInstances;
  bool isDoingSummon = false;
  /// Where the shark comes in, kept for the next summon.
  Vec2 summonPoint{0, 0};
  /// Whom the gift is flying to.
  Ref<BaseUnit> lastBuffAlly;
  /// The battle ids of those whom this throw has reached.
  std::vector<int> buffAllies;

  std::string eventSing = "sing";
  Ref<ParticleEffect> fxSing;
  /// Stays on each ally for as long as the song works.
  Prefab fxSong;
  Sound sfxSing;

  std::string eventSummon = "summon";
  Prefab sharkPrefab;

  std::string eventBuff = "gift";
  Ref<ParabolProjectile> objBuff;
  Sound sfxBuff, sfxBuffImpact;

  Prefab fxUndying;

  FIELDS(sharkAttackSpeed, sharkAttackRange, eventSing, fxSing, fxSong, sfxSing, eventSummon, sharkPrefab, eventBuff,
         objBuff, sfxBuff, sfxBuffImpact, fxUndying)
};

}  // namespace qm
