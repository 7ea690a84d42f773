/*
 * Gives the first battle's wolves their own attack pace and flank, and turns them onto the
 * tutorial hero after a short pause.
 */
#include "features/first_battle/EnemyTutorial.h"

#include "battle/core/unit/BaseHero.h"
#include "engine/core/Random.h"
#include "features/first_battle/ModeTutorial.h"

namespace qm {
namespace {

constexpr float kNoticeSeconds = 1;
constexpr float kSlowestAttackSpeed = -0.25f, kFastestAttackSpeed = 0.5f;

}  // namespace

REGISTER(EnemyTutorial)

void EnemyTutorial::UpdateBehavior() {
  if (!isChangingTarget) BaseEnemyMelee::UpdateBehavior();
}

// Works only inside ModeTutorial: in another mode the reference cast throws.
BaseHero& EnemyTutorial::heroTutorial() const { return *dynamic_cast<ModeTutorial&>(CurrentMode()).heroTutorial; }

void EnemyTutorial::ChangeTargetToHeroTutorial() {
  // Holds UpdateBehavior back during the notice, so that the wolf stands idle until the delay
  // clears it.
  isChangingTarget = true;
  ChangeState(BattleState::Idle);
  SetTarget(&heroTutorial());
  Face(false);
  objNotify->Show();
  Delay(kNoticeSeconds, [this] {
    isChangingTarget = false;
    ChangeState(BattleState::Move);
    objNotify->Hide();
  });
}

void EnemyTutorial::Moving() {
  if (isMoving && target && isEnableMove()) movement.Walk(movement.DirectionBeside(*target, target->bodyOffset, flank));
}

// The pack walks in step, but each bites at a pace of its own.
void EnemyTutorial::LoadEnemyInfoByType() {
  scaleSpeed = 0;
  scaleAttackSpeed = Random::Range(kSlowestAttackSpeed, kFastestAttackSpeed);
}

void EnemyTutorial::LoadModifierByType() {
  BaseEnemyMelee::LoadModifierByType();
  // Uses the pace drawn in LoadEnemyInfoByType, which must therefore run first.
  AddModifier(StatModifier{StatModifierType::AttackSpeed, scaleAttackSpeed});
}

}  // namespace qm
