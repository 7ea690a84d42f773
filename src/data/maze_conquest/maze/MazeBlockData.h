#pragma once

#include <optional>
#include <vector>

#include "data/items/RewardData.h"
#include "data/maze_conquest/relics/RelicBattleData.h"
#include "data/online/HeroDataModel.h"

namespace qm {

NAMED_ENUM(MazeBlockType, None, Gate, NormalMonsters, Bomber, Watcher, Shaman, Ghoul, Priest, Werewolf, Gladiator, Boss,
           Temple, Recruit, Goblin, BagRewards, Bomb, FrostBolt, Boomerang, EyeStaff);
NAMED_ENUM(MazeBlockState, Unrevealed, Revealed, Completed);

constexpr bool IsSpecialMonster(MazeBlockType type) {
  return type >= MazeBlockType::Bomber && type <= MazeBlockType::Gladiator;
}
constexpr bool IsUsableItem(MazeBlockType type) {
  return type >= MazeBlockType::Bomb && type <= MazeBlockType::EyeStaff;
}

/// The team on a monster block. Its heroes keep the damage of lost battles and of items.
struct MazeMonsterData {
  int index = 0;
  MazeBlockType type = MazeBlockType::None;
  int blockOpened = 0;    ///< Since its ability last fired.
  bool isFreeze = false;  ///< A frozen team neither acts nor bars the way nor gains buffs.
  int shamanBuffs = 0;
  int ghoulBuffs = 0;
  HeroLineUp heroes;
  FIELDS(index, type, blockOpened, isFreeze, shamanBuffs, ghoulBuffs, heroes)
};

/// An offer of the goblin merchant, as indices into `ModeMazeData::goblins`.
struct MazeGoblinItem {
  int level = 0;
  bool isNormal = false;
  int rewardIndex = 0;
  bool isPurchased = false;
  FIELDS(level, isNormal, rewardIndex, isPurchased)

  /// In gems.
  int GetPrice() const;
  float GetSale() const;
  RewardData GetRewards() const;
};

/// The contents of a block are made when it is first visited.
struct MazeBlockData {
  int index = 0;
  MazeBlockType type = MazeBlockType::None;
  MazeBlockState state = MazeBlockState::Unrevealed;
  std::optional<MazeMonsterData> monsters;
  std::vector<MazeGoblinItem> goblinItems;
  std::vector<HeroDataModel> assistHeroes;
  std::optional<std::vector<RelicModelData>> relics;
  bool isPickedRelic = false;
  FIELDS(index, type, state, monsters, goblinItems, assistHeroes, relics, isPickedRelic)

  bool isMonster() const { return type >= MazeBlockType::NormalMonsters && type <= MazeBlockType::Boss; }
  bool isUtility() const { return type >= MazeBlockType::Temple && type <= MazeBlockType::BagRewards; }
  bool isItem() const { return IsUsableItem(type); }
  bool isRevealedMonster() const { return isMonster() && state == MazeBlockState::Revealed; }
  /// The player can stand here, and so open the blocks next to it.
  bool isPath() const {
    return state == MazeBlockState::Completed || (state == MazeBlockState::Revealed && !isMonster());
  }

  /// Gold, hero experience and maze tokens, in this order, for beating the block on the run's current floor. Empty
  /// for a block that is not a monster.
  std::vector<RewardData> GetCompleteRewards() const;
  /// Three SR or SSR heroes, each once, each made to that combat power.
  void GenerateAssistHeroes(float power);
  /// Three normal offers and one special, at the goblin level that the player's best hero has reached.
  void GenerateGoblinMerchant();
};

/// A floor's blocks by their index: row * 5 + column, from the top left.
using MazeBlocks = OrderedMap<int, MazeBlockData>;

}  // namespace qm
