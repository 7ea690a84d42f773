/*
 * Runs one battle as a chain of overridable steps. Initialize builds the map and both teams,
 * prepares relics and team passives, and ends in StartGame, which starts two routines: one updates
 * the units, the other counts the clock. Deaths arrive as UnitDie events and, like the clock
 * running out, can lead to EndGame, which fixes the outcome at once and leaves the closing work to
 * FinishBattle at the end of the frame. The unit loop is gated by isPause, flagIntro and
 * isEndMode, while the clock obeys flagBattleTimer alone, so a step that halts the battle has to
 * deal with both.
 */
#include "battle/play/BaseMode.h"

#include "battle/core/PoolingController.h"
#include "battle/core/map/BaseMap.h"
#include "battle/core/map/CameraController.h"
#include "battle/core/unit/AnimationController.h"
#include "battle/core/unit/BaseEnemy.h"
#include "battle/core/unit/BaseHero.h"
#include "battle/play/hud/UIGamePlay.h"
#include "battle/relics/RelicController.h"
#include "data/GameData.h"
#include "data/GameUtils.h"
#include "data/campaign/CampaignUtils.h"
#include "data/campaign/StaticCampaignData.h"
#include "data/items/ItemUtils.h"
#include "data/stats/TeamData.h"
#include "data/units/PrefabUtils.h"
#include "data/vip/VipUtils.h"
#include "engine/core/Lists.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "foundation/AudioManager.h"
#include "foundation/DebugCustom.h"
#include "foundation/DynamicValue.h"
#include "foundation/EventDispatcher.h"
#include "foundation/FirebaseAnalyticsHelper.h"
#include "foundation/StaticValue.h"
#include "foundation/enums/GameMode.h"
#include "foundation/time/TimeManager.h"
#include "foundation/ui/UIManager.h"

