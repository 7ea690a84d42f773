#pragma once

#include "battle/core/unit/AttackStyles.h"
#include "foundation/enums/EnemyID.h"

namespace qm {

class ParabolProjectile;
struct EnemyData;

NAMED_ENUM(EnemyType, Normal, Elite, BigBoss);

/// A fighter that is not a hero. Its object is used again and again, so `Renew` must undo what a life has changed.
class BaseEnemy : public BaseUnit {
 public:
  static constexpr float TIME_CHASE_TARGET = 5;

  using BaseUnit::Active;
  /// Set `type` first.
  virtual void Active(int enemyLevel, Vec2 position);
  void Deactive() override;
  std::string GetHierarchyName() const override;
  void FindNextTarget() override;
  bool isForceChaseTarget() const { return type == EnemyType::Normal; }

  EnemyID enemyId = {};
  bool isPooling = true;
  bool isMoveable = true;
  FIELDS(enemyId, isPooling, isMoveable)

  /// The row of `enemyId`, from the first activation on.
  const EnemyData* enemyData = nullptr;
  int level = 1;
  EnemyType type = EnemyType::Normal;

 protected:
  /// The row of `enemyId` in the table of enemies.
  virtual const EnemyData* FindEnemyData() const;
  virtual void LoadEnemyInfoByType();
  virtual void LoadModifierByType();
  virtual bool IsReadySkill() { return false; }
  /// Enters the state `Skill`.
  virtual void UseSkill();
  virtual void ChangeTargetWhenChasing();

  void Renew() override;
  void RenameObject() override;
  void LoadPermanentModifiers() override;
  void CalculateCurrentStats() override;
  void UpdateIdle() override;
  void UpdateMove() override;
  void Moving() override;
  bool AdjustPositionWithAlly() override;
  void FaceToTarget() override;
  void ShowFxDie() override;

  // How the basic attack lands (see AttackStyles.h): the attack event first; a normal enemy's blow shows no effect,
  // and an enemy's bullets carry only their own.
  static constexpr bool kIsSwingAnnouncedFirst = true;
  Prefab MeleeImpact() const { return type == EnemyType::Normal ? Prefab() : impactAttack; }
  static Prefab BulletImpact() { return {}; }

  double timeBeginChaseTarget = 0;
  /// Drawn for each life, so that a wave does not move in step.
  float scaleSpeed = 0;
  float scaleAttackSpeed = 0;
};

class BaseEnemyMelee : public MeleeAttack<BaseEnemy> {};

class BaseEnemyRanged : public RangedAttack<BaseEnemy> {
  FIELDS(bulletPrefab)
};

/// Lobs its arrows at where the target stands, so they can be dodged.
class EnemySkeletonArcher final : public BaseEnemyRanged {
 public:
  Prefab parabolBullet;
  FIELDS(parabolBullet)

 private:
  void ReleaseNormalAttack() override;
  ParabolProjectile& GetBullet();
  void LandArrow(Vec2 point);

  std::vector<Ref<ParabolProjectile>> bullets;
};

/// Marks the model of an enemy that screens show outside battle.
class EnemyLobby final : public Component {};

}  // namespace qm
