#include "features/first_battle/lesson_heroes/HeroTutorial_Kardel.h"

#include "battle/core/SkillKit.h"

namespace qm {

REGISTER(HeroTutorial_Kardel)

float HeroTutorial_Kardel::TakeDamage(const TakeDamageData& data, bool, bool) {
  ShowTextDamage(1);
  return data.damage;
}

void HeroTutorial_Kardel::UpdateBattleState() {
  if (state == BattleState::None) ChangeState(BattleState::Idle);
  Face(false);
}

}  // namespace qm
