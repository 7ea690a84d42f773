/*
 * Runs a conquest battle on the saved record of the stage in lastPlayedStageIndex, which has to be
 * set before the mode starts. Initialize goes back to the lobby when that record is gone;
 * otherwise CreateTeamB fields the boss or leaves the enemy team to the base mode. On a win
 * CalculateResult completes missions, pays the new stars and moves the front at once, and the
 * delayed popup receives the lists of what was already granted. The HUD panel reads the same
 * static index and gets the boss's health through ShowBossHp.
 */
#include "features/conquest/ModeConquest.h"

#include "features/conquest/LWinConquest.h"

#include "battle/core/map/BaseMap.h"
#include "battle/core/unit/AnimationController.h"
#include "battle/core/unit/BaseHero.h"
#include "battle/enemies/conquest/BossElderwood.h"
#include "battle/play/hud/UIGamePlay.h"
#include "common/LobbyNavigation.h"
#include "data/GameData.h"
#include "data/items/ItemUtils.h"
#include "data/maze_conquest/conquest/ModeConquestData.h"
#include "data/maze_conquest/conquest/UserModeConquestData.h"
#include "data/units/HeroData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/DebugCustom.h"
#include "foundation/Extensions.h"
#include "foundation/StaticValue.h"
#include "foundation/localize/Localize.h"
#include "foundation/ui/UIKey.h"
#include "foundation/ui/UIManager.h"

