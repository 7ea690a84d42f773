/*
 * Builds a floor of the maze from its recipe and draws the rewards of chests and bags.
 * GenerateMaze feeds a FloorBuilder, which hands out free places and records a block on each. The
 * order of calls decides who gets a place when the floor is crowded: gate, normal monsters,
 * special monsters, bosses, items, then utilities. Finish comes last and turns the remaining
 * places into empty blocks.
 */
#include "data/maze_conquest/maze/MazeFloorData.h"

#include <algorithm>
#include <numeric>
#include <string_view>
#include <utility>

#include "data/campaign/CampaignUtils.h"
#include "data/maze_conquest/maze/ModeMazeData.h"
#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "foundation/DebugCustom.h"

namespace qm {
namespace {

// In rows of five, 27 is row 5, column 2: the middle of the bottom row of a 30-block floor.
constexpr int kRewardFloorGate = 27;
constexpr int kGrandChestFloor = 8;
constexpr float kBagSpread = 0.2f;

/// Lays blocks on places drawn from those still free. Once the places have run out, further blocks are dropped.
class FloorBuilder {
 public:
  // Parentheses matter here: they make a vector of TOTAL_BLOCKS elements, which iota then numbers
  // from 0 to 29, where braces would make a single element.
  FloorBuilder() : freePlaces(ModeMazeData::TOTAL_BLOCKS) { std::iota(freePlaces.begin(), freePlaces.end(), 0); }

  /// Each draw shuffles the places left anew and takes the first of them.
  std::vector<int> Pick(int count) {
    if (count <= 0) return {};
    Random::Shuffle(freePlaces);
    // Capped to what is left: with two places free, Pick(5) returns two. Callers must therefore
    // rely on the size of the result, not on the count they asked for.
    const auto taken = freePlaces.begin() + std::min(count, Count(freePlaces));
    std::vector<int> picked(freePlaces.begin(), taken);
    freePlaces.erase(freePlaces.begin(), taken);
    return picked;
  }

  void PutAt(int index, MazeBlockType type, MazeBlockState state) {
    // Does nothing for a place that came from Pick, which has already removed it. It matters for a
    // fixed place such as the reward floor's gate, which would otherwise be handed out again.
    std::erase(freePlaces, index);
    blocks[index] = {.index = index, .type = type, .state = state};
  }

  void Put(const std::vector<int>& places, MazeBlockType type, std::string_view logFormat) {
    for (int index : places) PutLogged(index, type, logFormat);
  }

  /// Draws each block's kind among those that are `eligible` and still below their limit. False if none is.
  template <class Predicate>
  bool PutAnyOf(int count, Predicate eligible, std::string_view logFormat) {
    for (int index : Pick(count)) {
      // Filtered again for each place, because every block laid can use up a limit: a kind with a
      // limit of 1 is out of the draw once it has been placed.
      const auto kinds = Filtered(ModeMazeData::Get().blocks,
                                  [&](const auto& kind) { return eligible(kind->type) && HasRoomFor(*kind); });
      // The places already picked are no longer free and hold no block, so after a false the
      // builder must be discarded, not finished.
      if (kinds.empty()) return false;
      PutLogged(index, Random::Pick(kinds)->type, logFormat);
    }
    return true;
  }

  /// The places left become empty blocks.
  MazeBlocks Finish(MazeBlockState stateOfEmptyBlocks) {
    // Iterates over a copy, because PutAt erases from freePlaces and would invalidate the loop's
    // iterators.
    for (int index : std::vector(freePlaces)) PutAt(index, MazeBlockType::None, stateOfEmptyBlocks);
    // Moves the blocks out, so the builder is spent after this call.
    return std::move(blocks);
  }

 private:
  void PutLogged(int index, MazeBlockType type, std::string_view logFormat) {
    constexpr MazeBlockType kInPlainSight[] = {MazeBlockType::Watcher, MazeBlockType::Gladiator};
    // Watchers and Gladiators are laid face up; the other kinds laid through here stay hidden
    // until revealed.
    const MazeBlockState state = Contains(kInPlainSight, type) ? MazeBlockState::Revealed : MazeBlockState::Unrevealed;
    PutAt(index, type, state);
    DebugCustom::Log(logFormat, index, type);
  }

  bool HasRoomFor(const MazeBlockDetail& kind) const {
    const int placed = CountIf(blocks, [&](const auto& entry) { return entry.second.type == kind.type; });
    // A limit of 0 passes at once. With a limit of 2, a third block of the kind is refused.
    return kind.maxCountOnFloor == 0 || placed < kind.maxCountOnFloor;
  }

  std::vector<int> freePlaces;
  MazeBlocks blocks;
};

constexpr std::string_view kMonsterLog = "[Monster] index={0}, type={1}";

}  // namespace

std::optional<MazeBlocks> MazeFloorData::GenerateMaze() const {
  DebugCustom::Log("[GenerateMaze] floorIndex={0}", floorIndex);
  FloorBuilder floor;
  // The last floor leads nowhere and gets no gate. Elsewhere the gate is laid first, while all
  // places are free, so front() has an element to return.
  if (!ModeMazeData::Get().IsLastFloor(floorIndex)) {
    const int gate = type == MazeFloorType::Rewarded ? kRewardFloorGate : floor.Pick(1).front();
    floor.PutAt(gate, MazeBlockType::Gate, MazeBlockState::Revealed);
    DebugCustom::Log("Gate={0}", gate);
  }
  if (type == MazeFloorType::Rewarded) return floor.Finish(MazeBlockState::Revealed);

  // The upper bound is exclusive, hence the + 1: a maximum of 3 gives 1 to 3. A maximum below 1
  // skips the draw, whose range would be empty.
  const int normalMonsters = maxNormalMonsters >= 1 ? Random::Range(1, maxNormalMonsters + 1) : 0;
  floor.Put(floor.Pick(normalMonsters), MazeBlockType::NormalMonsters, kMonsterLog);
  const auto mayHaunt = [this](MazeBlockType kind) {
    // Watchers are kept off the first floor.
    return IsSpecialMonster(kind) && (floorIndex > 0 || kind != MazeBlockType::Watcher);
  };
  // Special monsters fill up the total: 10 monsters with 1 boss and 4 normal ones leave 5. A
  // remainder of zero or less lays none and still succeeds.
  if (!floor.PutAnyOf(monsters - boss - normalMonsters, mayHaunt, kMonsterLog)) return std::nullopt;
  const std::vector<int> bosses = floor.Pick(boss);
  if (!bosses.empty()) DebugCustom::Log("Boss={0}", ToJson(bosses).Dump());
  floor.Put(bosses, MazeBlockType::Boss, kMonsterLog);
  if (!floor.PutAnyOf(items, IsUsableItem, "[Item] index={0}, type={1}")) return std::nullopt;
  for (const auto& [count, kind] :
       {std::pair(temples, MazeBlockType::Temple), std::pair(recruits, MazeBlockType::Recruit),
        std::pair(goblins, MazeBlockType::Goblin), std::pair(bags, MazeBlockType::BagRewards)})
    floor.Put(floor.Pick(count), kind, "[Utility] index={0}, type={1}");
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
  // A share between 0.8 and 1.2 makes 80000 to 120000 gold or 40 to 60 dust; the other candidates
  // have fixed amounts.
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
