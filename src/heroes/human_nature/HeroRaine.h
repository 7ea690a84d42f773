#pragma once

#include <map>

#include "battle/core/unit/BaseHero.h"

namespace qm {

class HeroRaine;
class ParticleEffect;
class Sprite;

/// The storm of icebergs. Its value is the multiplier of one iceberg, which fall every `interval`. For the first
/// `countDown` seconds of a battle each Nature ally also gives her energy and, in the campaign, shorter cooldowns.
class SK_Raine_0 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  StatAdjustments GetBuffs(int skillLevel, BaseUnit* unit) const override;

  std::vector<int> icebergs;
  int countDown = 15;
  float coolDownPercentReduce = 0.05f;
  float energyTakenPerSecond = 10;
  FIELDS(icebergs, countDown, coolDownPercentReduce, energyTakenPerSecond)
};

/// The ice spike. Its value is for a spike that catches two or more enemies, `singleDamage` for one that catches one.
class SK_Raine_1 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;

  std::vector<float> singleDamage;
  FIELDS(singleDamage)
};

/// The chill of her blows. Its value is the attack speed that the slow changes by, for `duration`; a chill stack lasts
/// `interval` without a new hit, as does the drain of energy from level 3 on.
class SK_Raine_2 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  StatAdjustments GetDebuffs(int skillLevel, BaseUnit* unit) const override;
  CrowdControls GetCCs(int skillLevel, BaseUnit* unit) const override;

  int maxStackChills = 4;
  std::vector<float> timeFreeze;
  std::vector<float> energyRegenReduce;
  FIELDS(maxStackChills, timeFreeze, energyRegenReduce)
};

/// The ice breath. Its value is the multiplier of one shard; they fly every `interval`, each after hovering `duration`.
class SK_Raine_3 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;

  int maxIce = 5;
  FIELDS(maxIce)
};

/// The frost over an enemy's head, a pip for each chill stack. It takes the stacks away after a while without a hit.
class RaineStack final : public Component {
 public:
  void OnFrame() override;

  void Init(HeroRaine& owner, float seconds);
  void SetStack(BaseUnit& unit, int count);
  void Deactive();

 private:
  std::vector<Ref<Sprite>> stackIcons;
  Picture icOn, icOff;
  Ref<Sprite> bg;
  FIELDS(stackIcons, icOn, icOff, bg)

  Ref<HeroRaine> hero;
  Ref<BaseUnit> stackedUnit;
  int stacks = 0;
  float timer = 0;
  float duration = 0;
};

/// A frost witch of the northern pines who drops icebergs from the sky, raises ice spikes, chills whatever she hits
/// until it freezes, and breathes a volley of ice shards; her Nature friends warm her up at the start of a battle.
class HeroRaine final : public BaseHeroRanged {
 public:
  void OnBeginBattle() override;
  void Die() override;
  float GetEnergyRegenPerSecond() const override;
  void OnAttackDone(const ProcessedAttackData& processed, float damageDealt) override;

  void RemoveStack(int oppBattleId);

 protected:
  void InitSkills() override;
  void UseSkill_0() override;
  void UseSkill_1() override;
  void UseSkill_3() override;
  bool CanUseSkill_3() override { return static_cast<bool>(target); }
  AutoCasts SkillAutoCasts() const override {
    return {WhenTargetInSkillRange, WhenTargetInSkillRange, Never, WhenTargetInAttackRange};
  }
  /// A tap with aiming off sends the storm and the spike where the last ones went.
  bool HasClickAim(int index) const override { return index == 0 || index == 1; }
  std::vector<int> GetPrioritySkills() const override { return {3, 0}; }

 private:
  Routine Storm();
  void LaunchIceberg();
  void ApplyDamageSpike();
  void AddStack(BaseUnit& opp);
  void RemoveAllStacks();
  void ActiveStackFreeze(BaseUnit& unit);
  RaineStack& GetMarkFromPool();
  Routine IceBreath();
  void LaunchIceShard();

  const SK_Raine_0* skDataStorm = nullptr;
  const SK_Raine_1* skDataSpike = nullptr;
  const SK_Raine_2* skDataFrostBite = nullptr;
  const SK_Raine_3* skDataIceBreath = nullptr;
  int falledIceberg = 0;
  Vec2 targetPosStorm{0, 0};
  int numberHeroNatures = 0;
  Vec2 targetPosSpike{0, 0};
  /// Chill stacks by the enemy's battle id.
  std::map<int, int> stackedEnemies;
  std::map<int, Ref<RaineStack>> fxStacks;
  std::vector<Ref<RaineStack>> poolStacks;
  bool isFreeze = false;
  int numberIce = 0;

  std::string eventStorm = "storm";
  Prefab iceBullet;
  Ref<ParticleEffect> fxIceFalling;
  Ref<HitBoxDamage> hitBoxIce;
  Sound sfxIceFalling, sfxCallIce;
  std::string eventSpike = "spike";
  Ref<HitBoxDamage> hitBoxSpike;
  Ref<ParticleEffect> fxSpike;
  Sound sfxSpike;
  Prefab stackPrefab;
  Sound sfxFreeze;
  std::string eventIceBreath = "iceBreath";
  Prefab fxImpactIce;
  Prefab iceBreath;
  Sound sfxIce;
  FIELDS(eventStorm, iceBullet, fxIceFalling, hitBoxIce, sfxIceFalling, sfxCallIce, eventSpike, hitBoxSpike, fxSpike,
         sfxSpike, stackPrefab, sfxFreeze, eventIceBreath, fxImpactIce, iceBreath, sfxIce)
};

}  // namespace qm
