#pragma once

#include "battle/core/unit/BaseHero.h"

namespace qm {

class Animator;
class AudioSource;
class HeroAnubis;
class ParticleEffect;

/// The scales: a sun that heals every ally, or a moon that strikes around him and grows with each enemy ever cursed.
class SK_Anubis_0 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;

  float extraDamageByCursedEnemy = 0.1f;
  float extraDamageMax = 0.5f;
  std::vector<float> healByMaxHp;
  std::vector<float> healByAttack;
  std::vector<float> healMax;
  FIELDS(extraDamageByCursedEnemy, extraDamageMax, healByMaxHp, healByAttack, healMax)
};

/// The curse, whose attack debuff stacks.
class SK_Anubis_1 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  StatAdjustments GetDebuffs(int skillLevel, BaseUnit* unit) const override;

  std::vector<float> debuffAttack;
  float durationDebuff = 12;
  int maxStacks = 3;
  FIELDS(debuffAttack, durationDebuff, maxStacks)
};

/// The leech blessing. Its values are the share of max hp that each basic attack heals.
class SK_Anubis_2 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;

  /// How many basic attacks it lasts.
  std::vector<int> hits;
  FIELDS(hits)
};

/// The staff that he leaves when he falls. Its values are the share of max hp healed each second.
class SK_Anubis_3 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  StatAdjustments GetBuffs(int skillLevel, BaseUnit* unit) const override;

  std::vector<float> buffDamageReduction;
  FIELDS(buffDamageReduction)
};

/// The staff, which heals his side once a second for a while after he falls, paused or not.
class AnubisStaff final : public Component {
 public:
  void OnShow() override;

  void Init(HeroAnubis& owner, float seconds);
  void Active(Vec2 position);
  void Deactive() { Hide(); }

  Ref<AudioSource> audioSource;
  FIELDS(audioSource)

 private:
  Routine RoutineHeal();

  Ref<HeroAnubis> hero;
  float duration = 0;
};

/// The emblem of the side that the scales chose, shown over the field for a moment.
class AnubisBalance final : public Component {
 public:
  void Active(bool isSun);
  void Deactive() { Hide(); }

  Ref<Animator> animation;
  std::string animSunHeal = "sun";
  std::string animMoonDamage = "moon";
  FIELDS(animation, animSunHeal, animMoonDamage)
};

/// A jackal priest who weighs each fight on his scales, curses his foes and blesses the weakest.
class HeroAnubis : public BaseHeroRanged {
 public:
  bool isImmuneCC() const override { return isDoingUltimate || BaseHeroRanged::isImmuneCC(); }
  void HideAllFxAndItems() override;
  void Die() override;

  void StaffHeal();

 protected:
  void InitSkills() override;
  void UseSkill_0() override;
  void UseSkill_1() override;
  AutoCasts SkillAutoCasts() const override { return {WhenHasTarget, WhenTargetInSkillRange, WhenHasTarget}; }
  void OnSkillEnd() override;

 private:
  void CalculateBalance();
  void ReleaseSunMoon();
  void HealAllies();
  void DamageMoonEnemies();
  void Curse();
  void BuffLeech();
  Node& GetFxBuff();
  void OnAllyAttack(int attackerBattleId);
  void RemoveBuffLeech(int allyBattleId);
  void DropStaff();

  const SK_Anubis_0* skillDataSunMoon = nullptr;
  bool isSunHeal = false;
  bool isDoingUltimate = false;
  const SK_Anubis_1* skillDataCurse = nullptr;
  Ref<HitBoxDamage> hitBoxCurse;
  Vec2 cursePoint{0, 0};
  /// Every enemy that a curse has ever hit, dead or alive.
  std::vector<int> cursedEnemies;
  const SK_Anubis_2* skillDataBuffLeech = nullptr;
  /// The basic attacks left to each blessed ally.
  OrderedMap<int, int> leechBuffAllies;
  OrderedMap<int, Ref<Node>> fxLeechBuff;
  std::vector<Ref<Node>> poolFxLeechBuff;
  const SK_Anubis_3* skillDataStaffHeal = nullptr;

  Sound sfxChargeSkill, sfxSunDamage, sfxMoonHeal;
  Ref<AnubisBalance> objBalance;
  Ref<ParticleEffect> fxReleaseMoon, fxReleaseSun;
  Prefab fxSunHeal;
  std::string eventSunMoon = "sunMoon";
  Sound sfxCurse;
  Ref<ParticleEffect> fxCurse;
  std::string eventCurse = "curse";
  Sound sfxBuff;
  Ref<ParticleEffect> fxCastBuff;
  Prefab prefabLeechBuff;
  std::string eventBuffLeech = "buffLeech";
  Ref<AnubisStaff> staff;
  FIELDS(sfxChargeSkill, sfxSunDamage, sfxMoonHeal, objBalance, fxReleaseMoon, fxReleaseSun, fxSunHeal, eventSunMoon,
         sfxCurse, fxCurse, eventCurse, sfxBuff, fxCastBuff, prefabLeechBuff, eventBuffLeech, staff)
};

}  // namespace qm
