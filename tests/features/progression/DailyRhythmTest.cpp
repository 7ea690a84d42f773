/*
 * Plays the daily features of the lobby, from idle income, quests and bounties to VIP, through
 * short command scripts, and compares the screens with the save. The fixture starts a new game at
 * a fixed stage; a test then adjusts save parts directly, plays taps, waits and clock jumps, and
 * reads toasts, widgets and save fields. Screens draw the save as they open, so data is mostly
 * changed before opening, or the screen is closed and opened again.
 */
#include "common/tutorial_guide/HandNavigation.h"
#include "data/achievements/UserAchievementData.h"
#include "data/bounty/UserBountyData.h"
#include "data/campaign/CampaignUtils.h"
#include "data/campaign/UserCampaignData.h"
#include "data/gears/StaticGearData.h"
#include "data/gears/UserGear.h"
#include "data/heroes/UserHeroData.h"
#include "data/items/UserItemData.h"
#include "data/profile/UserProfileData.h"
#include "data/quests/GuideQuestData.h"
#include "data/quests/UserQuestData.h"
#include "data/units/FactionData.h"
#include "data/units/HeroData.h"
#include "data/vip/VipData.h"
#include "data/vip/VipUtils.h"
#include "driver/Driver.h"
#include "engine/core/Lists.h"
#include "engine/ui/Interface.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "features/progression/bounty/BountyParty.h"
#include "features/progression/idle/IdleRewards.h"
#include "features/progression/quests/LQuest.h"
#include "features/shop/merchant/ViewLobbyMerchant.h"
#include "foundation/enums/GameMode.h"
#include "foundation/time/TimeManager.h"
#include "foundation/ui/UIManager.h"
#include "lobby/LobbyManager.h"
#include "support/FeatureTest.h"

namespace qm {
namespace {

using enum ItemType;

class DailyRhythmTest : public FeatureTest {
 protected:
  // Stages are written as map times 100 plus number, so 317 is stage 3-17. Going to Town and back
  // enters the campaign view anew after the stage has been set.
  DailyRhythmTest() {
    RestartUnloaded();
    Play("newgame\nstage 317\ntap tabTown\ntap tabCampaign");
  }