namespace qm {
namespace {

// Counted in game time: about 20 rounds per game second, which is 30 per real second at a time
// scale of 1.5 and none at scale 0.
constexpr float kUnitTickSeconds = 0.05f;
constexpr float kVictorySeconds = 2;
constexpr float kServitorLingerSeconds = 1;
/// Wins are counted stage by stage only this far into the campaign.
constexpr int kLastTrackedWinStage = 400;

/// Of equal copies the first one counts.
HeroList HighestLevelOfEachKind(const HeroList& heroes) {
  HeroList highest;
  for (BaseHero* hero : heroes) {
    const auto twin =
        std::ranges::find(highest, hero->battleData.id, [](BaseHero* other) { return other->battleData.id; });
    if (twin != highest.end()) {
      // With copies of level 3, 5 and 5, the 3 enters first, the first 5 replaces it and the
      // second 5 is skipped. A replacement joins at the end, so the result need not keep the order
      // of the input.
      if ((*twin)->battleData.level >= hero->battleData.level) continue;
      highest.erase(twin);
    }
    highest.push_back(hero);
  }
  return highest;
}

void Regenerate(BaseUnit& unit) {
  unit.GetHeal(nullptr, unit.GetHpRegenPerSecond(), false, false, false, 1);
  // Energy is added in whole points: a rate of 2.9 gives 2, and a rate below 1 gives nothing,
  // since no remainder is carried to the next second.
  unit.AdjustEnergy(TruncateToInt(unit.GetEnergyRegenPerSecond()), false);
}

}  // namespace

RelicController& BaseMode::relic() const { return *GameController::Instance().relic; }

bool BaseMode::isRaidMode() const { return IsRaidMode(type); }

bool BaseMode::isArenaMode() const { return type == GameMode::Arena; }

bool BaseMode::isDualMode() const { return IsDualMode(type); }

bool BaseMode::isDualModeAutoSkill() const { return type == GameMode::PrototypeDual || isArenaMode(); }

bool BaseMode::isCampaignMode() const { return IsCampaignMode(type); }

void BaseMode::OnCreate() {
  RegisterListener(EventID::UnitDie, this, &BaseMode::OnUnitDie);
  RegisterListener(EventID::PauseBattle, this, &BaseMode::PauseForTutorial);
  // Read once, when the mode is created. In Arena the bonus keeps its default of 0.
  if (isPvEMode()) pveDamageBonus = VipUtils::GetPvEDamageBonus();
}

void BaseMode::PauseForTutorial(bool isPaused) {
  // Unlike Pause, this leaves the time scale alone. Both routines keep waking up, but the cleared
  // timer flag stops the counting and isPause stops the unit updates.
  ActiveBattleTimer(!isPaused);
  isPause = isPaused;
  if (isPaused) {
    PauseUnits(true);
  } else {
    ResumeUnits();
  }
}

// The set-up.

void BaseMode::Initialize() {
  PlayMusic();
  LoadEnemyByMap();
  // Has to precede the teams, because CreateTeamA takes the start positions from the map.
  CreateMap();
  LoadTeam();
  CreateTeamA();
  CreateTeamB();
  FinishSetUp();
}

void BaseMode::FinishSetUp() {
  // Has to run after both teams exist and before InitModeDone, which walks these lists to apply
  // the heroes' skill effects.
  LoadHighestLevelHeroes();
  relic().Initialize(*this);
  InitModeDone();
  ReloadGameSpeed();
  StartGame();
}

void BaseMode::PlayMusic() {
  if (bgm) {
    AudioManager::PlayMusic(bgm);
  } else {
    AudioManager::PlayMusic(isDualMode() ? AudioTag::MUSIC_BATTLE_DUAL : AudioTag::MUSIC_BATTLE_ADVENTURE);
  }
}

void BaseMode::LoadEnemyByMap() {
  const CampaignMapData* mapData =
      StaticTable<StaticCampaignData>().GetMapDataByStageId(CampaignUtils::GetCurrentStageId());
  // Without data for the stage both pools stay as they are, so code that draws from them must cope
  // with empty ones.
  if (!mapData) return;
  Append(poolEnemyByCurMap, mapData->enemyIDs);
  // Bosses enter the pool once each, whereas the enemies above keep their repeats, which weight
  // the draw: 1, 1, 2 gives enemy 1 two chances in three.
  for (const EnemyID boss : mapData->bossIDs) {
    if (!Contains(poolBossByCurMap, boss)) poolBossByCurMap.push_back(boss);
  }
}

// An empty prefab makes CreateMap stop early and leave `map` null. A mode that wants a battlefield
// overrides this.
Prefab BaseMode::GetMapPrefab() { return {}; }

Prefab BaseMode::GetCampaignMapPrefab(int mapNumber) { return Prefab::Find(Format(FORMAT_PATH_MAP_PREFAB, mapNumber)); }

void BaseMode::CreateMap() {
  const Prefab prefab = GetMapPrefab();
  if (!prefab) return;
  map = &prefab.Instantiate<BaseMap>();
  map->Initialize();

  CameraController& camera = CameraController::Instance();
  camera.SetMarginLeft(map->marginLeft->Position().x);
  camera.SetMarginRight(map->marginRight->Position().x);
  camera.SetMarginTop(map->marginTop->Position().y);
  camera.SetMarginBottom(map->marginBottom->Position().y);
}

void BaseMode::CreateTeamA() {
  if (!DynamicValue::teamA) return;
  // A copy, so that sorting does not reorder the stored team. Creating the heroes by slot index
  // also puts starterHeroes in that order, which is what SwitchHero's index counts in.
  std::vector<SlotData> slots = DynamicValue::teamA->slots;
  SortBy(slots, &SlotData::index);
  for (const SlotData& slot : slots) {
    // Needs a map with a start position for the slot's index; `at` is evaluated before CreateHero
    // is entered, so its guard does not cover a bad index.
    CreateHero(slot.battleData, slot.index, map->heroBeginPositions.at(slot.index)->Position(), true);
  }
}

BaseHero* BaseMode::CreateHero(const BattleHeroData& battleData, int slotIndex, Vec2 position, bool isTeamA) {
  const Prefab prefab = PrefabUtils::GetHeroPrefab(battleData.id, battleData.skinId);
  if (!prefab) return nullptr;
  // A hero that fails to join leaves its slot empty; the rest of the team still comes.
  BaseHero* hero = nullptr;
  Guarded([&] { hero = &PlaceHero(prefab, battleData, slotIndex, position, isTeamA); });
  return hero;
}

BaseHero& BaseMode::PlaceHero(const Prefab& prefab, const BattleHeroData& battleData, int slotIndex, Vec2 position,
                              bool isTeamA) {
  BaseHero& hero = prefab.Instantiate<BaseHero>();
  // The tag must be set before AddToTeam, which sorts the unit into a side by it.
  hero.GetNode().SetTag(std::string(isTeamA ? StaticValue::TAG_TEAM_A : StaticValue::TAG_TEAM_B));
  hero.slotIndex = slotIndex;
  hero.Active(battleData, position);
  AddToTeam(hero);
  hero.animationController->UpdateSortingOrder();
  if (isTeamA) starterHeroes.push_back(&hero);
  return hero;
}

BaseEnemy* BaseMode::SpawnEnemy(EnemyID id, int level, Vec2 position, EnemyType enemyType) {
  BaseEnemy* enemy = PoolingController::Instance().GetEnemy(id);
  // A null from the pool is handed on, so callers have to check the result before using it.
  if (enemy) PlaceEnemy(*enemy, level, position, enemyType);
  return enemy;
}

void BaseMode::PlaceEnemy(BaseEnemy& enemy, int level, Vec2 position, EnemyType enemyType) {
  enemy.GetNode().SetTag(std::string(StaticValue::TAG_TEAM_B));
  AddToTeam(enemy);
  // The type is set and the team joined before Active, so both are already in place while the
  // enemy is being activated.
  enemy.type = enemyType;
  enemy.Active(level, position);
}

void BaseMode::LoadHighestLevelHeroes() {
  highestLevelHeroes_A = HighestLevelOfEachKind(GetHeroes(TeamID::A));
  highestLevelHeroes_B = HighestLevelOfEachKind(GetHeroes(TeamID::B));
}

void BaseMode::InitModeDone() {
  DebugCustom::Log("InitModeDone={0}", type);
  // Every unit's stats are reloaded before the first hero applies effects to its allies, and
  // listeners of InitModeDone hear of it after both steps.
  for (BaseUnit* unit : AllUnits()) unit->ReloadStats();
  for (BaseHero* hero : highestLevelHeroes_A) hero->SetSkillEffectToAllies();
  for (BaseHero* hero : highestLevelHeroes_B) hero->SetSkillEffectToAllies();
  PostEvent(EventID::InitModeDone);
  TrackingModeStart();
}

// The teams.

UnitList BaseMode::AllUnits() const {
  UnitList units;
  units.reserve(teamUnits[0].size() + teamUnits[1].size());
  Append(units, teamUnits[0]);
  Append(units, teamUnits[1]);
  // The result is a separate list without null entries, so units may join or leave a team while a
  // caller loops over it.
  std::erase(units, nullptr);
  return units;
}

HeroList BaseMode::GetHeroes(TeamID team) const {
  HeroList heroes;
  for (BaseUnit* unit : teamUnits[ToInt(team)]) {
    // The cast drops null entries and units that are not heroes. Fallen heroes stay in the result
    // as long as they are on the team list; GetAliveHeroes filters them out.
    if (auto* hero = dynamic_cast<BaseHero*>(unit)) heroes.push_back(hero);
  }
  return heroes;
}

HeroList BaseMode::GetAliveHeroes(TeamID team) const {
  return Filtered(GetHeroes(team), [](BaseHero* hero) { return !hero->isDead(); });
}

void BaseMode::AddToTeam(BaseUnit& unit) {
  // A unit that belongs to neither side is ignored, and the check below keeps one that is added
  // twice from being listed twice.
  if (!unit.isTeamA() && unit.Tag() != StaticValue::TAG_TEAM_B) return;
  UnitList& team = Team(unit.isTeamA());
  if (!Contains(team, &unit)) team.push_back(&unit);
}

void BaseMode::RemoveFromTeam(BaseUnit& unit) { std::erase(Team(unit.isTeamA()), &unit); }

BaseUnit* BaseMode::RemoveEnemy(int battleId) {
  BaseUnit* unit = GameController::Instance().GetUnitByBattleId(battleId);
  // The lookup goes through the GameController's active units, so this must be called before the
  // unit is removed there. The unit is returned only if it really was taken off team B.
  return unit && std::erase(teamB(), unit) > 0 ? unit : nullptr;
}

std::vector<StatModifier> BaseMode::GetPassiveTeamModifiers(BaseUnit& unit) const {
  std::vector<StatModifier> modifiers;
  // Reads the lists as LoadHighestLevelHeroes last filled them; a hero who joins later adds no
  // passive until that runs again.
  for (BaseHero* hero : unit.isTeamA() ? highestLevelHeroes_A : highestLevelHeroes_B) {
    Append(modifiers, hero->GetPassiveTeamBuffs(unit));
  }
  return modifiers;
}

std::vector<StatModifier> BaseMode::GetModeModifiers(const BaseUnit&) const { return {}; }

// The fight.

void BaseMode::Intro() {
  // The clock needs its own switch, because flagIntro holds back only the unit updates. OpenHud
  // clears the flag later, and RunClock turns the clock on.
  ActiveBattleTimer(false);
  flagIntro = true;
  UIGamePlay::Instance().uiContent->Hide();
}

void BaseMode::WalkTo(BaseHero& hero, Vec2 destination, float seconds) {
  hero.animationController->UpdateSortingOrder();
  hero.animationController->PlayAnimMove();
  Tween::Move(hero, destination, seconds).OnComplete(&hero, [&hero] {
    hero.ResetAction(true);
    hero.animationController->PlayAnimIdle();
  });
}

void BaseMode::StartGame() {
  OpenHud();
  WarmUpHeroSkills();
  BeginCameraFollow(true);
  StartRoutines();
  // BeginCameraFollow returns without posting anything if a hero is already steered, so both
  // events are sent here in any case. Listeners may therefore hear them twice.
  PostEvent(EventID::SetControllingHero, controllingHeroBattleId);
  PostEvent(EventID::ReloadSkillButtons);
}

/// A battle that the player plays keeps its map and effects painted while it lasts; the fight behind the lobby, which
/// opens no HUD, leaves the room to the screens over it.
void BaseMode::OpenHud() {
  Renderer::KeepSceneArt();
  flagIntro = false;
  UIGamePlay& hud = UIGamePlay::Instance();
  hud.uiContent->Show();
  hud.Initialize();
}

void BaseMode::StartRoutines() {
  Start(RoutineUpdateUnitBehavior());
  Start(RoutineTimer());
}

Routine BaseMode::RoutineUpdateUnitBehavior() {
  // Runs once, before the first update. The loop has no exit of its own: after the end of the
  // battle it keeps waking, and UpdateUnitBehavior returns at once.
  OnBeginBattle();
  while (true) {
    UpdateUnitBehavior();
    co_await Seconds(kUnitTickSeconds);
  }
}

void BaseMode::OnBeginBattle() {
  for (BaseUnit* unit : GameController::Instance().GetAliveUnits(false)) unit->OnBeginBattle();
  // Last, or the starting hp would undo the relics' opening heals.
  relic().OnBeginBattle();
}

void BaseMode::UpdateUnitBehavior() {
  if (isSkipUpdateBehaviour()) return;
  // Decided once per round, before the timestamp moves, so that all units share the answer.
  // Skipped rounds do not touch the timestamp, so a halt of ten seconds is followed by one
  // regeneration, not ten.
  const bool isRegenDue = Time::Now() - lastTimeUpdateUnitRegen >= 1;
  if (isRegenDue) lastTimeUpdateUnitRegen = Time::Now();

  for (BaseUnit* unit : AllUnits()) {
    // A fault in one unit must not end the routine that drives them all.
    Guarded([&] {
      UpdateUnit(*unit);
      if (isRegenDue) Regenerate(*unit);
    });
  }
}

void BaseMode::UpdateUnit(BaseUnit& unit) { unit.UpdateBehavior(); }

Routine BaseMode::RoutineTimer() {
  co_await RunClock();
  EndGame(false);
}

Routine BaseMode::RunClock() {
  battleTimer = 0;
  ActiveBattleTimer(true);
  // The bound is inclusive: with 90 seconds the timer passes through 0 to 90, which makes 91
  // counts showing 90 down to 0. While the clock is off the loop still waits, but the timer stands
  // still.
  while (battleTimer <= totalBattleTime) {
    if (flagBattleTimer) CountSecond();
    co_await Seconds(1);
  }
}

void BaseMode::CountSecond() {
  // Shown before it is counted, so the first display is the full time.
  UpdateBattleTime();
  ++battleTimer;
}

void BaseMode::UpdateBattleTime() { UIGamePlay::Instance().UpdateBattleTime(totalBattleTime - battleTimer); }

void BaseMode::ActiveBattleTimer(bool isOn) { flagBattleTimer = isOn; }

void BaseMode::OnUnitDie(int battleId) {
  BaseUnit* unit = GameController::Instance().GetUnitByBattleId(battleId);
  if (!unit) return;
  if (unit->isTeamA()) {
    // Steering moves to a survivor before OnAllyDie checks whether any hero is left. The relics'
    // team stats are reloaded last, for either side.
    ChangeMainHero(battleId);
    OnAllyDie(battleId);
  } else {
    OnEnemyDie(battleId);
  }
  relic().ReloadTeamStats();
}

void BaseMode::OnAllyDie(int) { LoseWithoutHeroes(); }

void BaseMode::CheckAliveUnits() { LoseWithoutHeroes(); }

void BaseMode::LoseWithoutHeroes() {
  // Only living heroes count; other units on team A do not keep the battle going.
  if (GetAliveHeroes(TeamID::A).empty()) EndGame(false);
}

// The end.

void BaseMode::EndGame(bool isWin) {
  // Several deaths in one frame, or a death as the time runs out, may each call this. The first
  // outcome stands, and isEndMode also stops the unit updates from here on.
  if (isEndMode) return;
  isEndMode = true;
  isTeamAWin = isWin;
  TrackingModeEnd(isWin ? ModeTrackingState::Win : ModeTrackingState::Lose);
  // A defeat costs no stamina, except in Gold, where it is spent either way.
  if (isWin || type == GameMode::Gold) SpendStamina();
  Delay(EndOfFrame(), [this] { FinishBattle(); });
}

void BaseMode::SpendStamina() const {
  if (!GameUtils::IsModeConsumeStamina(type) || DynamicValue::staminaConsume <= 0) return;
  ItemUtils::Consume(ItemType::STAMINA, DynamicValue::staminaConsume, "END_MODE_" + ToString(type),
                     std::to_string(GetTrackingStageId()));
}

void BaseMode::FinishBattle() {
  DebugCustom::Log("[EndGame] Win={0}", isTeamAWin);
  ActiveBattleTimer(false);
  relic().OnEndGame();
  // The units are put to idle before EndGame is announced, and the result is worked out last,
  // after listeners have heard of the end.
  GameController::Instance().SetIdleAllUnits();
  PostEvent(EventID::EndGame, isTeamAWin);
  PostEvent(EventID::ServitorDisappear, kServitorLingerSeconds);
  CalculateResult(isTeamAWin, delayPopupResult);
}

std::vector<RewardData> BaseMode::GetWinRewards() { return {}; }

void BaseMode::ShowVictory(bool isWin, Callback<> callback) {
  UIManager::ActiveShield(true);
  // The winning side is picked here: team A after a win, team B after a loss. Enemies that are not
  // heroes do not cheer.
  for (BaseHero* hero : GetAliveHeroes(isWin ? TeamID::A : TeamID::B)) {
    hero->ActiveHpAndCollider(false);
    hero->animationController->PlayAnimVictory();
  }
  Delay(kVictorySeconds, [callback] {
    UIManager::ActiveShield(false);
    callback();
  });
}

// Analytics.

void BaseMode::TrackingModeStart() {
  trackingBattleId = std::to_string(TruncateToLong(TimeManager::GetMilisecondsNow()));
  for (BaseHero* hero : GetHeroes(TeamID::A)) {
    // Indexed by slot, not by order of creation. A slot outside the five is left out, and an empty
    // slot keeps an empty name.
    if (HasIndex(heroIds, hero->slotIndex)) heroIds[hero->slotIndex] = ToString(hero->battleData.id);
  }
}

void BaseMode::AddHeroIds(std::vector<AnalyticsParameter>& parameters) const {
  // Names count from 1, so slot 0 is sent as hero_id_1. All five are sent, even for a smaller
  // team.
  for (int slot = 0; slot < Count(heroIds); ++slot)
    parameters.emplace_back(Format("hero_id_{0}", slot + 1), heroIds[slot]);
}

void BaseMode::TrackingModeEnd(ModeTrackingState state) {
  // Compares the session's mode, not `type`, and relies on the order of the GameMode values: modes
  // listed before Gold send nothing, including the win event below.
  if (DynamicValue::gameMode < GameMode::Gold) return;
  AnalyticsParameters parameters{
      {"mode", ToString(DynamicValue::gameMode.Get())}, {"stage_id", GetTrackingStageId()}, {"win", ToInt(state)}};
  AddHeroIds(parameters);
  FirebaseAnalyticsHelper::LogEvent("challenge_end", parameters);

  const int stageId = DynamicValue::lastPlayedCampaignStage;
  if (state == ModeTrackingState::Win && DynamicValue::campaignMode == CampaignMode::Standard &&
      stageId <= kLastTrackedWinStage) {
    FirebaseAnalyticsHelper::LogEvent(Format("win_{0}", stageId));
  }
}

}  // namespace qm
