/*
 * Answers what one attack does and what a fallen legion pays, from fixed tables and the event's
 * configured pool. The static functions need no event data, while pool rewards are adjusted on
 * their way out.
 */
#include "data/events/legion_war/EventLegionWarData.h"

#include <array>

#include "data/GameConfig.h"
#include "data/MasterInfo.h"
#include "data/Tables.h"
#include "data/events/GameEventUtils.h"
#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "foundation/enums/HeroID.h"

namespace qm {
namespace {

// Swaps by position: a hero that is second in the table becomes the second featured one. Without a
// fetched configuration naming at least two heroes, the reward stays as the table has it.
void UpdateEventHeroes(RewardDetailHero& hero) {
  constexpr HeroID kTableHeroes[] = {HeroID::Aurora, HeroID::Nephara};
  const std::vector<HeroID>& featured = GameConfig::Instance().eventLegionWarHeroes;
  if (!MasterInfo::isFetchedConfig() || Count(featured) < Count(kTableHeroes)) return;
  if (featured[0] == kTableHeroes[0] && featured[1] == kTableHeroes[1]) return;
  if (const int place = IndexOf(kTableHeroes, hero.id); place >= 0) hero.id = featured[place];
  hero.rarity = Rarity::Elite;
}

}  // namespace

REGISTER(EventLegionWarData)

const EventLegionWarData& EventLegionWarData::Get() {
  return dynamic_cast<const EventLegionWarData&>(*GameEventUtils::GetEventData(GameEvent::LEGION_WAR));
}

// Levels start at 1 and entries at 0, so levels 1 and 2 both have 10 and level 3 has 15.
int EventLegionWarData::GetLegionMaxHp(int level) {
  constexpr std::array kHpByLevel{10, 10, 15, 20, 20, 25};
  return NearestEntry(kHpByLevel, level - 1);
}

int EventLegionWarData::RollDamage() {
  // The bounds are cumulative, so the chances are 2% for 8, 8% for 3, 15% for 2, 50% for 1 and 25%
  // for a block.
  constexpr struct {
    float upTo;
    int damage;
  } kDamageByLuck[] = {{0.02f, 8}, {0.1f, 3}, {0.25f, 2}, {0.75f, 1}, {1, 0}};
  return BandOf(kDamageByLuck, Random::Value()).damage;
}

std::optional<RewardData> EventLegionWarData::GetRewardByIndex(int index) const {
  if (!HasIndex(poolRewards, index)) return std::nullopt;
  // A copy, so that the hero swap leaves the shared table untouched.
  RewardData reward = poolRewards[index].reward;
  if (reward.type == ItemType::HERO && reward.hero) UpdateEventHeroes(*reward.hero);
  return reward;
}

}  // namespace qm
