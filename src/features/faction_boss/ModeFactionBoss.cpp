/*
 * Runs the battle against the boss that the challenge screen chose, from placing it to paying for
 * its defeat. The choice arrives through LPrepareBattle::idBoss and the shared difficulty index.
 * CreateTeamB turns the id into a template and remembers its position, which GetWinRewards later
 * uses to find the boss's row. A win is granted and counted at once, and the popup that follows
 * only displays it.
 */
#include "features/faction_boss/ModeFactionBoss.h"

#include "features/faction_boss/LWinFactionBoss.h"

#include "battle/core/map/BaseMap.h"
#include "battle/core/unit/AnimationController.h"
#include "battle/core/unit/BaseBoss.h"
#include "battle/enemies/faction/FactionBoss_3004_Dark.h"
#include "battle/play/prepare/LPrepareBattle.h"
#include "common/LobbyNavigation.h"
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/challenges/ChallengeDifficultyData.h"
#include "data/challenges/UserChallengeData.h"
#include "data/challenges/faction_boss/ModeFactionBossData.h"
#include "data/items/ItemUtils.h"
#include "engine/core/Lists.h"
#include "foundation/DynamicValue.h"
#include "foundation/StaticValue.h"
#include "foundation/enums/GameMode.h"
#include "foundation/ui/UIManager.h"

namespace qm {
namespace {

/// How long the Dark boss sits on his throne before his human form begins.
constexpr float kThroneSeconds = 3;

}  // namespace

REGISTER(ModeFactionBoss)

void ModeFactionBoss::Initialize() {
  modeData = StaticTable<StaticGameModeData>().GetModeData<ModeFactionBossData>(GameMode::FactionBoss);
  BaseModeDual::Initialize();
}

Prefab ModeFactionBoss::GetMapPrefab() { return Prefab(Format(FORMAT_PATH_MAP_PREFAB, "factionboss")); }

void ModeFactionBoss::CreateTeamB() {
  teamB().clear();
  // Reads the id from each template's prototype, so only the chosen boss is instantiated.
  const auto chosen = std::ranges::find_if(listPreFactionBoss, [](const Prefab& prefab) {
    return prefab.Prototype<BaseEnemy>().enemyId == LPrepareBattle::idBoss.Get();
  });
  // Without a matching template, team B stays empty and boss stays null.
  if (chosen == listPreFactionBoss.end()) return;
  // GetWinRewards uses this position as an index into dataBosses, so the templates must keep the
  // order of that table.
  indexBoss = static_cast<int>(chosen - listPreFactionBoss.begin());
  isFightingBoss = true;
  boss = &chosen->Instantiate<BaseBossDual>(this);
  const ChallengeDifficultyData* difficulty =
      ItemAt(GameConfig::Instance().challengeDifficulties, DynamicValue::challengeDifficultyIndex.Get());
  // Falls back to level 1 when the difficulty index has no row.
  PlaceEnemy(*boss, difficulty ? difficulty->enemyLevel : 1, map->bossPosition->Position(), EnemyType::BigBoss);
  boss->Face(false);
  if (auto* dark = dynamic_cast<FactionBoss_3004_Dark*>(boss.Get())) {
    dark->SitOnThrone();
    // The Ref is tested when the delay ends, because the boss may be gone by then.
    GameController::Instance().Delay(kThroneSeconds, [dark = Ref(dark)] {
      if (dark) dark->BeginHumanForm();
    });
  } else {
    boss->animationController->PlayAnimIdle();
  }
  boss->SetState(BattleState::Intro);
}

std::vector<RewardData> ModeFactionBoss::GetWinRewards() {
  const FactionBossData* bossData = modeData ? ItemAt(modeData->dataBosses, indexBoss) : nullptr;
  if (!bossData) return {};
  return modeData->GetRewards(DynamicValue::challengeDifficultyIndex, bossData->faction);
}

void ModeFactionBoss::CalculateResult(bool isWin, float delay) {
  // A loss pays nothing and uses no entry.
  if (!isWin) {
    Delay(delay, [] {
      Time::SetScale(1);
      UIManager::LoadUI(UIKey::LOSE, {.isBackable = false});
    });
    return;
  }
  // Granted and recorded before the delay, so neither waits for the victory display. The list is
  // captured by value because the callbacks run after this method has returned.
  const std::vector<RewardData> granted = ItemUtils::Receive(GetWinRewards(), false, false, "mode_faction_boss",
                                                             std::to_string(ToInt(LPrepareBattle::idBoss.Get())));
  UIManager::ActiveShield(true, delay);
  SavePart<UserChallengeData>().Play(GameMode::FactionBoss);
  Delay(delay, [this, granted] {
    Time::SetScale(1);
    ShowVictory(true, {this, [this, granted] { OpenWinPopup(granted); }});
  });
}

void ModeFactionBoss::OpenWinPopup(const std::vector<RewardData>& rewards) {
  if (auto popup = UIManager::LoadUI<LWinFactionBoss>(UIKey::FACTIONBOSS_WIN, {.isBackable = false}))
    popup->Open(rewards);
}

void ModeFactionBoss::Home() {
  LobbyEntry::navigation = LobbyNavigation::FactionBoss;
  BaseModeDual::Home();
}

int ModeFactionBoss::GetTrackingStageId() const { return ToInt(LPrepareBattle::idBoss.Get()); }

}  // namespace qm
