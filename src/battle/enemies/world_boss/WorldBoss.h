#pragma once

#include <string>
#include <vector>

#include "battle/core/unit/BaseEnemy.h"
#include "data/stats/StatModifier.h"

namespace qm {

class Animator;
class HitBoxDamage;
class ParticleEffect;
class WorldBoss;

/// The trap of Dark Prison: it holds one enemy, and strikes it when its clip says so.
class WorldBossPrison final : public Component {
 public:
  void Initialize(WorldBoss& owner);
  void Active(BaseUnit& unit);
  void Deactive();
  /// The enemy that it holds until the strike, if any.
  BaseUnit* Holding() const { return isHolding ? opp.Get() : nullptr; }

  Ref<Animator> skeleton;
  std::string anim = "prison";
  std::string eventImpact = "impact";
  Ref<ParticleEffect> fxCharge, fxImpact;
  FIELDS(skeleton, anim, eventImpact, fxCharge, fxImpact)

 private:
  void OnImpact();
  void OnComplete(const std::string& clip);

  Ref<WorldBoss> boss;
  Ref<BaseUnit> opp;
  bool isHolding = false;
};

/// The weekly world boss. Damage never lowers its health: it only counts, and every 10,000 of it is a stack of rage
/// that adds to its attack. It shoots or slashes, and casts Black Hole, Star Fall or Dark Prison as they come ready.
class WorldBoss final : public BaseEnemyRanged {
 public:
  static constexpr float BLOCK_INCREASE_RAGE_STACK = 10000;
  static constexpr float INCREASE_ATTACK_PER_RAGE_STACK = 0.15f;
  static constexpr float RAGE_RELOAD_INTERVAL = 10;
  static constexpr float BLACK_HOLE_RANGE = 6;
  static constexpr int STARS_PER_FALL = 15;

  enum class ActionSkill { BlackHole, StarFall, DarkPrison };

  WorldBoss();

  /// Whole stacks of rage: the damage taken, in tens of thousands.
  float rageStacks() const;
  /// What the fight scores, and what the bar, the victory screen and the board show: the whole points of damage.
  float score() const;
  int BlackHoleUsedTimes() const { return blackHoleUsedTimes; }

  void Intro(Vec2 spawnPosition, Callback<> callback = {}) override;
  float TakeDamage(const TakeDamageData& data, bool showTextDamage = true, bool flashColor = true) override;
  void UpdateHealthBar() override;

  bool isNotAvailableSkill() const;
  bool IsReadyBlackHole() const;
  bool IsReadyStarFall() const;
  bool IsReadyDarkPrison() const;
  /// Who Dark Prison may hold: the living enemies that crowd control can reach.
  UnitList PrisonCandidates() const;
  void ApplyDamagePrison(BaseUnit* unit);
  /// The size of the next black hole, against its area's size in the template.
  float BlackHoleSizeFactor() const;
  /// The two basic attacks hit as they are, whatever the enemy table says of its basic attack.
  AttackData SlashHit();
  AttackData BoltHit();

  std::vector<Sound> sfxVoices;
  Sound sfxIntro;
  std::string animIntro = "intro";
  std::vector<Ref<HitBoxDamage>> bullets;
  Ref<HitBoxDamage> hitBoxSlash;
  Ref<ParticleEffect> fxSlash;
  std::string animSlash = "slash", eventSlash = "slash";
  Sound sfxAttackRanged, sfxAttackMelee;
  float cooldownBlackHole = 5;
  Ref<HitBoxDamage> hitBoxBlackHole;
  Ref<ParticleEffect> fxBlackHole;
  std::string eventBlackHole_2 = "blackHole";
  Sound sfxBlackHoleExplode, sfxBlackHoleLoop;
  Prefab prefabStarFall, impactStarFall;
  std::string animStarFallLoop = "starFallLoop", eventStarFall = "starFall";
  Sound sfxStarFallLoop, sfxStarFallImpact;
  float cooldownStarFall = 5;
  Ref<WorldBossPrison> prison;
  float cooldownDarkPrison = 5;
  Sound sfxPrisonCast, sfxPrisonImpact;
  FIELDS(sfxIntro, sfxVoices, animIntro, bullets, hitBoxSlash, fxSlash, animSlash, eventSlash, sfxAttackRanged,
         sfxAttackMelee, cooldownBlackHole, hitBoxBlackHole, fxBlackHole, eventBlackHole_2, sfxBlackHoleExplode,
         sfxBlackHoleLoop, prefabStarFall, impactStarFall, animStarFallLoop, eventStarFall, sfxStarFallLoop,
         sfxStarFallImpact, cooldownStarFall, prison, cooldownDarkPrison, sfxPrisonCast, sfxPrisonImpact)

 protected:
  void OnCreate() override;
  void Renew() override;
  void LoadPermanentModifiers() override;
  void PlayAnimAttack() override;
  void ReleaseNormalAttack() override;
  void FaceToTarget() override;
  bool IsReadySkill() override;
  void UseSkill() override;

 private:
  void Slash();
  void ApplyDamageBasicAttack(BaseUnit& unit);
  void ActiveBlackHole();
  void ApplyDamageBlackHole();
  void ActiveDarkPrison();
  Routine RoutineStarFall();
  void DropStar(BaseUnit& enemy, const AttackData& hit);
  HitBoxDamage* GetBullet() const;
  Node& GetStarFall();
  bool IsSkillDue(double lastTime, float cooldown) const;

  ActionSkill actionSkill = ActionSkill::BlackHole;
  Callback<> introCallback;
  StatModifier rageModifiers{StatModifierType::AttackPercent, 0};
  double lastTimeUpdateRage = 0;
  Vec2 hitBoxBlackHoleOriginalSize{1, 1};
  int blackHoleUsedTimes = 0;
  double lastTimeBlackHole = 0, lastTimeStarFall = 0, lastTimeDarkPrison = 0;
  std::vector<Ref<Node>> poolStarFall;
};

}  // namespace qm
