// What the player commands in a battle: the steered hero, the speed, pausing and leaving.

#include "battle/core/map/CameraController.h"
#include "battle/core/skills/SkillController.h"
#include "battle/core/unit/BaseHero.h"
#include "battle/play/BaseMode.h"
#include "data/GameData.h"
#include "data/profile/UserSettingData.h"
#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "foundation/DynamicValue.h"
#include "foundation/EventDispatcher.h"
#include "foundation/StaticValue.h"
#include "foundation/enums/GameMode.h"
#include "foundation/ui/UIManager.h"

namespace qm {
namespace {

// This is what the speedX2 setting turns on.
constexpr float kFastSpeed = 1.5f;
constexpr float kWarmUpSeconds = 5;
constexpr float kSandboxWarmUpSeconds = 1;

float WarmUpSeconds(const BaseMode& mode, const SkillController& skill) {
  if (!mode.isDualMode()) return mode.type == GameMode::Prototype ? kSandboxWarmUpSeconds : kWarmUpSeconds;
  // In dual modes the skill with index 0 is ready at once. Others wait a quarter of their
  // cooldown, at most five seconds: a cooldown of 12 gives 3, one of 40 gives 5 instead of 10.
  return skill.index == 0 ? 0 : std::min(skill.GetCooldown() / 4, kWarmUpSeconds);
}

}  // namespace

void BaseMode::WarmUpHeroSkills() {
  for (const TeamID team : {TeamID::A, TeamID::B}) {
    for (BaseHero* hero : GetHeroes(team)) {
      for (SkillController* skill : hero->skillControllers) {
        // Skills below level 1 are passed over and get no cooldown.
        if (skill->skillLevel >= 1) skill->BeginCooldown(WarmUpSeconds(*this, *skill));
      }
    }
  }
}

BaseHero* BaseMode::ControllingHero() const {
  // Looked up by id on each call instead of being stored, so once the unit has left the active
  // list the result is null, not a stale hero.
  return dynamic_cast<BaseHero*>(GameController::Instance().GetUnitByBattleId(controllingHeroBattleId));
}

void BaseMode::BeginCameraFollow(bool isReloadUI) {
  // A hero who is already steered keeps the role, so calling this again changes nothing.
  if (controllingHeroBattleId != 0) return;
  const HeroList heroes = Filtered(GetHeroes(TeamID::A), [](BaseHero* hero) { return hero->IsActive(); });
  if (heroes.empty()) return;
  const auto* favourite =
      FindIf(heroes, [](BaseHero* hero) { return hero->battleData.id == DynamicValue::controlHeroId; });
  // The hero steered last is preferred, by kind; if none of that kind is active, the first active
  // hero of team A is taken.
  SetControllingHero((favourite ? *favourite : heroes.front())->battleId, isReloadUI);
}

void BaseMode::SetControllingHero(int battleId, bool isReloadUI) {
  controllingHeroBattleId = battleId;
  // Gives -1 for a unit outside the line-up. The camera and the remembered hero then stay as they
  // were, but the id is still stored and announced.
  controllingHeroIndex = IndexOf(Mapped(starterHeroes, [](BaseHero* hero) { return hero->battleId; }), battleId);
  if (controllingHeroIndex >= 0) {
    BaseHero& hero = *starterHeroes[controllingHeroIndex];
    DynamicValue::controlHeroId = hero.battleData.id;
    CameraController::Instance().SetTargetFollow(hero);
  }
  PostEvent(EventID::SetControllingHero, battleId);
  if (isReloadUI) PostEvent(EventID::ReloadSkillButtons);
}

void BaseMode::SwitchHero(int index) {
  // Picking the current hero, an index outside the line-up or a dead hero does nothing.
  if (index == controllingHeroIndex || !HasIndex(starterHeroes, index) || starterHeroes[index]->isDead()) return;
  SetControllingHero(starterHeroes[index]->battleId, true);
}

void BaseMode::ChangeMainHero(int oldMainHero) {
  if (type == GameMode::Trial || oldMainHero != controllingHeroBattleId) return;
  const HeroList survivors = GetAliveHeroes(TeamID::A);
  // With no survivor the old id stays in place; OnUnitDie goes on to check for defeat.
  if (!survivors.empty()) SetControllingHero(Random::Pick(survivors)->battleId, true);
}

void BaseMode::ReloadGameSpeed() {
  // Not by the session's game mode, which names the coming battle while the lobby still runs.
  const bool isFast = type != GameMode::Lobby && SavePart<UserSettingData>().speedX2;
  Time::SetScale(isFast ? kFastSpeed : 1);
}

void BaseMode::Pause() {
  // Scale 0 also stalls the unit loop and the clock, since both wait in game time.
  Time::SetScale(0);
  isPause = true;
}

void BaseMode::Resume() {
  // The speed is worked out afresh from the mode and the setting, so nothing has to be remembered
  // while paused.
  ReloadGameSpeed();
  isPause = false;
}

void BaseMode::PauseUnits(bool isPauseControllingHero) {
  // Loops over a copy, so the list of active units may change while they are being paused.
  for (BaseUnit* unit : UnitList(GameController::Instance().ActiveUnits())) {
    if (unit && (isPauseControllingHero || unit->battleId != controllingHeroBattleId)) unit->Pause();
  }
}

void BaseMode::ResumeUnits() {
  for (BaseUnit* unit : UnitList(GameController::Instance().ActiveUnits())) {
    if (unit) unit->Resume();
  }
}

void BaseMode::Replay() { Leave(ModeTrackingState::Replay, World::SceneName()); }

void BaseMode::Home() { Leave(ModeTrackingState::Home, StaticValue::SCENE_LOBBY); }

void BaseMode::Leave(ModeTrackingState state, std::string_view sceneName) {
  // Leaving from a pause finds the scale at 0, so it is reset first. EndGame is not called on this
  // path, so no stamina is spent and no result is shown.
  Time::SetScale(1);
  TrackingModeEnd(state);
  UIManager::FadeToLoadScene(sceneName);
}

}  // namespace qm
