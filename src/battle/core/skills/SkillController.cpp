#include "battle/core/skills/SkillController.h"

#include <algorithm>

#include "battle/core/input/SkillSimulator.h"
#include "battle/core/unit/BaseHero.h"
#include "battle/core/unit/BaseUnit.h"
#include "battle/play/BaseMode.h"
#include "data/skills/BaseSkillData.h"
#include "data/units/HeroData.h"
#include "foundation/EventDispatcher.h"

namespace qm {

// A skill's record is a table's, but the unit whose haste shortens its cooldown is the battle's.
float BaseSkillData::GetCooldown(const BaseUnit* unit, int) const {
  if (!unit) return cooldown;
  return std::max(1.f, cooldown / (1 + unit->stats.haste / 100) * (1 - unit->stats.skillCooldownReduction));
}

namespace {

/// Between teams it is energy that limits the ultimate.
constexpr float kDualModeUltimateCooldown = 3;

}  // namespace

void SkillController::Load(BaseHero& owner, int skillIndex, int level) {
  hero = &owner;
  index = skillIndex;
  skillLevel = level;
  skillData = owner.heroData->skills.at(index).get();

  const Prefab preview = GameController::GetSkillSimulatorPrefab(skillData->simulatorType);
  if (!preview) return;
  simulator = &preview.InstantiateHidden<SkillSimulator>(this);
  simulator->Init(owner, skillData->GetRange(level), skillData->GetRadius(level), skillData->width);
}

float SkillController::GetCooldown() const {
  return index == 0 && CurrentMode().isDualMode() ? kDualModeUltimateCooldown
                                                  : skillData->GetCooldown(hero, skillLevel);
}

void SkillController::BeginCooldown(float seconds) {
  if (skillData->isPassive) return;
  cooldown = seconds == kDefaultCooldown ? GetCooldown() : seconds;
  timeReadyToUse = Time::Now() + cooldown;

  const BaseMode& mode = CurrentMode();
  if (mode.isDualMode()) {
    if (index == 0) PostEvent(EventID::BeginCooldownSkill, hero->battleId);
  } else if (hero->battleId == mode.controllingHeroBattleId) {
    PostEvent(EventID::BeginCooldownSkill, index);
  }
}

void SkillController::ResetCooldown() { timeReadyToUse = Time::Now(); }

bool SkillController::IsCooldownDone() const { return Time::Now() >= timeReadyToUse; }

float SkillController::GetRemainingCooldownTime() const {
  return static_cast<float>(std::max(0.0, timeReadyToUse - Time::Now()));
}

float SkillController::GetCooldownPercent() const {
  return cooldown > 0 ? Clamp01(1 - GetRemainingCooldownTime() / cooldown) : 1;
}

bool SkillController::IsReadyAutoUse() const {
  if (skillLevel <= 0 || !IsCooldownDone()) return false;
  // The hero hears both questions whatever the first answer: the first notes why it refuses, and a hero class may
  // choose its aim in the second.
  const bool isUsable = hero->CanUseSkill(index);
  const bool isTimely = hero->IsTimeAutoSkill(index);
  return isUsable && isTimely;
}

void SkillController::HideSimulator() {
  if (simulator) simulator->Hide();
}

}  // namespace qm
