#pragma once

#include <map>

#include "battle/core/presentation/StackRing.h"
#include "battle/core/unit/BaseHero.h"
#include "engine/tween/Tween.h"

namespace qm {

class HeroAhamkara;
class ParticleEffect;
class Sprite;

/// The pull. Its value is the multiplier of the hit on each enemy pulled.
class SK_Ahamkara_0 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  CrowdControls GetCCs(int skillLevel, BaseUnit* unit) const override;

  std::vector<float> damageMaxHp;
  int maxEnemiesPulled = 6;
  FIELDS(damageMaxHp, maxEnemiesPulled)
};

/// The slice and dice. Its value is the multiplier of each stroke.
class SK_Ahamkara_1 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  CrowdControls GetCCs(int skillLevel, BaseUnit* unit) const override;

  std::vector<float> damageMaxHP;
  float rateCC = 0.4f;
  FIELDS(damageMaxHP, rateCC)
};

/// The globe, a passive. Its value is the share of his max hp that each stack adds to its pulse.
class SK_Ahamkara_2 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;

  /// A pulse deals at most so many times his attack for each stack.
  float limitDamage = 3;
  int maxStack = 3;
  std::vector<float> damageReduction;
  FIELDS(limitDamage, maxStack, damageReduction)
};

/// The second wind. Its value is the share of the damage of the last seconds that it heals.
class SK_Ahamkara_3 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
};

/// The ring of runes that shows the stacks of his globe.
class StackAhamkara final : public StackRing {
 public:
  Ref<HeroAhamkara> hero;
};

/// A cave bear who carries a chain with a hook: he drags a crowd of enemies to his paws, slices and dices whatever is
/// near, and the air around him bites at every foe while it blunts their blows; a second wind heals him of recent
/// wounds.
class HeroAhamkara : public BaseHeroMelee {
 public:
  void OnBeginBattle() override;
  float TakeDamage(const TakeDamageData& data, bool showTextDamage = true, bool flashColor = true) override;
  void Die() override;

  int numberStack = 0;
  std::vector<float> listDamageTaken;

 protected:
  void InitSkills() override;
  void UseSkill_0() override;
  void UseSkill_1() override;
  void UseSkill_3() override;
  AutoCasts SkillAutoCasts() const override {
    return {WhenTargetInSkillRange, WhenTargetInAttackRange, Never, OwnRule};
  }
  bool IsTimeAutoSkill_3() override { return !listDamageTaken.empty(); }
  void OnEndGame() override;
  void OnSkillEnd() override;
  void DeactiveHitBoxes() override;

 private:
  void ReleaseChain();
  void ExtendChain(float length);
  void RetractChain();
  void HideChain();
  void Pull(BaseUnit& unit);

  AttackData SliceHit();
  /// While the ultimate is ready a stroke hits the target alone, and while it cools down all around him.
  void DealStroke(const AttackData& stroke);
  void ApplyDamageSlice();
  void ApplyDamageDice();

  Routine ApplyDamageGlobe();
  void PulseGlobe();
  float OnPreTakeDamgeFromGlobeUnits(BaseUnit* attacker, float damage) const;
  void ShowFxStack();
  StackAhamkara& GetMarkFromPool();
  void RemoveStack();
  void RemoveAllStacks();

  Routine RemoveDamageAfterDelay(float damage, float delay);
  void ActiveHealDamageTaken();

  const SK_Ahamkara_0* skDataPull = nullptr;
  const SK_Ahamkara_1* skDataSlice = nullptr;
  const SK_Ahamkara_2* skDataGlobe = nullptr;
  const SK_Ahamkara_3* skDataSecondWind = nullptr;
  Tween tween;
  std::vector<Ref<StackAhamkara>> poolStacks;
  std::vector<Ref<StackAhamkara>> activeStacks;
  std::map<int, double> attackedEnemies;
  bool isGuardedFromGlobeUnits = false;

  std::string eventReleaseChain = "chain";
  std::string animPull = "pull";
  Sound sfxPull;
  Ref<HitBoxDamage> hitBoxPull;
  Ref<Sprite> chain;
  Ref<Node> hook;

  std::string eventSlice = "slice";
  std::string eventDice = "dice";
  Prefab fxImpact1;
  Ref<ParticleEffect> fxSmash;
  Ref<HitBoxDamage> hitBoxSlice;
  Sound sfxSlice;

  Ref<HitBoxDamage> hitBoxGlobe;
  Prefab stackPrefab;
  Prefab fxImpact2;

  std::string eventSecondWind = "secondWind";
  Ref<ParticleEffect> fxCast;
  Sound sfxHeal;

  FIELDS(eventReleaseChain, animPull, sfxPull, hitBoxPull, chain, hook, eventSlice, eventDice, fxImpact1, fxSmash,
         hitBoxSlice, sfxSlice, hitBoxGlobe, stackPrefab, fxImpact2, eventSecondWind, fxCast, sfxHeal)
};

}  // namespace qm
