/*
 * Runs a campaign stage from the walk-in to the result. Waves come by the clock, or earlier when
 * the field is empty, and each enemy passes through a portal before it becomes a unit.
 * `CheckWaveEnemies` is where the battle moves on: to the next wave, to the boss or to the win.
 * Its counters `spawningWaves` and `enemiesInPortals` keep it from taking a field that is still
 * filling for a cleared one. A win then grants rewards and saves progress before the popup opens.
 */
#include "battle/play/campaign/ModeCampaign.h"

#include "battle/core/map/BaseMap.h"
#include "battle/core/map/CameraController.h"
#include "battle/core/presentation/FxController.h"
#include "battle/core/unit/BaseBoss.h"
#include "battle/core/unit/BaseHero.h"
#include "battle/play/campaign/UIModeCampaign.h"
#include "battle/play/hud/UIGamePlay.h"
#include "battle/play/results/LWin.h"
#include "common/tutorial_guide/TutorialController.h"
#include "data/GameData.h"
#include "data/campaign/UserCampaignData.h"
#include "data/items/ItemUtils.h"
#include "data/online/CampaignRankingData.h"
#include "data/online/DBService.h"
#include "data/profile/PlayerProfile.h"
#include "data/shop/PurchaseRecord.h"
#include "data/shop/offers/BundleCampaignData.h"
#include "data/stats/TeamData.h"
#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "engine/ui/Toggle.h"
#include "foundation/AudioManager.h"
#include "foundation/DebugCustom.h"
#include "foundation/DynamicValue.h"
#include "foundation/EventDispatcher.h"
#include "foundation/FirebaseAnalyticsHelper.h"
#include "foundation/ui/UIManager.h"

