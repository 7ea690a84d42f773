/*
 * Pins down how a list of held relic records turns into a level, a value and a fresh offer.
 * Records go in through AddRelic, GetLevel and GetValue read them back, and RandomRelics draws
 * from what the records still leave to gain, so each pick shapes the next offer.
 */
#include <array>

#include "data/maze_conquest/relics/RelicBattleData.h"
#include "support/FeatureTest.h"

namespace qm {
namespace {

using HeldRelicsTest = FeatureTest;

TEST_F(HeldRelicsTest, TheBestRecordCountsAndStrangeOnesCountForNothing) {
  RelicBattleData held;
  held.AddRelic({RelicID::SpellBook, 2});
  held.AddRelic({RelicID::SpellBook, 1});
  // Both records stay, in the order they were added; the lower one is not merged away.
  EXPECT_EQ(ToJson(held).Dump(),
            Json::Parse(R"({"acquiredRelics": {"1": [{"id": 1, "level": 2}, {"id": 1, "level": 1}]}})").Dump());
  EXPECT_EQ(held.GetLevel(RelicID::SpellBook), 2);
  // Levels count from 1, so level 2 reads values[1].
  EXPECT_EQ(held.GetValue(RelicID::SpellBook), StaticTable<StaticRelicData>().GetData(RelicID::SpellBook)->values[1]);

  held.AddRelic({RelicID::Charm, 1});
  // A level beyond the table spoils the relic's earlier, sound records too.
  held.AddRelic({RelicID::Vanguard, 1});
  held.AddRelic({RelicID::Vanguard, 9});
  held.AddRelic({RelicID{99}, 1});
  EXPECT_EQ(held.GetLevel(RelicID::Charm), 2);
  for (RelicID id : {RelicID::Charm, RelicID::Vanguard, RelicID{99}}) EXPECT_EQ(held.GetValue(id), 0);
}

TEST_F(HeldRelicsTest, EveryOfferIsAnImprovementUntilThePoolsRunDry) {
  RelicBattleData held;
  // A pool without relics, such as 4, gives an empty offer.
  EXPECT_EQ(Mapped(std::array{1, 2, 3, 4}, [&](int pool) { return Count(held.RandomRelics(pool)); }),
            (std::vector{3, 15, 10, 0}));
  for (int pool : {1, 2, 3}) {
    // Every pick must raise its relic's value, or the assertion ends the test, so this loop cannot
    // spin forever.
    for (auto offer = held.RandomRelics(pool); !offer.empty(); offer = held.RandomRelics(pool)) {
      const RelicModelData pick = offer.front();
      const float before = held.GetValue(pick.id);
      EXPECT_EQ(CountIf(offer, [&](const auto& other) { return other.id == pick.id; }), 1);
      held.AddRelic(pick);
      ASSERT_GT(held.GetValue(pick.id), before) << ToString(pick.id);
    }
  }
  // Emptying the three pools has to bring the whole table to its top levels.
  for (const auto& relic : StaticTable<StaticRelicData>().inventory)
    EXPECT_EQ(held.GetLevel(relic->id), relic->GetMaxLevel());
}

}  // namespace
}  // namespace qm
