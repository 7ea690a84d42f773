/*
 * Runs a battle between the player's maze team and one monster block, then carries its outcome
 * back into the saved run. Initialize copies the chosen block, the cycle index and the revealed
 * monsters, and the buffs and rewards are worked out from those copies. At the end,
 * CalculateResult checks the copies against the save, writes back hp and energy, completes the
 * block or keeps the monsters' wounds, and opens the result after a delay. The HUD panel looks its
 * block up in the save by itself.
 */
#include "features/maze/ModeMaze.h"

#include <exception>

#include "battle/core/unit/BaseHero.h"
#include "battle/play/results/LWin.h"
#include "common/LobbyNavigation.h"
#include "data/GameData.h"
#include "data/heroes/HeroRoster.h"
#include "data/items/ItemUtils.h"
#include "data/maze_conquest/maze/ModeMazeData.h"
#include "data/maze_conquest/maze/UserModeMazeData.h"
#include "data/stats/TeamData.h"
#include "engine/core/Lists.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/DebugCustom.h"
#include "foundation/DynamicValue.h"
#include "foundation/enums/GameMode.h"
#include "foundation/ui/UIKey.h"
#include "foundation/ui/UIManager.h"

namespace qm {
namespace {

// Battle energy is divided by this before it is saved, so 500 is stored as 0.5.
constexpr float kEnergyScale = 1000;

UserModeMazeData& Maze() { return SavePart<UserModeMazeData>(); }

// Hp below zero counts as 0, and a unit without max hp gives 0 instead of a division by zero; 50
// of 200 gives 0.25.
float HpShareOf(const BaseUnit& unit) { return unit.GetMaxHp() > 0 ? std::max(unit.hp, 0.0f) / unit.GetMaxHp() : 0; }

}  // namespace

REGISTER(ModeMaze)
REGISTER(UIModeMaze)

void ModeMaze::Initialize() {
  // The copies are taken before the base set-up, so whatever it calls back in this class already
  // finds them. With no block at the saved index, battleBlockData stays empty and the battle has
  // no buffs or rewards of its own.
  runDateIndex = Maze().dateIndex;
  if (const MazeBlockData* block = Maze().GetBlockData(DynamicValue::lastChallengeMazeIndex)) battleBlockData = *block;
  revealedBlocks = Maze().GetRevealedMonsters();
  BaseModeDual::Initialize();
}

Prefab ModeMaze::GetMapPrefab() { return Prefab::Find("Prefabs/Maps/map-maze"); }

std::vector<RewardData> ModeMaze::GetWinRewards() {
  return battleBlockData ? battleBlockData->GetCompleteRewards() : std::vector<RewardData>{};
}

bool ModeMaze::IsBattleBlockInRun() const {
  // A changed cycle is enough to void the battle, since the same index may then belong to another
  // maze. Within the cycle, the block must still have its copied type and still hold monsters.
  if (!battleBlockData || Maze().dateIndex != runDateIndex) return false;
  const MazeBlockData* block = Maze().GetBlockData(battleBlockData->index);
  return block && block->type == battleBlockData->type && block->monsters;
}

void ModeMaze::CalculateResult(bool isWin, float delay) {
  // A cycle that ended since the monster was chosen has taken its block and the heroes' wounds with it.
  const bool isInRun = IsBattleBlockInRun();
  std::vector<RewardData> rewards;
  if (isInRun) {
    SaveHeroes();
    // An exception in here is logged and goes no further, so a win still goes on to KillMonsters
    // and the rewards, and the result still opens.
    try {
      if (isWin) {
        Maze().CompleteBlock(battleBlockData->index);
      } else {
        SaveMonsters();
      }
    } catch (const std::exception& error) {
      DebugCustom::LogError("Maze={0}", error.what());
    }
    if (isWin) {
      Maze().KillMonsters(battleBlockData->type);
      rewards = ItemUtils::Receive(GetWinRewards(), false, false, "mode_maze");
    }
  } else {
    DebugCustom::Log("[Maze] The battle's block is no longer in the run");
  }
  UIManager::ActiveShield(true, delay);
  // The rewards are captured by value, because the callback may run after this method has
  // returned.
  Delay(delay, [this, isWin, rewards] { OpenResult(isWin, rewards); });
}

void ModeMaze::OpenResult(bool isWin, const std::vector<RewardData>& rewards) {
  Time::SetScale(1);
  if (!isWin) {
    UIManager::LoadUI(UIKey::LOSE, {.isBackable = false});
    return;
  }
  ShowVictory(true, {this, [rewards] { UIManager::LoadUI<LWin>(UIKey::WIN, {.isBackable = false})->Open(rewards); }});
}

/// Hp and energy go back to the heroes; the fallen leave the maze team.
void ModeMaze::SaveHeroes() const {
  SaveTeamData team = HeroRoster::GetSavedTeam(GameMode::Maze);
  std::vector<int> fallen;
  for (const auto& [slot, heroId] : team.heroes) {
    const auto hero = HeroRoster::GetData(heroId);
    if (!hero) continue;
    const auto heroes = GetHeroes(TeamID::A);
    // Hero and unit are matched by team slot; a slot without a unit in the battle keeps its saved
    // hp and energy.
    const auto unit = std::ranges::find_if(heroes, [slot](BaseHero* each) { return each->slotIndex == slot; });
    if (unit == heroes.end()) continue;
    const float hp = HpShareOf(**unit);
    const float energy = static_cast<float>((*unit)->energy) / kEnergyScale;
    hero->SetHpRemaining(GameMode::Maze, hp);
    hero->SetEnergyRemaining(GameMode::Maze, energy);
    DebugCustom::Log("[TeamA] hero={0}, index={1}, hpRemaining={2}, energyRemaining={3}", hero->sourceId, slot, hp,
                     energy);
    if ((*unit)->hp <= 0) fallen.push_back(slot);
  }
  // This comes before the early return, so new hp and energy are marked as changed even when
  // nobody fell.
  HeroRoster::MarkDataChanged();
  if (fallen.empty()) return;
  // The fallen are erased after the loop above, which is still walking this same map. The team is
  // a local copy, so SaveTeam has to write it back.
  for (const int slot : fallen) team.heroes.erase(slot);
  HeroRoster::SaveTeam(GameMode::Maze, team);
}

/// The monsters keep the wounds of a lost battle.
void ModeMaze::SaveMonsters() const {
  MazeMonsterData* team = Maze().GetMonsterData(battleBlockData->index);
  if (!team) return;
  for (BaseHero* unit : GetHeroes(TeamID::B)) {
    // Records are keyed by the slot as text: the unit in slot 3 is looked up under "3". A unit
    // without a record is skipped.
    HeroDataModel* record = team->heroes.Find(std::to_string(unit->slotIndex));
    if (!record) continue;
    record->hpRemaining = HpShareOf(*unit);
    record->energyRemaining = static_cast<float>(unit->energy) / kEnergyScale;
    DebugCustom::Log("[TeamB] hero={0}, index={1}, hpRemaining={2}, energyRemaining={3}", record->id, unit->slotIndex,
                     record->hpRemaining, record->energyRemaining);
  }
  Maze().isDataChanged = true;
}

std::vector<StatModifier> ModeMaze::GetModeModifiers(const BaseUnit& unit) const {
  std::vector<StatModifier> modifiers = BaseModeDual::GetModeModifiers(unit);
  if (unit.isTeamA()) return modifiers;
  try {
    // Buffs are appended in place, so those added before an exception still count.
    AddMonsterBuffs(modifiers);
  } catch (const std::exception& error) {
    DebugCustom::LogError("[MazeBuffs] {0}", error.what());
  }
  return modifiers;
}

void ModeMaze::AddMonsterBuffs(std::vector<StatModifier>& modifiers) const {
  // A frozen team gets nothing from here on, not even its Shaman buffs.
  if (!battleBlockData || !battleBlockData->monsters || battleBlockData->monsters->isFreeze) return;
  const MazeMonsterData& team = *battleBlockData->monsters;
  const auto add = [&modifiers](float value) { modifiers.push_back({StatModifierType::AttackPercent, value}); };
  const float value = ModeMazeData::Get().GetBlockValue(team.type, 0);
  // With three revealed monsters pack is 2, and a Werewolf gains twice its value. With one, pack
  // is 0 and the Werewolf gains nothing, while a Gladiator gains its value at exactly that count.
  const int pack = Count(revealedBlocks) - 1;
  switch (team.type) {
    case MazeBlockType::Ghoul:
      if (team.ghoulBuffs <= 0) break;
      add(value * static_cast<float>(team.ghoulBuffs));
      DebugCustom::Log("GhoulBuffs={0}", team.ghoulBuffs);
      break;
    case MazeBlockType::Werewolf:
      if (pack <= 0) break;
      add(value * static_cast<float>(pack));
      DebugCustom::Log("WerewolfBuffs={0}", pack);
      break;
    case MazeBlockType::Gladiator:
      if (Count(revealedBlocks) != 1) break;
      add(value);
      DebugCustom::Log("GladiatorBuffs-ACTIVE");
      break;
    default: break;
  }
  // This is a modifier of its own, added on top of whatever the team's type has earned.
  if (team.shamanBuffs > 0) {
    add(ModeMazeData::Get().GetBlockValue(MazeBlockType::Shaman, 0) * static_cast<float>(team.shamanBuffs));
    DebugCustom::Log("ShamanBuffs={0}", team.shamanBuffs);
  }
}

void ModeMaze::Home() {
  LobbyEntry::navigation = LobbyNavigation::Maze;
  BaseModeDual::Home();
}

void UIModeMaze::OnShow() {
  const MazeBlockData* block = SavePart<UserModeMazeData>().GetBlockData(DynamicValue::lastChallengeMazeIndex);
  const MazeBlockDetail* detail = block ? ModeMazeData::Get().GetBlockDetail(block->type) : nullptr;
  frameName->SetActive(detail != nullptr);
  // Without a block or its detail, the name frame stays hidden and the old icon and name are left
  // as they are.
  if (!detail) return;
  icon->SetPicture(detail->icon);
  txName->SetText(detail->GetName());
}

}  // namespace qm
