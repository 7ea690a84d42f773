/*
 * Gives the first battle its two scripted units: a guard who shows a token 1 for each hit and
 * loses no health, and enemies that freeze briefly before switching to the hero.
 */
#include "battle/modes/tutorial/TutorialUnits.h"

#include "engine/core/Random.h"

namespace qm {
namespace {

constexpr float kNoticeSeconds = 1;

}  // namespace

REGISTER(HeroTutorial_Kardel)
REGISTER(EnemyTutorial)

float HeroTutorial_Kardel::TakeDamage(const TakeDamageData& data, bool, bool) {
  ShowTextDamage(1);
  return data.damage;
}

void HeroTutorial_Kardel::UpdateBattleState() {
  if (state == BattleState::None) ChangeState(BattleState::Idle);
  Face(false);
}

void EnemyTutorial::UpdateBehavior() {
  // Skipping the base behavior keeps the enemy in Idle, with its new target, until the notice
  // delay clears the flag.
  if (!isChangingTarget) BaseEnemyMelee::UpdateBehavior();
}

void EnemyTutorial::ChangeTargetToHeroTutorial(BaseHero& hero) {
  isChangingTarget = true;
  ChangeState(BattleState::Idle);
  SetTarget(&hero);
  Face(false);
  objNotify->Show();
  Delay(kNoticeSeconds, [this] {
    isChangingTarget = false;
    ChangeState(BattleState::Move);
    objNotify->Hide();
  });
}

// The pack walks in step, but each bites at a pace of its own.
void EnemyTutorial::LoadEnemyInfoByType() { attackSpeedBonus = Random::Range(-0.5f, 1.f); }

void EnemyTutorial::LoadModifierByType() {
  BaseEnemyMelee::LoadModifierByType();
  // Uses the bonus that LoadEnemyInfoByType rolled for this enemy.
  AddModifier(StatModifier{StatModifierType::AttackSpeed, attackSpeedBonus});
}

}  // namespace qm
