#include "data/maze_conquest/maze/MazeFloorData.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "data/campaign/CampaignUtils.h"
#include "data/maze_conquest/maze/ModeMazeData.h"
#include "engine/core/Lists.h"
#include "engine/core/Random.h"

namespace qm {
namespace {

constexpr int kRewardFloorGate = 27;
constexpr int kGrandChestFloor = 8;
constexpr float kBagSpread = 0.2f;

/// Lays blocks on random free places. Once the places have run out, further blocks are dropped.
class FloorBuilder {
 public:
  FloorBuilder() : freePlaces(ModeMazeData::TOTAL_BLOCKS) {
    std::iota(freePlaces.begin(), freePlaces.end(), 0);
    Random::Shuffle(freePlaces);
  }

  void PutAt(int index, MazeBlockType type, MazeBlockState state) {
    std::erase(freePlaces, index);
    blocks[index] = {.index = index, .type = type, .state = state};
  }

  void Put(int count, MazeBlockType type) {
    constexpr MazeBlockType kInPlainSight[] = {MazeBlockType::Gate, MazeBlockType::Watcher, MazeBlockType::Gladiator};
    const MazeBlockState state = Contains(kInPlainSight, type) ? MazeBlockState::Revealed : MazeBlockState::Unrevealed;
    for (; count > 0 && !freePlaces.empty(); --count) PutAt(freePlaces.back(), type, state);
  }

  /// Draws each block's kind among those that are `eligible` and still below their limit. False if none is.
  template <class Predicate>
  bool PutAnyOf(int count, Predicate eligible) {
    for (; count > 0 && !freePlaces.empty(); --count) {
      const auto kinds = Filtered(ModeMazeData::Get().blocks,
                                  [&](const auto& kind) { return eligible(kind->type) && HasRoomFor(*kind); });
      if (kinds.empty()) return false;
      Put(1, Random::Pick(kinds)->type);
    }
    return true;
  }

  MazeBlocks Finish(MazeBlockState stateOfEmptyBlocks) {
    std::ranges::sort(freePlaces);
    while (!freePlaces.empty()) PutAt(freePlaces.front(), MazeBlockType::None, stateOfEmptyBlocks);
    return std::move(blocks);
  }

 private:
  bool HasRoomFor(const MazeBlockDetail& kind) const {
    const int placed = CountIf(blocks, [&](const auto& entry) { return entry.second.type == kind.type; });
    return kind.maxCountOnFloor == 0 || placed < kind.maxCountOnFloor;
  }

  std::vector<int> freePlaces;
  MazeBlocks blocks;
};

}  // namespace

std::optional<MazeBlocks> MazeFloorData::GenerateMaze() const {
  FloorBuilder floor;
  const bool hasGate = !ModeMazeData::Get().IsLastFloor(floorIndex);
  if (type == MazeFloorType::Rewarded) {
    if (hasGate) floor.PutAt(kRewardFloorGate, MazeBlockType::Gate, MazeBlockState::Revealed);
    return floor.Finish(MazeBlockState::Revealed);
  }

  if (hasGate) floor.Put(1, MazeBlockType::Gate);
  const int normalMonsters = maxNormalMonsters >= 1 ? Random::Range(1, maxNormalMonsters + 1) : 0;
  floor.Put(normalMonsters, MazeBlockType::NormalMonsters);
  const auto mayHaunt = [this](MazeBlockType kind) {
    return IsSpecialMonster(kind) && (floorIndex > 0 || kind != MazeBlockType::Watcher);
  };
  if (!floor.PutAnyOf(monsters - boss - normalMonsters, mayHaunt)) return std::nullopt;
  floor.Put(boss, MazeBlockType::Boss);
  if (!floor.PutAnyOf(items, IsUsableItem)) return std::nullopt;
  floor.Put(temples, MazeBlockType::Temple);
  floor.Put(recruits, MazeBlockType::Recruit);
  floor.Put(goblins, MazeBlockType::Goblin);
  floor.Put(bags, MazeBlockType::BagRewards);
  return floor.Finish(MazeBlockState::Unrevealed);
}

std::vector<RewardData> MazeFloorData::GetChestRewards() const {
  using CampaignUtils::GetIdleDust, CampaignUtils::GetIdleGold;
  if (floorIndex == kGrandChestFloor) {
    return {{ItemType::GOLD, GetIdleGold(6)}, {ItemType::DUST, GetIdleDust(10)}, {ItemType::GEMS, 300}};
  }
  return {{ItemType::GOLD, GetIdleGold(3)}, {ItemType::DUST, GetIdleDust(6)}, {ItemType::HERO_SOULSTONE_ELITE, 5}};
}

RewardData MazeFloorData::GetBagRewards() {
  const float share = 1 + Random::Range(-kBagSpread, kBagSpread);
  const RewardData candidates[] = {{ItemType::GOLD, RoundToInt(share * 100000)},
                                   {ItemType::DUST, RoundToInt(share * 50)},
                                   {ItemType::GEMS, 100},
                                   {ItemType::ARENA_TICKET, 1},
                                   {ItemType::HERO_SOULSTONE_RARE, 20},
                                   {ItemType::HERO_SOULSTONE_ELITE, 3},
                                   {ItemType::GEAR_MATERIAL_RARE, 15}};
  return Random::Pick(candidates);
}

}  // namespace qm
