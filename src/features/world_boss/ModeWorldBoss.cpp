/*
 * Stages the boss fight and turns damage into score and chests. StartGame only opens the HUD and
 * plays the intro; the base class's start waits in BeginFight until the boss has finished its
 * entrance. UpdateDamageProgress then keeps chestRewarded in step with the damage taken, and
 * GetWinRewards pays by that value. EndGame records the score.
 */
#include "features/world_boss/ModeWorldBoss.h"

#include <optional>
#include <string>

#include "battle/core/map/BaseMap.h"
#include "battle/enemies/world_boss/WorldBoss.h"
#include "battle/play/hud/UIGamePlay.h"
#include "battle/play/results/LWin.h"
#include "data/GameData.h"
#include "data/challenges/UserChallengeData.h"
#include "data/items/ItemUtils.h"
#include "data/stats/TeamData.h"
#include "engine/scene/Time.h"
#include "features/world_boss/UIModeWorldBoss.h"
#include "foundation/DynamicValue.h"
#include "foundation/Extensions.h"
#include "foundation/enums/GameMode.h"
#include "foundation/ui/UIManager.h"

namespace qm {
namespace {

constexpr int kBossLevel = 80;

ModeWorldBossProgression& Record() { return SavePart<UserChallengeData>().worldBoss; }

// Null when the HUD's current panel is of another type, so callers have to check it.
UIModeWorldBoss* Panel() { return dynamic_cast<UIModeWorldBoss*>(UIGamePlay::Instance().GetPanel()); }

/// The heroes that fought, as the leaderboard shows them.
WorldBossTeamData FightingTeam() {
  WorldBossTeamData team;
  if (!DynamicValue::teamA) return team;
  for (const SlotData& slot : DynamicValue::teamA->slots)
    team.heroes.push_back({slot.battleData.id, slot.battleData.level, slot.battleData.rarity});
  return team;
}

}  // namespace

REGISTER(ModeWorldBoss)

void ModeWorldBoss::Initialize() {
  BaseMode::Initialize();
  modeData = StaticTable<StaticGameModeData>().GetModeData<ModeWorldBossData>(GameMode::WorldBoss);
}

Prefab ModeWorldBoss::GetMapPrefab() { return Prefab(PATH_MAP_WORLD_BOSS); }

void ModeWorldBoss::StartGame() {
  OpenHud();
  BeginCameraFollow(true);
  Intro();
}

void ModeWorldBoss::Intro() {
  BaseMode::Intro();
  boss = &prefabBoss.Instantiate<WorldBoss>();
  const Vec2 position = map->bossPosition->Position();
  PlaceEnemy(*boss, kBossLevel, position, EnemyType::BigBoss);
  boss->Face(false);
  boss->Intro(position, {this, [this] { BeginFight(); }});
}

void ModeWorldBoss::BeginFight() {
  BaseMode::StartGame();
  UpdateDamageProgress();
  boss->ResetAction(true);
  boss->FindNextTarget();
}

void ModeWorldBoss::UpdateDamageProgress() {
  // There is no boss before Intro has created one.
  if (!boss || !modeData) return;
  UIModeWorldBoss* panel = Panel();
  if (panel) panel->UpdateBossRage(static_cast<int>(boss->rageStacks()));
  const float damage = boss->totalDamageTaken;
  const std::optional<WorldBossDamageProgress> progress = modeData->GetDamageProgress(damage);
  if (!progress) return;
  // Stored before the panel is checked, so that the chests do not depend on the HUD being there.
  chestRewarded = progress->passed;
  if (!panel) return;
  const std::string dealt = Extensions::ToStringN(boss->score());
  // Once no further milestone is left, the damage stands alone without "/next".
  panel->UpdateHp(progress->next ? Format(FORMAT_LONG, dealt, Extensions::ToStringN(*progress->next)) : dealt,
                  progress->fill);
}

void ModeWorldBoss::EndGame(bool isWin) {
  // Read before the base call, so that a change of isEndMode there cannot make the first end look
  // like a repeat and lose the score.
  const bool isFirstEnd = !isEndMode;
  BaseMode::EndGame(isWin);
  if (!isFirstEnd || !boss) return;
  // Compared before the record is updated. Merely equalling the week's score is no new best, and
  // an empty team is then passed along.
  const bool isWeekBest = boss->totalDamageTaken > static_cast<float>(Record().weekScore);
  Record().SaveLocalHighScore(static_cast<int>(boss->score()), isWeekBest ? FightingTeam() : WorldBossTeamData{});
}

std::vector<RewardData> ModeWorldBoss::GetWinRewards() { return ModeWorldBossData::GetRewards(chestRewarded); }

// Whatever the outcome, the chests of the damage dealt are paid.
void ModeWorldBoss::CalculateResult(bool /*isWin*/, float delay) {
  // Received at once, not after the delay, so the win screen only displays rewards already handed
  // out.
  const std::vector<RewardData> rewards = ItemUtils::Receive(GetWinRewards(), false, true, "mode_world_boss", "");
  UIManager::ActiveShield(true, delay);
  Delay(delay, [rewards] {
    Time::SetScale(1);
    if (const Ref<LWin> win = UIManager::LoadUI<LWin>(UIKey::WIN, {.isBackable = false})) win->Open(rewards);
  });
}

}  // namespace qm