  // A script holds one command per line. Each call runs on a driver of its own, so nothing is
  // carried from one script to the next except the game itself.
  static void Play(std::string_view script) { Driver().Run(script); }
  static void DismissRewards() { Play("wait 1.5\nkey Back\nwait 0.5"); }
  static void FinishQuests() {
    for (const auto& quest : SavePart<UserQuestData>().daily.quests) quest->progress = quest->target();
  }
  // Builds a bounty without putting it on the board. The reward type is simply the first in the
  // table, so tests read it from the bounty instead of assuming one.
  static UserBounty BountyFor(BountyRarity rarity, std::vector<FactionType> factions) {
    UserBounty quest;
    quest.rarity = rarity;
    quest.rewardType = StaticTable<StaticBountyData>().rewards.front().itemType;
    quest.requiredFactions = std::move(factions);
    return quest;
  }
  /// Also what closing brings up, such as the rewards of the idle chest.
  static void CloseEverything() {
    // Closing one screen can bring up another a moment later, so the check is repeated after a
    // second's wait and the loop ends only when nothing has appeared.
    do {
      while (UIManager::CanBack()) UIManager::Back();
      Play("wait 1");
    } while (UIManager::CanBack());
  }
  static UserHero& Starter() { return *SavePart<UserHeroData>().acquiredHeroes.front(); }
};

// Opening the chest and being paid are separate: with the screen up, the clock still holds its two
// hours, 7200 seconds. Only the confirming tap pays the gold and starts the clock again. As this
// is a new game, the total of idle gold equals the gain.
TEST_F(DailyRhythmTest, IdleIncomeIsPaidInTheStepThatRestartsItsClock) {
  Play("tap chestAfk");
  EXPECT_EQ(ToastText(), "Nothing to collect!");
  const auto gold = Have(GOLD);
  Play("clock +2\ntap chestAfk\nwait 1\naudit");
  EXPECT_EQ(SavePart<UserCampaignData>().afkClaimed, 1);
  EXPECT_GE(SavePart<UserCampaignData>().GetAfkTimeInSeconds(), 7200);
  Play("tap btConfirm");
  EXPECT_LT(SavePart<UserCampaignData>().GetAfkTimeInSeconds(), 60);
  EXPECT_GT(Have(GOLD), gold);
  EXPECT_EQ(Have(GOLD) - gold, SavePart<UserItemData>().idleGold);
  EXPECT_EQ(SavePart<UserQuestData>().daily.GetData(QuestID::CollectAfkRewards)->progress, 1);
}

TEST_F(DailyRhythmTest, TheIdleTimerDropsItsHoursUnderAnHourAndStopsAtTheCap) {
  const auto timerAfter = [](double minutesAway) {
    // Moves the last collection into the past in milliseconds: 30.5 minutes are 1,830,000 of them
    // and show as 30:30. Twenty hours exceed the cap and show as 12 hours.
    SavePart<UserCampaignData>().lastTimeGetAfkRewards = TimeManager::GetMilisecondsNow() - minutesAway * 60'000;
    Play("tap chestAfk\nwait 1");
    const std::string shown = static_cast<Text*>(Interface::Find("ui_idle_rewards/txTimer"))->GetText();
    CloseEverything();
    return shown;
  };
  EXPECT_EQ(timerAfter(30.5), "30:30");
  EXPECT_EQ(timerAfter(20 * 60), "12:00:00");
}

TEST(IdleRewardsTest, OnlyGearsBeyondTheBagAreDropped) {
  // The rows show a bag of 300 places. With 292 owned, all 8 gears fit; with 295, only 5 do; with
  // 310, already over, none do and the count must not turn negative.
  for (const auto& [owned, kept] : {std::pair(292, 8), {295, 5}, {310, 0}}) {
    std::vector<RewardData> rewards(8, {GEAR, 1});
    rewards.emplace_back(GOLD, 100);
    IdleRewards::CapGears(rewards, owned);
    // The extra one is the gold, which takes no place in the bag and must stay, still last in the
    // list.
    EXPECT_EQ(Count(rewards), kept + 1);
    EXPECT_EQ(rewards.back().type, GOLD);
  }
}

TEST_F(DailyRhythmTest, QuestsOpenChestsAndMidnightShutsThem) {
  FinishQuests();
  // This reference is read again after midnight, which relies on the daily quests being reset in
  // place and not replaced.
  QuestProgression& daily = SavePart<UserQuestData>().daily;
  // Leaves a single finished quest unclaimed, so that it is the one in the first row with a claim
  // button.
  for (const auto& quest : daily.quests) quest->isClaimed = quest->id != QuestID::PlayModeGems;
  Play("tap btQuest\ntap tabDaily\ntap cell0/btClaim");
  EXPECT_TRUE(daily.GetData(QuestID::PlayModeGems)->isClaimed);
  DismissRewards();
  Play("tap chests");
  EXPECT_EQ(Count(daily.claimedChests), 1);
  DismissRewards();
  // The chest is tapped again after the reset and must stay shut. A Go button in the second row
  // shows that the progress has been wiped too.
  Play("clock +24\nwait 2\ntap chests\nuntil cell1/btGo");
  EXPECT_TRUE(daily.claimedChests.empty());
}

// Closing only deactivates the screen, and the next opening must bring back the same object, not a
// new one.
TEST_F(DailyRhythmTest, TheQuestScreenIsKeptWhenItCloses) {
  Play("tap btQuest\nwait 0.5");
  const Ref<LQuest> kept = World::FindActive<LQuest>();
  Play("key Back\nwait 0.5");
  ASSERT_TRUE(kept && !kept->IsActive());
  Play("tap btQuest");
  EXPECT_EQ(World::FindActive<LQuest>(), kept.Get());
}

TEST_F(DailyRhythmTest, EachGoButtonLeadsToItsPlaceOrSaysWhyNot) {
  const int worldBoss = CampaignUtils::GetStageUnlockMode(GameMode::WorldBoss);
  const std::string comingSoon = "Coming soon next updated";
  const struct {
    std::string_view name;
    QuestID kind;
    // The stage the player stands at. Shut rows sit just below the unlock: 205 is refused with a
    // message naming 2-6, while 206 gets in.
    int stage;
    /// Shut places keep the quests open; places still to come close them with their toast.
    std::string toast;
    // The tab expected after the tap. A shut place mostly leaves the player on Campaign, but the
    // bounty board moves to Town before it refuses.
    LobbyTab view;
    // A screen that must be open afterwards; left empty, it is not checked.
    std::string_view screen = {};
  } cases[] = {
      {"campaign", QuestID::PlayModeCampaign, 317, "", LobbyTab::Campaign},
      {"gold raid, shut", QuestID::PlayModeGold, 205, "Unlock at campaign stage 2-6", LobbyTab::Campaign},
      {"gems raid", QuestID::PlayModeGems, 206, "", LobbyTab::Challenge},
      {"world boss, shut", QuestID::PlayModeWorldBoss, worldBoss - 1, CampaignUtils::GetMessageUnlockStage(worldBoss),
       LobbyTab::Campaign},
      {"world boss", QuestID::PlayModeWorldBoss, worldBoss, "", LobbyTab::Challenge},
      {"idle chest", QuestID::CollectAfkRewards, 317, "", LobbyTab::Campaign, UIKey::IDLE_REWARDS},
      {"wheel", QuestID::SpinWheel, 317, "", LobbyTab::Campaign, UIKey::SPIN_NORMAL},
      {"ad merchant, shut", QuestID::ViewAdMerchant, 200, "Unlock at campaign stage 2-1", LobbyTab::Campaign},
      {"ad merchant", QuestID::ViewAdMerchant, 201, "", LobbyTab::Merchant},
      {"login calendar", QuestID::Login, 317, "", LobbyTab::Campaign, UIKey::LOGIN_30_DAY},
      {"tavern, shut", QuestID::SummonHero, 200, "Unlock at campaign stage 2-1", LobbyTab::Campaign},
      {"tavern", QuestID::SummonHero, 317, "", LobbyTab::Town, UIKey::TAVERN},
      {"bounty board, shut", QuestID::StartBountyQuest, 315, "Unlock at campaign stage 3-16", LobbyTab::Town},
      {"bounty board", QuestID::StartBountyQuest, 317, "", LobbyTab::Town, UIKey::BOUNTY},
  };
  // An hour of idle income, as an empty idle chest would answer with a toast instead of opening.
  Play("clock +1");
  QuestProgression& daily = SavePart<UserQuestData>().daily;
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    CloseEverything();
    // Each row starts from Campaign, so the tab checked below is the result of its own tap and not
    // of the row before.
    LobbyManager::Instance().OpenMenu(LobbyTab::Campaign);
    SetStage(row.stage);
    // The rows keep this order, as none is ready.
    SortBy(daily.quests, [&](const auto& quest) { return quest->id != row.kind; });
    Play("open ui_quest\ntap tabDaily\ntap cell0/btGo\nwait 0.5");
    // The quests stay open exactly when the place is shut and says so; otherwise the button leaves
    // them.
    EXPECT_EQ(UIManager::IsOpen(UIKey::QUESTS), !row.toast.empty() && row.toast != comingSoon);
    if (!row.toast.empty()) EXPECT_EQ(ToastText(), row.toast);
    EXPECT_EQ(LobbyManager::Instance().curViewIndex, row.view);
    if (!row.screen.empty()) EXPECT_TRUE(UIManager::IsOpen(row.screen));
    if (row.kind == QuestID::ViewAdMerchant && row.toast.empty())
      EXPECT_EQ(ViewLobbyMerchant::curTab, MerchantTab::AdFree);
  }
}

// Collects the distinct hand chains of the guide quests and follows each once, tapping whatever
// the hand points at until no step is left. The goods given at the start make the steps possible.
TEST_F(DailyRhythmTest, EveryGuideHandChainIsFollowedToItsEnd) {
  // Copies to evolve and to fill the Fountain of Life, a weapon that any first hero can wield, and a forge's worth
  // of tokens and gold.
  for (int copy = 0; copy < 6; ++copy) Play(Format("hero {0} Rare 1", ToString(Starter().sourceId)));
  for (const GearData& gear : StaticTable<StaticGearData>().inventory) {
    if (gear.slot == GearSlotType::Weapon && gear.rarityData()->requireLevelEquip <= 1)
      ItemUtils::Receive(RewardData::Gear(gear.id, 0), false, false, "");
  }
  Give(GEAR_MATERIAL_RARE, 10);
  Give(GOLD, 1'000'000);
  Give(SCROLL_SUMMON_NORMAL, 1);
  Play("clock +1");

  const std::vector<GuideQuestData>& chain = StaticTable<std::vector<GuideQuestData>>();
  std::vector<std::vector<HandNavigationType>> roads;
  for (const GuideQuestData& task : chain) {
    // Several tasks can share a chain, so repeats are left out, as are tasks without one.
    if (!task.navigations.empty() && !Contains(roads, task.navigations)) roads.push_back(task.navigations);
  }
  // The road into a battle leaves the lobby, so it comes last.
  SortBy(roads, [](const auto& road) { return Contains(road, HandNavigationType::BattlePrepareBattle); });
  for (const auto& road : roads) {
    // Finds the first unfinished task that uses this chain. Without one the index would be -1, and
    // the assertion stops the test there.
    const int index = IndexOf(
        Mapped(chain, [&](const GuideQuestData& task) { return task.navigations == road && !task.IsDone(); }), true);
    ASSERT_GE(index, 0);
    SCOPED_TRACE(chain[index].id);
    CloseEverything();
    // The saved index is that of the last claimed task, so one less makes this task the current
    // one. For the very first task it becomes -1.
    SavePart<UserQuestData>().guideQuest.index = index - 1;
    Play("tap tabTown\ntap tabCampaign\ntap boxGuideQuest/btGo");
    for (const HandNavigationType step : road) {
      SCOPED_TRACE(ToString(step));
      // The hand appears with a delay after each tap, so its target is awaited before the step is
      // compared.
      ASSERT_TRUE(RunUntil([] { return HandNavigation::Pointed() != nullptr; }, 5));
      EXPECT_EQ(HandNavigation::currentType, step);
      Play(Format("tap {0}\nwait 0.5", HandNavigation::Pointed()->Path()));
    }
    EXPECT_EQ(HandNavigation::currentType, HandNavigationType::None);
  }
}

TEST_F(DailyRhythmTest, AGuideQuestAndAnAchievementAreClaimed) {
  // One summon finishes the first guide quest, and the large hero total readies an achievement.
  SavePart<UserHeroData>().summonTotal = 1;
  SavePart<UserHeroData>().totalAcquiredHeroes = 1000;
  Play("tap tabTown\ntap tabCampaign\ntap boxGuideQuest/btClaim");
  // Claiming the first task moves the index from -1 to 0.
  EXPECT_EQ(SavePart<UserQuestData>().guideQuest.index, 0);
  DismissRewards();
  Play("tap btQuest\ntap tabAchievement\ntap cell0/btClaim");
  // One tap must claim a single step, even if the total would be enough for more.
  EXPECT_EQ(SumOf(SavePart<UserAchievementData>().GetSorted(), &UserAchievement::claims), 1);
}

TEST_F(DailyRhythmTest, ABountyIsSentAwaitedAndClaimed) {
  // Asks for the starter's own faction, so that the one hero at hand can fulfil it.
  const auto quest = std::make_shared<UserBounty>(BountyFor(BountyRarity::Common, {Starter().factionData()->type}));
  SavePart<UserBountyData>().quests = {quest};
  const auto before = Have(quest->rewardType);
  Play("open ui_bounty\ntap btDispatch\ntap heroList/cell0\naudit\ntap btSend");
  EXPECT_TRUE(Starter().IsDoingBounty());
  // An hour is enough for a common bounty to finish, and its claim must then pay exactly the
  // quantity it promises.
  Play("clock +1\nwait 2\ntap ui_bounty/btClaim");
  EXPECT_TRUE(quest->claimed);
  EXPECT_EQ(Have(quest->rewardType) - before, quest->GetReward().quantity);
}

// The price is 50 gems. With 49 nothing is taken or replaced; with 100, a declined question costs
// nothing and a double tap on Yes is charged once, which leaves 50.
TEST_F(DailyRhythmTest, APaidRefreshTakesItsGemsOnceAndKeepsTheRunningQuests) {
  const auto running = std::make_shared<UserBounty>(BountyFor(BountyRarity::Common, {Starter().factionData()->type}));
  const auto open = std::make_shared<UserBounty>(BountyFor(BountyRarity::Rare, {FactionType::Human}));
  SavePart<UserBountyData>().quests = {running, open};
  SavePart<UserItemData>().SetQuantity(GEMS, 49);
  // The second row is that of the common bounty, although it is stored first. It has to be the one
  // sent, since the checks below expect it to survive the refresh.
  Play("open ui_bounty\ntap cell1/btDispatch\ntap heroList/cell0\ntap btSend\ntap btRefresh\ntap btnYes");
  EXPECT_EQ(ToastText(), "Insufficient resources");
  EXPECT_EQ(Have(GEMS), 49);
  EXPECT_EQ(SavePart<UserBountyData>().quests, (std::vector{running, open}));

  Give(GEMS, 51);
  Play("tap btRefresh\ntap btnNo\ntap btRefresh\ndoubletap btnYes\nwait 0.5");
  EXPECT_EQ(Have(GEMS), 50);
  const auto& quests = SavePart<UserBountyData>().quests;
  EXPECT_EQ(quests.front(), running);
  EXPECT_FALSE(Contains(quests, open));
  EXPECT_EQ(Count(quests), SavePart<UserBountyData>().GetDailyLimit());
  EXPECT_EQ(SavePart<UserBountyData>().todayDispatched, 1);

  // With the day's limit used up, the tap must answer with a toast and not open the dispatch
  // popup.
  SavePart<UserBountyData>().todayDispatched = SavePart<UserBountyData>().GetDailyLimit();
  Play("tap cell1/btDispatch");
  EXPECT_EQ(ToastText(), "Please come back tomorrow");
  EXPECT_FALSE(Interface::Find("popupDispatch"));
}

TEST_F(DailyRhythmTest, TheBoardScrollsPastFiveQuestsAndItsTopLevelShowsMax) {
  UserBountyData& board = SavePart<UserBountyData>();
  board.quests.clear();
  for (int quest = 0; quest < 6; ++quest)
    board.quests.push_back(std::make_shared<UserBounty>(BountyFor(BountyRarity::Elite, {FactionType::Human})));
  Play("open ui_bounty");
  EXPECT_TRUE(Interface::Find("ui_bounty/scroller")->Get<ListView>()->scrolls);
  const Node& box = Interface::Find("ui_bounty/cell0")->GetNode();
  // Counts only the stars that are shown and lie inside the first row, so those of the other rows
  // do not add up. An elite bounty has 3.
  EXPECT_EQ(CountIf(Interface::Widgets(),
                    [&](Widget* widget) {
                      return widget->GetNode().Name() == "stars" && widget->IsShown() &&
                             widget->GetNode().IsInside(box);
                    }),
            3);
  // Five bounties fit without scrolling. The experience of the last level is set as well, and the
  // board is closed and reopened so that both changes are drawn.
  board.quests.pop_back();
  board.exp = StaticTable<StaticBountyData>().levels.back().exp;
  Play("key Back\nopen ui_bounty\ntap btBoardLevel");
  EXPECT_FALSE(Interface::Find("ui_bounty/scroller")->Get<ListView>()->scrolls);
  EXPECT_TRUE(IsTextShown("Max"));
  EXPECT_FALSE(Interface::Find("boxNext"));
}

TEST_F(DailyRhythmTest, AutoFillSpendsSpareCopiesButMeetsTheRarity) {
  const FactionType faction = Starter().factionData()->type;
  // A second copy of the starter at elite rarity, so that auto fill can choose between a plain
  // hero and a better one.
  const auto elite = SavePart<UserHeroData>().ReceiveNewHero(Starter().sourceId, Rarity::Elite, "");
  EXPECT_NE(BountyParty::AutoFill(BountyFor(BountyRarity::Common, {faction})), std::vector{elite->id});
  // Two heroes of the faction are needed here. The elite alone meets the rarity but not the
  // number, so auto fill has to add the starter.
  const UserBounty hard = BountyFor(BountyRarity::Elite, {faction, faction});
  EXPECT_TRUE(BountyParty::CheckRequirements(hard, BountyParty::AutoFill(hard)).IsMet());
  EXPECT_FALSE(BountyParty::CheckRequirements(hard, {elite->id}).IsMet());
}

TEST_F(DailyRhythmTest, TheVipPageOpensAtTheFirstLevelAndEndsAtTheTop) {
  // A button that is missing counts as unusable, just like one that is shown but disabled.
  const auto isUsable = [](std::string_view button) {
    const Widget* widget = Interface::Find(button);
    return widget && widget->interactable;
  };
  Play("open ui_vip");
  EXPECT_TRUE(IsTextShown("VIP 1 Privileges"));
  EXPECT_FALSE(Interface::Find("btPrev"));
  EXPECT_FALSE(isUsable("rewardFree/btClaim"));
  EXPECT_FALSE(isUsable("rewardPaid/btPurchase"));

  const int top = VipUtils::GetMaxVipLevel();
  // Exactly the points the top level asks for, so the threshold itself must already count as
  // reached.
  SavePart<UserProfileData>().vipPoints = VipUtils::GetVipData(top)->point;
  Play("key Back\nwait 1\nopen ui_vip");
  EXPECT_TRUE(IsTextShown(Format("VIP {0} Privileges", top)));
  EXPECT_FALSE(Interface::Find("btNext"));
  EXPECT_FALSE(Interface::Find("boxProgression"));
  EXPECT_TRUE(isUsable("rewardFree/btClaim"));
  Play("tap btPrev");
  EXPECT_TRUE(IsTextShown(Format("VIP {0} Privileges", top - 1)));
}

TEST_F(DailyRhythmTest, AVipLevelIsAnnouncedOnceAndPaysItsRewards) {
  // The points lead to level 2, whose rewards are claimed below. Two popups follow in turn and
  // each is closed; after a further second the announcement must not have come back.
  Play("give VIP_POINT 300\ngive CRYSTAL 1000\nuntil ui_vip_level_up\nkey Back\nuntil objHint\nkey Back\nwait 1");
  EXPECT_FALSE(IsTextShown("VIP Level Up!"));
  Play("open ui_vip\ntap rewardFree/btClaim");
  // The flag tells the two rewards of a level apart: true for the free one, false for the one
  // bought with crystals.
  EXPECT_TRUE(SavePart<UserProfileData>().IsClaimVipRewards(2, true));
  DismissRewards();
  Play("tap rewardPaid/btPurchase\ntap btCrystal");
  EXPECT_TRUE(SavePart<UserProfileData>().IsClaimVipRewards(2, false));
  EXPECT_LT(Have(CRYSTAL), 1000);
}

}  // namespace
}  // namespace qm
