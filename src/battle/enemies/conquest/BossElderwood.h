#pragma once

#include <string>
#include <vector>

#include "battle/core/unit/BaseBoss.h"

namespace qm {

class ElderwoodMinion;
class HitBoxDamage;
class ParticleEffect;

/// The ancient tree at the end of a conquest level. It never walks or swings: rooted where it stands, it calls up
/// stumps and moths from its roots and sends a gale after them, drives thorns up under the heroes, goads its minions
/// into a frenzy, and grows a coat of bark that bursts over the whole field.
class BossElderwood final : public BaseBossDual {
 public:
  enum ActionSkill { Summon, Spike, MinionRage, Shield };

  static constexpr float CROWD_RADIUS = 1.5f;
  static constexpr float TORNADO_OFFSET = 5;
  static constexpr float TORNADO_DELAY = 2;
  static constexpr float TORNADO_DISTANCE = 15;
  static constexpr float TORNADO_SECONDS_PER_UNIT = 0.15f;
  static constexpr int SPIKE_STRIKES = 5;
  static constexpr float SPIKE_INTERVAL = 0.5f;
  static constexpr float SPIKE_ROOT_SECONDS = 1.5f;
  static constexpr float SPIKE_ROOT_RATE = 0.3f;
  static constexpr float SHIELD_SECONDS = 5;
  static constexpr float SHIELD_DAMAGE_REDUCTION = 0.3f;
  static constexpr float SHIELD_EXPLODE_MULTIPLY = 2;
  /// Of the boss's maximum health, times the share of it that the boss has lost.
  static constexpr float SHIELD_HEAL_SHARE = 0.15f;
  static constexpr int MAX_MINIONS_TO_SUMMON = 3;
  static constexpr int MIN_MINIONS_TO_RAGE = 2;

  /// The minions that are alive and on the field, the melee ones first.
  std::vector<ElderwoodMinion*> GetAliveMinions() const;
  bool IsShieldUp() const { return isShieldUp; }
  void Die() override;
  void UpdateHealthBar() override;
  void HideAllFxAndItems() override;

  Ref<Node> fxDie;
  float cooldownSummon = 20;
  float minionMeleeAttackRate = 0.3f, minionMeleeHpRate = 0.1f, minionMeleeDefRate = 0.5f;
  float minionRangedAttackRate = 0.3f, minionRangedHpRate = 0.1f, minioRangedDefRate = 0.5f;
  Prefab prefabMinionMelee, prefabMinionRanged;
  Prefab fxSummon;
  std::string animSummon = "skill_0", eventSummon = "summon";
  std::vector<Ref<Node>> meleeSpawnPoints, rangedSpawnPoints;
  /// Its parent node carries the tornado's hit box along.
  Ref<ParticleEffect> fxTornado;
  Ref<HitBoxDamage> hitBoxTornado;
  Sound sfxSummon, sfxTornado;
  float cooldownSpike = 5;
  Ref<HitBoxDamage> hitboxSpike;
  Prefab fxSpike;
  Sound sfxSpike;
  std::string animSpike = "skill_1", eventSpike = "spike";
  float cooldownRage = 8;
  std::string animRage = "skill_2", eventRage = "rage";
  Sound sfxMinionRage;
  float cooldownShield = 25;
  Ref<ParticleEffect> fxShield, fxShieldExplode;
  std::string animShield = "skill_3", eventShield = "shield";
  Sound sfxShield, sfxShieldExplode;
  FIELDS(fxDie, cooldownSummon, minionMeleeAttackRate, minionMeleeHpRate, minionMeleeDefRate, minionRangedAttackRate,
         minionRangedHpRate, minioRangedDefRate, prefabMinionMelee, prefabMinionRanged, fxSummon, animSummon,
         eventSummon, meleeSpawnPoints, rangedSpawnPoints, fxTornado, hitBoxTornado, sfxSummon, sfxTornado,
         cooldownSpike, hitboxSpike, fxSpike, sfxSpike, animSpike, eventSpike, cooldownRage, animRage, eventRage,
         sfxMinionRage, cooldownShield, fxShield, fxShieldExplode, animShield, eventShield, sfxShield, sfxShieldExplode)

 protected:
  void OnCreate() override;
  void Renew() override;
  void OnBeginBattle() override;
  void LoadPermanentModifiers() override;
  void UpdateIdle() override;
  void FaceToTarget() override { Face(false); }
  bool IsReadySkill() override;
  void DeactiveHitBoxes() override;

 private:
  bool IsReadySummon();
  bool IsReadySpike();
  bool IsReadyMinionRage();
  bool IsReadyShield();
  void BeginSpike();
  void SummonMinions();
  void CallUp(std::vector<Ref<ElderwoodMinion>>& minions, const Prefab& prefab, Vec2 point, float hpRate,
              float attackRate, float defRate);
  void Tornado();
  void SendTornado();
  void ApplyDamageTornado(BaseUnit& unit);
  Routine RoutineSpike();
  void StrikeSpike();
  void ApplyDamageSpike();
  void Rage();
  Routine RoutineShield();
  void ShieldExplode();
  void LogStats() const;

  /// Every minion ever made, the fallen too; a fallen one is called up again before a new one is made.
  std::vector<Ref<ElderwoodMinion>> meleeMinions, rangedMinions;
  bool isShieldUp = false;
};

}  // namespace qm
