/*
 * Plays the daily features through scripted taps and clock jumps, then checks the player data
 * behind the screens. The fixture brings each of its tests to the campaign tab of a new game at
 * stage 317. Tests often write counters, quests or bounties straight into the player data to reach
 * a state quickly, and let the script perform the claim itself. Rules that need no screen, such as
 * the gear cap and bounty auto-fill, are called directly.
 */
#include "data/heroes/UserHeroData.h"
#include "data/items/UserItemData.h"
#include "data/units/FactionData.h"
#include "driver/Driver.h"
#include "engine/core/Lists.h"
#include "progression/achievements/UserAchievementData.h"
#include "progression/bounty/BountyParty.h"
#include "progression/bounty/UserBountyData.h"
#include "progression/idle/IdleRewards.h"
#include "progression/quests/UserQuestData.h"
#include "support/FeatureTest.h"

namespace qm {
namespace {

using enum ItemType;

class DailyRhythmTest : public FeatureTest {
 protected:
  DailyRhythmTest() {
    RestartUnloaded();
    Play("newgame\nstage 317\ntap tabTown\ntap tabCampaign");
  }

  static void Play(std::string_view script) { Driver().Run(script); }
  static void DismissRewards() { Play("wait 1.5\nkey Back\nwait 0.5"); }
  static void FinishQuests() {
    // Only progress is raised. isClaimed stays as it was, so a quest not yet claimed becomes ready
    // to claim.
    for (const auto& quest : Player().quests->daily.quests) quest->progress = quest->target();
  }
  static UserBounty BountyFor(BountyRarity rarity, std::vector<FactionType> factions) {
    UserBounty quest;
    quest.rarity = rarity;
    quest.rewardType = Tables().bounties->rewards.front().itemType;
    quest.requiredFactions = std::move(factions);
    return quest;
  }
  // Needs at least one acquired hero, since front() on an empty list is undefined.
  static UserHero& Starter() { return *Player().heroes->acquiredHeroes.front(); }
};

TEST_F(DailyRhythmTest, IdleIncomeIsPaidInTheStepThatRestartsItsClock) {
  Play("tap chestAfk");
  EXPECT_EQ(ToastText(), "Nothing to collect!");
  const auto gold = Have(GOLD);
  // The clock moves in hours: +2 gives the 7200 seconds checked below. Opening the chest leaves
  // that time running, and only btConfirm restarts it and pays the gold.
  Play("clock +2\ntap chestAfk\nwait 1\naudit");
  EXPECT_EQ(Player().campaign->afkClaimed, 1);
  EXPECT_GE(Player().campaign->GetAfkTimeInSeconds(), 7200);
  Play("tap btConfirm");
  EXPECT_LT(Player().campaign->GetAfkTimeInSeconds(), 60);
  EXPECT_GT(Have(GOLD), gold);
  // The whole gain must match the idle gold counter, so gold from another source in the same step
  // would fail here.
  EXPECT_EQ(Have(GOLD) - gold, Player().items->idleGold);
  EXPECT_EQ(Player().quests->daily.GetData(QuestID::CollectAfkRewards)->progress, 1);
}

TEST(IdleRewardsTest, OnlyGearsBeyondTheBagAreDropped) {
  // The pairs fit a bag of 300: with 292 owned all 8 gears fit, with 295 only 5 do, and with 310
  // there is no room, so none is kept and the count does not go negative.
  for (const auto& [owned, kept] : {std::pair(292, 8), {295, 5}, {310, 0}}) {
    std::vector<RewardData> rewards(8, {GEAR, 1});
    // Gold is added last so that the checks can tell it survives the cap: it accounts for the
    // extra 1 in the count and must still be at the back.
    rewards.emplace_back(GOLD, 100);
    IdleRewards::CapGears(rewards, owned);
    EXPECT_EQ(Count(rewards), kept + 1);
    EXPECT_EQ(rewards.back().type, GOLD);
  }
}

TEST_F(DailyRhythmTest, QuestsOpenChestsAndMidnightShutsThem) {
  FinishQuests();
  QuestProgression& daily = Player().quests->daily;
  // Leaves PlayModeGems as the one finished quest still unclaimed, and the script expects it in
  // cell0.
  for (const auto& quest : daily.quests) quest->isClaimed = quest->id != QuestID::PlayModeGems;
  Play("tap btQuest\ntap tabDaily\ntap cell0/btClaim");
  EXPECT_TRUE(daily.GetData(QuestID::PlayModeGems)->isClaimed);
  DismissRewards();
  Play("tap chests");
  EXPECT_EQ(Count(daily.claimedChests), 1);
  DismissRewards();
  // A jump of 24 hours crosses midnight whatever the time of day. The script then waits for a
  // quest with a go button before the chests are checked.
  Play("clock +24\nwait 2\ntap chests\nuntil cell1/btGo");
  EXPECT_TRUE(daily.claimedChests.empty());
}

TEST_F(DailyRhythmTest, AGuideQuestAndAnAchievementAreClaimed) {
  Player().heroes->summonTotal = 1;
  Player().heroes->totalAcquiredHeroes = 1000;
  Play("tap tabTown\ntap tabCampaign\ntap boxGuideQuest/btClaim");
  EXPECT_EQ(Player().quests->guideQuest.index, 0);
  DismissRewards();
  Play("tap btQuest\ntap tabAchievement\ntap cell0/btClaim");
  // Summing over all achievements shows that the tap claimed exactly one step of one achievement.
  EXPECT_EQ(SumOf(Player().achievements->GetSorted(), &UserAchievement::claims), 1);
}

TEST_F(DailyRhythmTest, ABountyIsSentAwaitedAndClaimed) {
  // Asking for the starter's own faction makes it a valid choice for the script. The shared
  // pointer lets the test watch the same bounty object that the player data holds.
  const auto quest = std::make_shared<UserBounty>(BountyFor(BountyRarity::Common, {Starter().factionData()->type}));
  Player().bounty->quests = {quest};
  const auto before = Have(quest->rewardType);
  Play("open ui_bounty\ntap btDispatch\ntap heroList/cell0\naudit\ntap btSend");
  EXPECT_TRUE(Starter().IsDoingBounty());
  Play("clock +1\nwait 2\ntap ui_bounty/btClaim");
  EXPECT_TRUE(quest->claimed);
  EXPECT_EQ(Have(quest->rewardType) - before, quest->GetReward().quantity);
}

TEST_F(DailyRhythmTest, AutoFillSpendsSpareCopiesButMeetsTheRarity) {
  const FactionType faction = Starter().factionData()->type;
  // A second copy of the starter, but Elite. The Common bounty must not use it up, while the Elite
  // bounty cannot be met by it alone, because two members of the faction are required.
  const auto elite = Player().heroes->ReceiveNewHero(Starter().sourceId, Rarity::Elite, "");
  EXPECT_NE(BountyParty::AutoFill(BountyFor(BountyRarity::Common, {faction})), std::vector{elite->id});
  const UserBounty hard = BountyFor(BountyRarity::Elite, {faction, faction});
  EXPECT_TRUE(BountyParty::CheckRequirements(hard, BountyParty::AutoFill(hard)).IsMet());
  EXPECT_FALSE(BountyParty::CheckRequirements(hard, {elite->id}).IsMet());
}

TEST_F(DailyRhythmTest, AVipLevelIsAnnouncedOnceAndPaysItsRewards) {
  // Both popups are closed in turn, and after a further second the level-up text must not have
  // come back.
  Play("give VIP_POINT 300\ngive CRYSTAL 1000\nuntil ui_vip_level_up\nkey Back\nuntil objHint\nkey Back\nwait 1");
  EXPECT_FALSE(IsTextShown("VIP Level Up!"));
  Play("open ui_vip\ntap rewardFree/btClaim");
  // The second argument selects the reward row: true for the free one, false for the one bought
  // with crystals.
  EXPECT_TRUE(Player().profile->IsClaimVipRewards(2, true));
  DismissRewards();
  Play("tap rewardPaid/btPurchase\ntap btCrystal");
  EXPECT_TRUE(Player().profile->IsClaimVipRewards(2, false));
  EXPECT_LT(Have(CRYSTAL), 1000);
}

}  // namespace
}  // namespace qm
