/*
 * Packs the action, the hero's battle id, the skill index and the direction into one request,
 * posted under the event that the simulator setting selects.
 */
#include "battle/core/input/SkillInput.h"

#include "battle/core/unit/BaseHero.h"
#include "data/GameConfig.h"
#include "foundation/EventDispatcher.h"

namespace qm {

void RequestSkill(const BaseHero& hero, int skillIndex, SkillActionType action, Vec2 direction) {
  const UseSkillData request{action, {hero.battleId, skillIndex}, direction};
  const EventID event =
      GameConfig::Instance().enableSkillSimulator ? EventID::UseSkillBySimulate : EventID::UseSkillByClick;
  PostEvent(event, request);
}

}  // namespace qm
