/*
 * Checks how items are booked: Receive and Consume change the balances in the save, feed side
 * effects such as the piggy bank and log events when a source is given. Rewards are merged, drawn
 * or converted before they are booked, and the list that comes back tells what was really given.
 * Further tests cover the texts of rewards, the rewards gained by using items, and stamina that
 * returns with time.
 */
#include "data/items/ItemUtils.h"

#include "data/GameData.h"
#include "data/UserData.h"
#include "data/campaign/CampaignUtils.h"
#include "data/gears/StaticGearData.h"
#include "data/gears/UserGearData.h"
#include "data/heroes/HeroRoster.h"
#include "data/items/ItemData.h"
#include "data/items/UserItemData.h"
#include "data/profile/UserProfileData.h"
#include "data/shop/UserPurchaseData.h"
#include "data/units/HeroData.h"
#include "data/units/StaticUnitData.h"
#include "foundation/EventDispatcher.h"
#include "foundation/enums/HeroID.h"
#include "support/GameTest.h"

namespace qm {
namespace {

using enum ItemType;
using namespace ItemUtils;
using Rewards = std::vector<RewardData>;

class ItemUtilsTest : public GameTest {
 protected:
  // Returns the booked list, which can differ from the input: like entries are merged, random ones
  // are drawn, and entries that give nothing are missing.
  static Rewards Grant(const Rewards& rewards) { return Receive(rewards, false, false, "test"); }
  static Rewards Use(ItemType type, int count) {
    return StaticTable<StaticItemData>().GetData(type)->GetUseRewards(count);
  }