namespace qm {
namespace {

constexpr float kWalkInDistance = 5;
constexpr float kWalkInSeconds = 2.5f;
// Longer than the walk-in of 2.5 seconds, so the heroes have arrived before the battle starts.
constexpr float kIntroSeconds = 3;
constexpr int kAutoSkillLessonSecond = 7;
/// How long a wave counts as still entering.
constexpr float kSpawningSeconds = 1.6f;
constexpr float kValidateSeconds = 4;
constexpr float kSlowMotionSeconds = 2;

constexpr float kServitorLingerSeconds = 0.5f;
constexpr float kRestBeforeBossSeconds = 2;
constexpr float kBossWalkDistance = 3;
constexpr float kBossWalkSeconds = 2;
constexpr float kBossWarningDelay = 2.5f;
constexpr float kFirstMinionSeconds = 3;
constexpr float kMinionIntervalSeconds = 15;
constexpr int kFewestMinions = 4;
constexpr int kMostMinions = 6;

bool IsRankingBattle() { return DynamicValue::campaignMode == CampaignMode::Ranking; }

/// The player's record, with the team that has just set it.
CampaignRankingData GetRankingData() {
  // A copy is sorted, which leaves the order of the live team alone.
  std::vector<SlotData> slots = DynamicValue::teamA->slots;
  SortBy(slots, &SlotData::index);
  const auto summarise = [](const SlotData& slot) {
    return HeroDataModelMinimized{slot.battleData.id, slot.battleData.level, slot.battleData.rarity};
  };
  // Stage and time come from the save, so the new record must be stored there before this is
  // called.
  return {.userId = DBService::Instance().GetUserId(),
          .profile = PlayerProfile::GetProfileDataModel(),
          .stageId = SavePart<UserCampaignData>().rankingStageId,
          .time = SavePart<UserCampaignData>().rankingTime,
          .power = RoundToInt(DynamicValue::teamA->GetBattlePower()),
          .heroes = Mapped(slots, summarise)};
}

}  // namespace

REGISTER(ModeCampaign)

void ModeCampaign::Initialize() {
  // The stage comes first because the map, the waves and the end conditions are all read from it.
  LoadStageInfo();
  BaseMode::Initialize();
}

void ModeCampaign::LoadStageInfo() {
  stageData = StaticTable<StaticCampaignData>().GetStageData(DynamicValue::lastPlayedCampaignStage);
  if (!stageData)
    throw ContentError(Format("The campaign has no stage {0}.", DynamicValue::lastPlayedCampaignStage.Get()));
  totalBattleTime = CampaignUtils::CAMPAIGN_BATTLE_TIME;
  waves = stageData->enemyWaves;
  // The rest of the mode takes the next index for the next wave in time.
  SortBy(waves, &CampaignWaveData::time);
  UIGamePlay::Instance().GetPanel<UIModeCampaign>().UpdateStage(stageData->id);
}

bool ModeCampaign::IsFirstMap() const { return CampaignUtils::GetMapIndex(stageData->id) == 0; }

// Map indices count from 0 and map prefabs from 1.
Prefab ModeCampaign::GetMapPrefab() { return GetCampaignMapPrefab(CampaignUtils::GetMapIndex(stageData->id) + 1); }

void ModeCampaign::StartGame() {
  // Only the intro starts here. The base class's `StartGame` follows from its delay, 3 seconds
  // later.
  Intro();
  AnalyticsParameters parameters{{"battle_id", trackingBattleId}};
  AddHeroIds(parameters);
  parameters.emplace_back("stage_id", stageData->id);
  FirebaseAnalyticsHelper::LogEvent("stage_start", parameters);
}

void ModeCampaign::Intro() {
  BaseMode::Intro();
  for (BaseHero* hero : GetHeroes(TeamID::A))
    WalkTo(*hero, hero->Position() + Vec2(kWalkInDistance, 0), kWalkInSeconds);
  BeginCameraFollow(false);
  Delay(kIntroSeconds, [this] {
    BaseMode::StartGame();
    Start(RoutineValidate());
    CheckTutorials();
  });
}

void ModeCampaign::CheckTutorials() const {
  // On the lesson's own stage the toggle stays hidden until `CountSecond` reveals it together with
  // the tutorial.
  UIGamePlay::Instance().toggleAutoSkill->SetActive(stageData->id > CampaignUtils::TUTORIAL_STAGE_AUTO);
}

// The clock.

Routine ModeCampaign::RoutineTimer() {
  co_await RunClock();
  TimeOut();
}

void ModeCampaign::CountSecond() {
  // Waves are matched before the base class handles the second, the lesson after it.
  SpawnEnemyByTime();
  BaseMode::CountSecond();
  if (stageData->id == CampaignUtils::TUTORIAL_STAGE_AUTO && battleTimer == kAutoSkillLessonSecond) {
    UIGamePlay::Instance().toggleAutoSkill->Show();
    TutorialController::Begin(TutorialType::AutoSkill);
  }
}

void ModeCampaign::TimeOut() {
  // Running out of time does not end a battle on the first map. Elsewhere it loses a boss stage,
  // and wins another only if the last wave has started and no enemy remains.
  if (!IsFirstMap()) EndGame(!HasBoss() && HasStartedLastWave() && remainingEnemies <= 0);
}

Routine ModeCampaign::RoutineValidate() {
  // A regular recount that ends the battle even if no death triggers `CheckWaveEnemies`. Boss
  // stages are left out because an empty field there leads to the boss, not to the win.
  if (IsFirstMap() || HasBoss()) co_return;
  while (!isEndMode) {
    if (HasStartedLastWave()) {
      remainingEnemies = CountAliveEnemies() + enemiesInPortals;
      if (remainingEnemies == 0 && spawningWaves == 0) EndGame(true);
    }
    co_await Seconds(kValidateSeconds);
  }
}

// The waves.

bool ModeCampaign::HasStartedLastWave() const { return waveIndex >= Count(waves) - 1; }

int ModeCampaign::CountAliveEnemies() const { return Count(GameController::Instance().GetAliveUnits(false, false)); }

void ModeCampaign::SpawnEnemyByTime() {
  // Starting after `waveIndex` keeps a wave that was called early from coming twice. If wave 1 is
  // due at second 20 but came at 12, the search at 20 begins with wave 2. Waves due at the same
  // second all spawn in this pass.
  for (int index = waveIndex + 1; index < Count(waves); ++index) {
    if (waves[index].time == battleTimer) SpawnWave(index);
  }
}

void ModeCampaign::SpawnWave(int index) {
  DebugCustom::Log("[SpawnWave] index={0}, second={1}", index, battleTimer);
  waveIndex = index;
  const CampaignWaveData& wave = waves[index];
  for (const CampaignEnemyGroup& group : wave.groups) {
    // The elites come first: with a quantity of 5 and 2 elites, counts 0 and 1 are elite and 2 to
    // 4 are normal.
    for (int count = 0; count < group.quantity; ++count) {
      SpawnThroughPortal(group.id, wave.level, wave.spawnArea,
                         count < group.elites ? EnemyType::Elite : EnemyType::Normal);
    }
  }

  // A count rather than a flag, since a second wave can start within the 1.6 seconds of the first.
  ++spawningWaves;
  Delay(kSpawningSeconds, [this] {
    --spawningWaves;
    // A wave that has fallen while it was entering leaves no later death to notice the empty field.
    CheckWaveEnemies();
  });
  UIGamePlay::Instance().GetPanel<UIModeCampaign>().UpdateWave(waveIndex, Count(waves));
}

void ModeCampaign::SpawnThroughPortal(EnemyID id, int level, SpawnArea area, EnemyType enemyType) {
  ++remainingEnemies;
  // Until it steps out the enemy is not among the alive units, so this count stands in for it.
  // Without it the field would look empty while the portal effect plays.
  ++enemiesInPortals;
  // Chosen once, so that the enemy appears where its portal was shown.
  const Vec2 position = map->GetEnemySpawnPosition(area);
  const auto stepOut = [=, this] {
    --enemiesInPortals;
    SpawnEnemy(id, level, position, enemyType);
  };
  FxController::Instance().ShowFxSpawnEnemy(position, {this, stepOut});
}

void ModeCampaign::OnEnemyDie(int battleId) {
  BaseUnit* enemy = RemoveEnemy(battleId);
  // An id that yields no enemy changes nothing.
  if (!enemy) return;
  // The boss's death wins at once, however many minions are left.
  if (dynamic_cast<BaseBoss*>(enemy)) return WinInSlowMotion();
  remainingEnemies = CountAliveEnemies() + enemiesInPortals;
  CheckWaveEnemies();
}

void ModeCampaign::CheckWaveEnemies() {
  // `areWavesCleared` makes the step after the last wave happen once. Minions that die in the boss
  // fight come through here too and would otherwise start the move to the boss again.
  if (isEndMode || areWavesCleared || spawningWaves > 0 || enemiesInPortals > 0 || CountAliveEnemies() > 0) return;
  // The next wave does not wait for its time: a field emptied at second 12 brings on at once the
  // wave that was due at 20.
  if (!HasStartedLastWave()) return SpawnWave(waveIndex + 1);
  areWavesCleared = true;
  if (HasBoss()) {
    MoveToBoss();
  } else {
    WinInSlowMotion();
  }
}

void ModeCampaign::WinInSlowMotion() {
  GameController::Instance().SlowMotion(kSlowMotionSeconds, {this, [this] { EndGame(true); }});
}

// The boss.

void ModeCampaign::MoveToBoss() {
  // The clock stands still until `BeginBossFight`, so the move does not cost battle time.
  ActiveBattleTimer(false);
  PostEvent(EventID::ServitorDisappear, kServitorLingerSeconds);
  for (BaseHero* hero : GetAliveHeroes(TeamID::A)) hero->HideAllFxAndItems();
  Delay(kRestBeforeBossSeconds,
        [this] { UIManager::Fade(FadeColor::Black, 7, 1, {this, &ModeCampaign::EnterBossField}); });
}

void ModeCampaign::EnterBossField() {
  // The battle may have ended during the rest or the fade.
  if (isEndMode) return;
  CameraController& camera = CameraController::Instance();
  camera.SetTargetFollow(nullptr);
  camera.SetPosition({0, map->heroBeginPositions.front()->Position().y});
  flagIntro = true;

  // The living heroes close ranks: if only the first and third survive, they take positions 0 and
  // 1. The map needs a position for each of them, or `at` throws.
  const HeroList heroes = GetAliveHeroes(TeamID::A);
  for (int place = 0; place < Count(heroes); ++place) {
    BaseHero& hero = *heroes[place];
    const Vec2 startPoint = map->heroBeginPositions.at(place)->Position();
    hero.SetPosition(startPoint);
    hero.Intro(startPoint, {});
    hero.Face(true);
    WalkTo(hero, startPoint + Vec2(kBossWalkDistance, 0), kBossWalkSeconds);
  }
  // The warning comes half a second after the 2-second walk has ended.
  Delay(kBossWarningDelay, [this] {
    isFightingBoss = true;
    UIGamePlay::Instance().WarningBoss({this, &ModeCampaign::SpawnBoss});
    PostEvent(EventID::ServitorAppear);
  });
}

void ModeCampaign::SpawnBoss() {
  AudioManager::StopMusic();
  AudioManager::PlayMusic(AudioTag::MUSIC_BOSS);
  const Vec2 position = map->bossPosition->Position();
  BaseEnemy* boss = SpawnEnemy(stageData->idBoss, stageData->levelBoss, position, EnemyType::BigBoss);
  if (!boss) throw ContentError(Format("The boss {0} has no template.", stageData->idBoss));
  // The fight waits for the boss's intro, whose callback turns on its health and collider and
  // restarts the clock.
  boss->Intro(position, {boss, [this, boss] { BeginBossFight(*boss); }});
  flagIntro = false;
}

void ModeCampaign::BeginBossFight(BaseEnemy& boss) {
  if (isEndMode) return;
  boss.ActiveHpAndCollider(true);
  boss.FindNextTarget();
  Start(RoutineSpawnMinions());
  ActiveBattleTimer(true);
  SetControllingHero(controllingHeroBattleId, true);
}

Routine ModeCampaign::RoutineSpawnMinions() {
  // Without minions the boss fights alone; the loop below needs a list to pick from.
  if (stageData->minions.empty()) {
    DebugCustom::LogError("List boss minions = 0");
    co_return;
  }
  co_await Seconds(kFirstMinionSeconds);
  while (!isEndMode) {
    // The upper bound is passed as 7 so that groups of 4, 5 and 6 can all come.
    for (int count = Random::Range(kFewestMinions, kMostMinions + 1); count > 0; --count) {
      // Minions take the level of the earliest wave, so a boss stage needs at least one wave.
      SpawnThroughPortal(Random::Pick(stageData->minions), waves.front().level, SpawnArea::Random, EnemyType::Normal);
    }
    co_await Seconds(kMinionIntervalSeconds);
  }
}

// The result.

std::vector<RewardData> ModeCampaign::GetWinRewards() {
  // Ranking battles pay nothing, so `CalculateResult` hands an empty list to the popup.
  return IsRankingBattle() ? std::vector<RewardData>() : stageData->GetCompleteRewards();
}

void ModeCampaign::CalculateResult(bool isWin, float delay) {
  if (!isWin) {
    Delay(delay, [] {
      Time::SetScale(1);
      UIManager::LoadUI(UIKey::LOSE, {.isBackable = false});
    });
    return;
  }

  const std::vector<RewardData> rewards = GetWinRewards();
  // Rewards and progress are settled now; only the popup waits for the delay.
  ItemUtils::Receive(rewards, false, false, "win_campaign", Format("stage_{0}", stageData->id));
  UIManager::ActiveShield(true, delay);
  Delay(delay, [this, rewards] {
    Time::SetScale(1);
    // The first map goes straight to the popup, without the victory display.
    if (IsFirstMap()) return OpenWinPopup(rewards);
    ShowVictory(true, {this, [this, rewards] { OpenWinPopup(rewards); }});
  });
  // An ordinary win can set a ranking record too, but only an ordinary win advances the campaign.
  SaveRankingData();
  if (!IsRankingBattle()) AdvanceCampaign();
}

void ModeCampaign::OpenWinPopup(const std::vector<RewardData>& rewards) {
  UIManager::LoadUI<LWin>(UIKey::WIN, {.isBackable = false})->Open(rewards);
}

void ModeCampaign::AdvanceCampaign() const {
  SavePart<UserCampaignData>().WinStage();
  const int finishedMap = CampaignUtils::GetMapIndex(stageData->id);
  if (!CampaignUtils::IsLastStageInMap(stageData->id) ||
      !StaticTable<StaticBundleCampaignData>().IsMapHasBundle(finishedMap))
    return;
  PurchaseRecord::ActiveCampaignBundle(finishedMap);
  DynamicValue::isRecommendBundleCampaign = false;
}

void ModeCampaign::SaveRankingData() const {
  UserCampaignData& progress = SavePart<UserCampaignData>();
  const int stageId = stageData->id;
  // A further stage beats any time, and an equal time counts as a new best. Against stage 12 in 50
  // seconds, stage 13 in 90 and stage 12 in 50 are saved, but stage 12 in 51 and stage 11 in 5 are
  // not.
  const bool isBest =
      stageId > progress.rankingStageId || (stageId == progress.rankingStageId && battleTimer <= progress.rankingTime);
  if (!isBest) return;
  progress.SetRankingData(stageId, battleTimer);

  const int openFrom = CampaignUtils::STAGE_UNLOCK_CAMPAIGN_RANKING;
  // The record is already saved locally at this point. Uploading also needs a stage at or above
  // the higher of the two limits, and an `openFrom` of 0 turns it off.
  if (openFrom == 0 || stageId < std::max(openFrom, CampaignUtils::CAMPAIGN_STAGE_RANKING)) return;
  if (DBService::Instance().isAuthenticated()) DBService::Instance().SaveCampaignRanking(GetRankingData());
}

void ModeCampaign::TrackingModeEnd(ModeTrackingState state) {
  if (IsRankingBattle()) return;
  AnalyticsParameters parameters{{"battle_id", trackingBattleId}, {"stage_id", stageData->id}, {"win", ToInt(state)}};
  AddHeroIds(parameters);
  parameters.emplace_back("is_auto", DynamicValue::isAutoSkill ? 1 : 0);
  FirebaseAnalyticsHelper::LogEvent("stage_end", parameters);

  // Sends one event per hero of team A, tied to the "stage_end" event by the same battle id.
  for (BaseHero* hero : GetHeroes(TeamID::A)) {
    const BattleHeroData& snapshot = hero->battleData;
    FirebaseAnalyticsHelper::LogEvent("stage_hero", {{"battle_id", trackingBattleId},
                                                     {"win", ToInt(state)},
                                                     {"stage_id", stageData->id},
                                                     {"hero_id", ToInt(snapshot.id)},
                                                     {"hero_name", ToString(snapshot.id)},
                                                     {"level", snapshot.level},
                                                     {"cp", RoundToInt(snapshot.GetStats().GetCombatPower())}});
  }
}

}  // namespace qm