namespace qm {
namespace {

/// Team slots 0 and 1 stand in front.
constexpr int kFrontLineSlots = 2;

UserModeConquestData& Conquest() { return SavePart<UserModeConquestData>(); }

// Null when the save holds no such stage. The pointer leads to the record itself, so completing a
// mission through it changes the player's progress.
ConquestStageProgression* PlayedStage() { return Conquest().GetStageProgression(ModeConquest::lastPlayedStageIndex); }

bool IsBossStage() { return ModeConquest::lastPlayedStageIndex == ModeConquestData::STAGE_INDEX_BOSS; }

}  // namespace

REGISTER(ModeConquest)
REGISTER(UIModeConquest)

void ModeConquest::Initialize() {
  // Has to be set before a battle can end: CompleteMissions uses it without a null check.
  modeData = &ModeConquestData::Get();
  // The cycle may have ended between the choice of the stage and the battle.
  if (!PlayedStage()) {
    DebugCustom::Log("[Conquest] No record of stage {0}", lastPlayedStageIndex.Get());
    // Leaves before the base initialization, so no battle is set up for a stage without a record.
    return ReturnToLobby();
  }
  BaseModeDual::Initialize();
}

void ModeConquest::ReturnToLobby() {
  // Set before the scene change starts, so the destination is in place when the lobby comes up.
  LobbyEntry::navigation = LobbyNavigation::Conquest;
  UIManager::FadeToLoadScene(StaticValue::SCENE_LOBBY);
}

Prefab ModeConquest::GetMapPrefab() { return Prefab::Find("Prefabs/Maps/map-conquest"); }

void ModeConquest::CreateTeamB() {
  isFightingBoss = IsBossStage();
  if (isFightingBoss) return CreateBoss();
  BaseModeDual::CreateTeamB();
}

void ModeConquest::CreateBoss() {
  teamB().clear();
  const ConquestStageProgression* stage = PlayedStage();
  boss = &prefabBoss.Instantiate<BossElderwood>(this);
  // The record is looked up anew and may be null here, in which case the boss gets level 1.
  PlaceEnemy(*boss, stage ? stage->GetBossLevel() : 1, map->bossPosition->Position(), EnemyType::BigBoss);
  boss->Face(false);
  boss->animationController->PlayAnimIdle();
  boss->SetState(BattleState::Intro);
}

ConquestBattleReport ModeConquest::GetBattleReport() const {
  // The outcome comes from isTeamAWin, not from CalculateResult's argument, so that field must be
  // set before the missions are judged.
  ConquestBattleReport report{.isWon = isTeamAWin, .seconds = battleTimer};
  for (const Ref<BaseHero>& hero : starterHeroes) {
    // Skipped heroes leave no entry, so a position in the report is not a team slot. The slot
    // survives only as isFrontLine, true for slots 0 and 1.
    if (!hero || !hero->heroData) continue;
    report.startingHeroes.push_back({.faction = hero->heroData->factionType(),
                                     .attribute = hero->heroData->attributeType,
                                     .role = hero->heroData->roleType,
                                     .isFrontLine = hero->slotIndex < kFrontLineSlots,
                                     .isDead = hero->isDead(),
                                     .heroKills = hero->heroKills,
                                     .ultimateCasts = hero->ultimateUses});
  }
  return report;
}

void ModeConquest::CalculateResult(bool isWin, float delay) {
  if (!isWin) {
    Delay(delay, [] {
      Time::SetScale(1);
      UIManager::LoadUI(UIKey::LOSE, {.isBackable = false});
    });
    return;
  }
  // Both lists stay empty when the stage's record is gone or the win brings nothing new, and the
  // victory popup still opens with them.
  std::vector<int> newCompleted;
  std::vector<RewardData> rewards;
  if (ConquestStageProgression* stage = PlayedStage()) {
    // Read before CompleteMissions, which changes the record; afterwards the old count could not
    // be told from the new one.
    const int previousStars = stage->GetStars();
    newCompleted = CompleteMissions(*stage);
    const int stars = stage->GetStars();
    DebugCustom::Log("PrevStars={0}, CurStars={1}", previousStars, stars);
    if (stars > previousStars) {
      rewards = PayNewStars(*stage, previousStars);
      // The front moves only when the won stage is the front itself and gave a new star. Replaying
      // stage 3 with the front at 5 can pay stars but leaves the front at 5.
      if (Conquest().stageIndex == lastPlayedStageIndex) {
        Conquest().stageIndex >= ModeConquestData::STAGE_INDEX_BOSS ? Conquest().WinLevel() : Conquest().NextStage();
      }
      // Tested for replays too, since the last missing star may come from a stage behind the
      // front.
      if (Conquest().GetClaimedStars() >= ModeConquestData::maxStars) Conquest().ClearanceLevel();
    }
  }
  UIManager::ActiveShield(true, delay);
  // The lists are captured by value because this function has returned by the time the delayed
  // call runs.
  Delay(delay, [this, rewards, newCompleted] {
    Time::SetScale(1);
    ShowVictory(true, {this, [this, rewards, newCompleted] { OpenWinPopup(rewards, newCompleted); }});
  });
}

// Returns positions in stage.missions, not mission ids. If mission 0 was completed earlier and
// this battle completes mission 2, the result holds just 2. One report is taken before the loop,
// so all missions are judged on the same figures.
std::vector<int> ModeConquest::CompleteMissions(ConquestStageProgression& stage) const {
  const ConquestBattleReport report = GetBattleReport();
  DebugCustom::Log("BattleTime={0}", report.seconds);
  std::vector<int> completed;
  for (int position = 0; position < Count(stage.missions); ++position) {
    ConquestMissionState& mission = stage.missions[position];
    if (mission.completed) continue;
    const ConquestMissionData* data = modeData->GetMissionData(mission.id);
    if (!data) continue;
    const bool isComplete = data->IsCompleteMission(report);
    DebugCustom::Log("{0}={1}", mission.id, isComplete);
    if (!isComplete) continue;
    completed.push_back(position);
    mission.SetComplete();
  }
  return completed;
}

std::vector<RewardData> ModeConquest::PayNewStars(const ConquestStageProgression& stage, int previousStars) const {
  std::vector<RewardData> rewards;
  // Starts one above the old count so that no star is paid twice: with 1 star before and 3 now,
  // stars 2 and 3 are paid.
  for (int star = previousStars + 1; star <= stage.GetStars(); ++star) Append(rewards, stage.GetRewards(star));
  ItemUtils::Receive(rewards, false, false, "mode_conquest");
  return rewards;
}

void ModeConquest::OpenWinPopup(const std::vector<RewardData>& rewards, const std::vector<int>& newCompleted) {
  // If the popup fails to load nothing is lost, as PayNewStars has already handed out the rewards.
  if (auto popup = UIManager::LoadUI<LWinConquest>(UIKey::CONQUEST_WIN, {.isBackable = false}))
    popup->Open(rewards, newCompleted);
}

void ModeConquest::Home() {
  DebugCustom::Log("HomeConquest");
  LobbyEntry::navigation = LobbyNavigation::Conquest;
  BaseModeDual::Home();
}

void ModeConquest::ShowBossHp(float hp, float maxHp) {
  if (!UIGamePlay::Exists()) return;
  // Does nothing without a battle HUD, or when its panel is of another type.
  if (auto* panel = dynamic_cast<UIModeConquest*>(UIGamePlay::Instance().GetPanel())) panel->UpdateHp(hp, maxHp);
}

// Shifts the index to a number from 1: index 0 becomes 1, index 14 becomes 15.
int ModeConquest::GetTrackingStageId() const { return lastPlayedStageIndex + 1; }

void UIModeConquest::OnShow() { LoadInfo(); }

void UIModeConquest::LoadInfo() {
  txStage->SetText(Format("{0}\n{1}", Localize("Level") + Format(" {0}", Conquest().level),
                          Localize("Stage") + Format(" {0}", ModeConquest::lastPlayedStageIndex + 1)));
  groupHp->SetActive(IsBossStage());
}

void UIModeConquest::UpdateHp(float hp, float maxHp) {
  // Shown here as well, so a health update brings up the bar even if LoadInfo left it hidden.
  groupHp->Show();
  imgHp->SetFill(hp, maxHp);
  Reveal(*txHp, Format("{0} / {1}", Extensions::ToStringN(hp), Extensions::ToStringN(maxHp)));
}

}  // namespace qm