  UserData& save = *GameData::userData;
};

// The two DUST entries become one of 150, placed where the first one stood.
TEST_F(ItemUtilsTest, MergesLikeEntriesAndLeavesTheCallersListAlone) {
  const Rewards rewards{{DUST, 100}, {CRYSTAL, 5}, {DUST, 50}};
  const Rewards booked = Grant(rewards);
  EXPECT_EQ(Mapped(booked, &RewardData::type), (std::vector{DUST, CRYSTAL}));
  Grant(rewards);
  // Two grants of 150 each. Had the first grant written its sum of 150 into the caller's first
  // entry, the second would have added 200 and the total would be 350.
  EXPECT_EQ(GetQuantityHave(DUST), 300);

  const RewardData rare = RewardData::Hero(HeroID::Bull, Rarity::Rare);
  const RewardData anyFragments = RewardData::Fragments({}, 5);
  // Only the two Rare Bulls merge. The Elite Bull differs in rarity, and the two fragment entries
  // name no hero, so each stays a draw of its own.
  EXPECT_EQ(Count(Shorten({rare, RewardData::Hero(HeroID::Bull, Rarity::Elite), rare, anyFragments, anyFragments})), 4);
}

// The amount of 6,000,000,000 does not fit into 32 bits. DUST is kept in 64 bits and stays exact,
// while VIP points and fragments stop at the 32-bit maximum.
TEST_F(ItemUtilsTest, LargeQuantitiesNeverWrap) {
  constexpr std::int64_t kHuge = 6'000'000'000;
  Grant({{DUST, kHuge}, {VIP_POINT, kHuge}, RewardData::Fragments({HeroID::Kayn}, kHuge)});
  Consume(DUST, kHuge - 1, "test");
  EXPECT_EQ(GetQuantityHave(DUST), 1);
  EXPECT_EQ(GetQuantityHave(VIP_POINT), INT32_MAX);
  EXPECT_EQ(HeroRoster::GetQuantityFragmentHave(HeroID::Kayn), INT32_MAX);
  // One DUST is already there, so the sum would pass the 64-bit maximum; it stops there instead of
  // turning negative.
  Receive(DUST, INT64_MAX, "test");
  EXPECT_EQ(GetQuantityHave(DUST), INT64_MAX);
  // The LL suffix keeps the expected product from being computed in 32 bits.
  EXPECT_EQ(Use(TIME_MACHINE_GOLD_8, 1'000'000)[0].quantity, 1'000'000LL * CampaignUtils::GetIdleGold(8));
}

TEST_F(ItemUtilsTest, SpendsWithoutLookingAndReportsOnlyWithASource) {
  Receive(DUST, 30, "");
  // Spending 50 out of 30 is not refused. The balance entry disappears, and the total spent still
  // grows by the full 50, so callers have to check the balance beforehand.
  Consume(DUST, 50, "test", "7");
  EXPECT_FALSE(save.Get<UserItemData>().consumables.contains(DUST));
  EXPECT_EQ(save.Get<UserItemData>().GetTotalSpend(DUST), 50);
  EXPECT_EQ(Count(LoggedEvents("earn_resource")), 0);
  EXPECT_EQ(Count(LoggedEvents("spend_resource")), 1);
  // The last argument is a product id, which makes the gain count as a purchase and logs
  // buy_resource.
  Receive(CRYSTAL, 60, "buy_crystal", "", "com.quillmoor.crystal.60");
  EXPECT_NE(LoggedEvents("buy_resource").at(0).find("com.quillmoor.crystal.60"), std::string::npos);
}

TEST_F(ItemUtilsTest, ReportsGainsAndSpendsWithTheirParametersInOrder) {
  const auto parameters = [this](std::string_view event) {
    return Json::Parse(LoggedEvents(event).at(0))["parameters"].Dump();
  };
  // One call logs two events: earn_resource carries the source id 12, and buy_resource carries the
  // product id in the same field.
  Receive(GOLD, 100, "quest", "12", "com.quillmoor.gold");
  Consume(STAMINA, 5, "win_campaign", "stage_3");
  EXPECT_EQ(parameters("earn_resource"),
            R"({"item_category":"currency","item_name":"GOLD","item_id":10,"source":"quest","source_id":"12",)"
            R"("value":100,"remaining_value":)" +
                std::to_string(GetQuantityHave(GOLD)) + R"(,"total_earned_value":100})");
  EXPECT_EQ(parameters("buy_resource"),
            R"({"item_category":"currency","item_name":"GOLD","item_id":10,"source":"quest",)"
            R"("source_id":"com.quillmoor.gold","value":100})");
  EXPECT_EQ(parameters("spend_resource"),
            R"({"item_category":"consumables","item_name":"STAMINA","item_id":12,"source":"win_campaign",)"
            R"("source_id":"stage_3","value":5,"remaining_value":235,"total_spent_value":5})");
  // A new save starts with full stamina, hence the 235 remaining out of 240 above.
  EXPECT_EQ(GetQuantityHave(STAMINA), StaticValue::STAMINA_MAX - 5);
}

TEST_F(ItemUtilsTest, StaminaSpentAndVipPointsFeedThePiggyBank) {
  // RegisterListener needs an Object as the owner of the callback; this one has no other role.
  struct Listener : Object {
  } listener;
  int adjusted = 0;
  RegisterListener(EventID::AdjustItems, &listener, [&adjusted] { ++adjusted; });
  UserPurchaseData& purchases = save.Get<UserPurchaseData>();
  const float before = purchases.piggyBankPoint;
  Consume(STAMINA, 6, "test");
  Grant({{VIP_POINT, 4}});
  // The 6 stamina spent and the 4 VIP points gained count one for one. Only the latter enter
  // dailyVipPoint.
  EXPECT_FLOAT_EQ(purchases.piggyBankPoint, before + 10);
  EXPECT_EQ(purchases.dailyVipPoint, 4);
  EXPECT_EQ(adjusted, 2);

  // Zero and negative amounts are ignored entirely. Without that, spending -3 stamina could take
  // points out of the piggy bank again.
  Receive(GOLD, 0, "test");
  Consume(GOLD, 0, "test");
  Consume(STAMINA, -3, "test");
  EXPECT_EQ(adjusted, 2);
  EXPECT_FLOAT_EQ(purchases.piggyBankPoint, before + 10);
  EXPECT_TRUE(LoggedEvents("earn_resource").empty());
}

TEST_F(ItemUtilsTest, ExperienceUpToALevelIsWhatTheAccountLacks) {
  const std::int64_t gems = GetQuantityHave(GEMS);
  Grant({{EXP_ACCOUNT, 5}});
  // The quantity is a target level, not an amount. It is converted into the experience still
  // missing, with the 5 points already owned taken off, so the account lands exactly at the start
  // of level 3.
  Grant({{EXP_ACCOUNT_TO_LEVEL, 3}});
  EXPECT_EQ(save.Get<UserProfileData>().GetAccountLevel(), 3);
  EXPECT_EQ(save.Get<UserProfileData>().GetAccountLevelProgress(), 0);
  EXPECT_EQ(GetQuantityHave(GEMS), gems + 20);
  // The account is already at level 3, so nothing is missing and nothing is booked.
  EXPECT_TRUE(Grant({{EXP_ACCOUNT_TO_LEVEL, 3}}).empty());
  // The conversion happens before booking, so the placeholder type never gets a balance of its
  // own.
  EXPECT_FALSE(save.Get<UserItemData>().consumables.contains(EXP_ACCOUNT_TO_LEVEL));
}

TEST_F(ItemUtilsTest, DrawsRandomRewardsOnceAndBooksWhatItShows) {
  // The RandomGear entry of quantity 2 turns into two booked entries, which moves the fragments to
  // index 2. The final HERO entry names no hero and adds none.
  const Rewards booked = Grant({RewardData::RandomGear(GearSlotType::Boots, Rarity::ElitePlus, 2),
                                RewardData::Fragments({.faction = FactionType::Beast, .isElite = true}, 9),
                                RewardData::Hero(HeroID::Monk, Rarity::Rare, 3), RewardData(HERO, 1)});
  for (int id : {0, 1}) {
    const UserGear& gear = *save.Get<UserGearData>().GetData(id);
    EXPECT_EQ(gear.gearData()->slot, GearSlotType::Boots);
    // Asking for ElitePlus yields Elite gear.
    EXPECT_EQ(gear.gearData()->rarity, Rarity::Elite);
    // Equal sub options prove that the gear shown is the gear saved; a second draw while booking
    // would give different ones.
    EXPECT_EQ(gear.subOpts, booked[id].gear->data.subOpts);
  }
  const HeroID drawn = booked[2].heroFragment->id;
  // The isElite flag restricts the draw to tier SSR, and the faction is respected as well.
  EXPECT_EQ(std::pair(TierOf(drawn), FactionOf(drawn)), std::pair(Tier::SSR, FactionType::Beast));
  EXPECT_EQ(HeroRoster::GetQuantityFragmentHave(drawn), 9);
  EXPECT_EQ(Count(HeroRoster::GetAcquiredHeroes()), 3);
}

TEST_F(ItemUtilsTest, RewardsNameThemselves) {
  const std::string monk = StaticTable<StaticUnitData>().GetHeroData(HeroID::Monk)->heroName;
  const std::string rare = StaticTable<StaticUnitData>().GetRarityData(Rarity::Rare)->GetRarityName();
  const std::string elite = StaticTable<StaticUnitData>().GetRarityData(Rarity::Elite)->GetRarityName();
  const std::string beast = StaticTable<StaticUnitData>().GetFactionData(FactionType::Beast)->GetFactionName();
  // Idle gold borrows the texts of GOLD, while a hero reward without a hero and a fixed gear have
  // none. Random fragments are described as Rare unless isElite is set, and the faction is named
  // only when one is given.
  for (const auto& [reward, title, description] : {
           std::tuple(RewardData(GOLD_IDLE, 2), StaticTable<StaticItemData>().GetData(GOLD)->GetName(),
                      StaticTable<StaticItemData>().GetData(GOLD)->GetDescription()),
           {RewardData::Hero(HeroID::None, Rarity::Rare), "", ""},
           {RewardData::Hero(HeroID::Monk, Rarity::Elite), monk,
            "Obtain the hero " + monk + " at the " + elite + " level of evolution."},
           {RewardData::Fragments({HeroID::Monk}, 5), "Hero Fragments - " + monk,
            "Collect 60 fragments to exchange the hero " + monk + "."},
           {RewardData::Fragments({}, 5), "Random Hero Fragments",
            "Received 5 fragments of a random " + rare + " hero."},
           {RewardData::Fragments({.faction = FactionType::Beast, .isElite = true}, 7), "Random Hero Fragments",
            "Received 7 fragments of a random " + elite + " hero from the " + beast + " faction."},
           {RewardData::Gear(GearID::STR_COMMON_WEAPON), "", ""},
       }) {
    EXPECT_EQ(reward.GetTitle(), title) << description;
    EXPECT_EQ(reward.GetDescription(), description);
  }
  EXPECT_EQ(RewardData::RandomGear(GearSlotType::Boots, Rarity::ElitePlus).GetTitle(), "Gear Chest");
}

TEST_F(ItemUtilsTest, ItemsTurnIntoRewards) {
  EXPECT_EQ(Use(STAMINA_PACK, 3)[0].quantity, 90);
  // The remainder after two heroes is too small for a third and yields nothing.
  const Rewards heroes = Use(HERO_SOULSTONE_ELITE, 179);
  ASSERT_EQ(Count(heroes), 2);
  EXPECT_EQ(heroes[0].hero->rarity, Rarity::Elite);
  EXPECT_EQ(FactionOf(Use(CARD_RANDOM_SR_NATURE, 1).at(0).hero->id), FactionType::Nature);
  // An item that cannot be used gives an empty list, not an error.
  EXPECT_TRUE(Use(DUST, 100).empty());
}

// One point returns every 120 seconds while stamina is below 240. The steps build on each other,
// because each staminaAfter call moves the same clock further.
TEST_F(ItemUtilsTest, StaminaReturnsOnlyBelowTheCap) {
  const auto staminaAfter = [this](double seconds) {
    SkipTime(TimeSpan::FromSeconds(seconds));
    return GetQuantityHave(STAMINA);
  };
  Receive(STAMINA, 10, "");
  // A gain may exceed the cap, and the surplus is neither removed nor added to by time.
  EXPECT_EQ(staminaAfter(3600), 250);
  Consume(STAMINA, 150, "");
  EXPECT_EQ(staminaAfter(119), 100) << "the hour at the cap does not count";
  // 119 and 131 seconds make 250, which is two points with 10 seconds left over.
  EXPECT_EQ(staminaAfter(131), 102);
  EXPECT_EQ(staminaAfter(115), 102) << "the ten seconds left over are dropped";
  Receive(STAMINA, 30, "");
  // The 115 seconds from before still count, so 5 more complete a point on top of 102 + 30.
  EXPECT_EQ(staminaAfter(5), 133) << "a gain below the cap keeps the countdown";
  // A day would return 720 points, but the cap stops them at 240.
  EXPECT_EQ(staminaAfter(86'400), 240);
}

}  // namespace

}  // namespace qm
