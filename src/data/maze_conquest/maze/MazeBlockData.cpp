/*
 * Fills maze blocks with their contents and works out what beating a monster block pays. Goblin
 * offers are stored as a level and a pool index, and their price, sale and reward are read back
 * from ModeMazeData on demand. Rewards depend on the floor in the player's saved run, so they must
 * be asked for while that floor is still current.
 */
#include "data/maze_conquest/maze/MazeBlockData.h"

#include <algorithm>

#include "data/GameData.h"
#include "data/GameUtils.h"
#include "data/campaign/CampaignUtils.h"
#include "data/heroes/HeroRoster.h"
#include "data/maze_conquest/maze/ModeMazeData.h"
#include "data/maze_conquest/maze/UserModeMazeData.h"
#include "data/stats/BattleHeroData.h"
#include "data/units/StaticUnitData.h"
#include "data/vip/VipUtils.h"
#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "foundation/DebugCustom.h"

namespace qm {
namespace {

// A saved offer whose level is outside the goblin table makes at() throw, so the table must not
// shrink below the levels already stored in saves.
const MazeGoblinData& GoblinOf(const MazeGoblinItem& item) { return ModeMazeData::Get().goblins.at(item.level); }

constexpr float kTokenSpread = 0.15f;
constexpr int kNormalGoblinOffers = 3;
/// The special offer comes from the first entries of its pool with this chance.
constexpr float kCommonSpecialChance = 0.4f;
constexpr int kCommonSpecialEntries = 5;

// The bounds are strict: level 80 still gives 0, 81 gives 1, 121 gives 2 and 161 gives 3.
int GoblinLevelOf(int heroLevel) {
  if (heroLevel > 160) return 3;
  if (heroLevel > 120) return 2;
  if (heroLevel > 80) return 1;
  return 0;
}

// Gives 0 for an empty roster, which leads to goblin level 0.
int HighestHeroLevel() {
  int highest = 0;
  for (const auto& hero : HeroRoster::GetAcquiredHeroes()) highest = std::max(highest, hero->GetLevel());
  return highest;
}

}  // namespace

int MazeGoblinItem::GetPrice() const { return isNormal ? GoblinOf(*this).priceNormal : GoblinOf(*this).priceSpecial; }

float MazeGoblinItem::GetSale() const { return isNormal ? GoblinOf(*this).saleNormal : GoblinOf(*this).saleSpecial; }

RewardData MazeGoblinItem::GetRewards() const {
  return (isNormal ? GoblinOf(*this).poolNormalItems : GoblinOf(*this).poolSpecialItems).at(rewardIndex);
}

std::vector<RewardData> MazeBlockData::GetCompleteRewards() const {
  if (!isMonster()) return {};
  const ModeMazeData& settings = ModeMazeData::Get();
  const int floor = SavePart<UserModeMazeData>().floorIndex;
  const float rate = settings.GetRateRewards(type, floor);
  const float goldHours = (1 + VipUtils::GetChallengeResourceBonus()) * rate * settings.goldRewardByMonsters;
  // The spread is drawn anew on each call, so two calls can differ; a caller that shows and then
  // grants the rewards should keep one result. With a rate of 0.02, 520 reference tokens, no bonus
  // and a draw of 0.1, it is 1.1 * 0.02 * 520 = 11.44, rounded to 11.
  const float tokens = (1 + VipUtils::GetChallengeTokenBonus()) * (1 + Random::Range(-kTokenSpread, kTokenSpread)) *
                       rate * static_cast<float>(settings.tokenRewardByMonsters);
  DebugCustom::Log("[Rewards] type={0}, floor={1}, rate={2}", type, floor, rate);
  return {{ItemType::GOLD, CampaignUtils::GetIdleGold(goldHours)},
          {ItemType::EXP_HERO, CampaignUtils::GetIdleExpHero(rate * settings.expRewardByMonsters)},
          {ItemType::TOKEN_MAZE, RoundToInt(tokens)}};
}

void MazeBlockData::GenerateAssistHeroes(float power) {
  auto candidates = Filtered(Mapped(StaticTable<StaticUnitData>().heroes, &HeroData::id),
                             [](HeroID id) { return TierOf(id) > Tier::R; });
  Random::Shuffle(candidates);
  // Cutting a shuffled list keeps the heroes distinct. The minimum stops resize from padding a
  // short list with default ids.
  candidates.resize(std::min<std::size_t>(candidates.size(), ModeMazeData::ASSIST_HEROES));
  assistHeroes =
      Mapped(candidates, [power](HeroID id) { return HeroDataModel(GameUtils::CreateRandomHero(power, id)); });
}

void MazeBlockData::GenerateGoblinMerchant() {
  const ModeMazeData& settings = ModeMazeData::Get();
  // Capped to the table: a level 161 hero asks for goblin level 3, but gets 2 when there are three
  // goblins.
  const int level = std::min(GoblinLevelOf(HighestHeroLevel()), Count(settings.goblins) - 1);
  const MazeGoblinData& goblin = settings.goblins.at(level);
  // A second call replaces the offers, and with them their purchased marks.
  goblinItems.clear();
  for (int offer = 0; offer < kNormalGoblinOffers; ++offer) {
    // The draws are independent, so the same reward can be offered twice. The upper bound is
    // exclusive, as the result is used as an index.
    goblinItems.push_back({level, true, Random::Range(0, Count(goblin.poolNormalItems))});
  }
  const bool isCommonSpecial = Random::Value() <= kCommonSpecialChance;
  // The special pool needs more than five entries, or the second range is empty. With 20 entries,
  // the first five share 40%, about 8% each, and the other fifteen share 60%, about 4% each.
  const int special = isCommonSpecial ? Random::Range(0, kCommonSpecialEntries)
                                      : Random::Range(kCommonSpecialEntries, Count(goblin.poolSpecialItems));
  goblinItems.push_back({level, false, special});
  DebugCustom::Log("[Goblin] level={0}, items={1}", level, ToJson(goblinItems).Dump());
}

}  // namespace qm
