/*
 * Drives the daily quests and the guide quest chain through the saved data and posted events,
 * without opening a screen. One test lets hand-built quest objects listen to events; others write
 * to the save, then claim, sort, repair or pass a day, and read back the result. The last walks
 * the guide table row by row and carries the campaign stage reached so far, so a task placed
 * before its feature opens is caught.
 */
#include <array>

#include "data/campaign/UserCampaignData.h"
#include "data/heroes/UserHeroData.h"
#include "data/quests/GuideQuestData.h"
#include "data/quests/QuestObject.h"
#include "data/quests/UserQuestData.h"
#include "foundation/EventDispatcher.h"
#include "foundation/enums/GameMode.h"
#include "support/FeatureTest.h"

namespace qm {
namespace {

class QuestsTest : public FeatureTest {
 protected:
  static QuestProgression& Daily() { return SavePart<UserQuestData>().daily; }
  // Makes the quest ready to claim but leaves it unclaimed. The lookup is dereferenced unchecked,
  // so the id must be among the current daily quests.
  static void Fulfil(QuestID id) { Daily().GetData(id)->progress = Daily().GetData(id)->target(); }
};

TEST_F(QuestsTest, EventsAdvanceOnlyTheirOwnQuest) {
  const std::vector<QuestID> kinds{QuestID::PlayModeCampaign, QuestID::PlayModeGold, QuestID::SummonHero,
                                   QuestID::PlayArena};
  const auto records = Mapped(kinds, [](QuestID id) { return std::make_shared<UserQuest>(UserQuest{.id = id}); });
  std::array<QuestObject, 4> objects;
  for (int index = 0; index < Count(objects); ++index) {
    objects[index].Init(records[index]);
    objects[index].RegisterListeners();
  }
  // The three battles advance just the gold quest, to 1: no campaign battle is posted, and an
  // arena battle begun does not count as arena played. SummonDone adds its payload, so a single
  // event brings the summon quest to 10.
  for (GameMode mode : {GameMode::Gold, GameMode::HeroExp, GameMode::Arena}) PostEvent(EventID::BeginBattle, mode);
  PostEvent(EventID::SummonDone, 10);
  EXPECT_EQ(Mapped(records, &UserQuest::progress), (std::vector{0, 1, 10, 0}));
}

TEST_F(QuestsTest, QuestsAndChestsPayOnceAndAreRenewedAtMidnight) {
  EXPECT_FALSE(Daily().CollectQuest(QuestID::PlayModeCampaign));
  EXPECT_FALSE(SavePart<UserQuestData>().IsNotifyDailyQuest());
  Fulfil(QuestID::PlayModeCampaign);
  EXPECT_TRUE(Daily().CollectQuest(QuestID::PlayModeCampaign));
  EXPECT_FALSE(Daily().CollectQuest(QuestID::PlayModeCampaign));

  EXPECT_TRUE(SavePart<UserQuestData>().IsNotifyDailyQuest());
  // Read after the quest was claimed, so any gold gained below comes from the chest.
  const auto gold = Have(ItemType::GOLD);
  EXPECT_TRUE(Daily().CollectChest(0));
  EXPECT_FALSE(Daily().CollectChest(0));
  EXPECT_FALSE(Daily().CollectChest(1));
  EXPECT_GT(Have(ItemType::GOLD), gold);
  EXPECT_FALSE(SavePart<UserQuestData>().IsNotifyDailyQuest());

  PassDays(1);
  EXPECT_EQ(Daily().GetCompletedPoints(), 0);
  EXPECT_EQ(Daily().GetChestState(0), RewardState::LOCKED);
  EXPECT_EQ(Daily().quests.size(), StaticTable<StaticDailyQuestData>().quests.size());
}

TEST_F(QuestsTest, RepairDropsStrangersAndSortingPutsReadyFirst) {
  FromJson(Json::Parse(R"({"quests": [{"id": 20, "isClaimed": true}, {"id": 21, "progress": 9}, null, {"id": 999},
                                      {"id": 0}, {"id": 10, "progress": 9}]})"),
           Daily());
  // Repair goes before sorting because the loaded list still holds whatever the null and the odd
  // ids were read into.
  SavePart<UserQuestData>().ValidateData();
  Daily().SortByCompleted();
  EXPECT_EQ(Mapped(Daily().quests, &UserQuest::id),
            (std::vector{QuestID::SummonHero, QuestID::CollectAfkRewards, QuestID::PlayModeCampaign, QuestID::Login}));
}

TEST_F(QuestsTest, GuideChainOpensWithTheTownAndMovesOnByClaims) {
  const auto& chain = StaticTable<std::vector<GuideQuestData>>();
  EXPECT_EQ(GuideQuestChain::GetCurrent(), nullptr);
  SetStage(201);
  EXPECT_FALSE(GuideQuestChain::CollectCurrent());
  SavePart<UserHeroData>().summonTotal = 5;
  EXPECT_EQ(chain[0].GetProgress(), 1);
  EXPECT_TRUE(GuideQuestChain::CollectCurrent());
  EXPECT_EQ(GuideQuestChain::GetCurrent()->GetDescription(), "Clear campaign stage 2-1.");
  EXPECT_FALSE(GuideQuestChain::GetCurrent()->IsDone());
  // The stage stays at 201; the flag alone turns the task from open to done.
  SavePart<UserCampaignData>().isPassedStage = true;
  EXPECT_TRUE(GuideQuestChain::GetCurrent()->IsDone());

  // GetCurrent also writes: given the id of row 3 as completed, it moves on to row 4 and resets
  // completedId to -1. The check for -1 must therefore follow the call.
  SavePart<UserQuestData>().guideQuest.completedId = chain[3].id;
  EXPECT_EQ(GuideQuestChain::GetCurrent(), &chain[4]);
  EXPECT_EQ(SavePart<UserQuestData>().guideQuest.completedId, -1);
  // The index names the last row claimed, so in a chain of ten an index of 9 leaves no current
  // quest.
  SavePart<UserQuestData>().guideQuest.index = Count(chain) - 1;
  EXPECT_EQ(GuideQuestChain::GetCurrent(), nullptr);
}

TEST_F(QuestsTest, GuideChainCannotStall) {
  const OrderedMap<QuestID, GameMode> modes{
      {QuestID::PlayModeGold, GameMode::Gold},           {QuestID::PlayModeGems, GameMode::Gems},
      {QuestID::PlayModeExp, GameMode::HeroExp},         {QuestID::PlayModeGears, GameMode::Gears},
      {QuestID::PlayModeWorldBoss, GameMode::WorldBoss}, {QuestID::PlayArena, GameMode::Arena},
      {QuestID::CompleteMaze, GameMode::Maze},           {QuestID::CompleteConquest, GameMode::Conquest},
      {QuestID::PlayFactionBoss, GameMode::FactionBoss}};
  std::vector<GuideQuestData> lockedIncluded;
  // Read straight from the JSON, so nothing StaticTable does to the rows can hide one from these
  // checks.
  LoadTable("Scriptable Objects/Quests/GuideQuests.json", lockedIncluded);
  int reached = CampaignUtils::STAGE_UNLOCK_TOWN;
  for (const GuideQuestData& task : lockedIncluded) {
    SCOPED_TRACE(task.id);
    EXPECT_FALSE(Contains(std::array{QuestID::PlayModeCampaign, QuestID::Login}, task.detail));
    if (Contains(std::array{QuestID::ChangeAvatar, QuestID::StartBountyQuest, QuestID::HeroEvolve}, task.detail)) {
      EXPECT_EQ(task.require, 1);
    }
    // Clearing the required stage puts the player on the next one, and later rows are measured
    // against that. It is an assignment, not a maximum: a later row with a lower stage would lower
    // it again.
    if (task.detail == QuestID::CompleteCampaignStage) reached = CampaignUtils::GetNextStageId(task.require);
    if (task.detail == QuestID::StartBountyQuest) EXPECT_GE(reached, CampaignUtils::STAGE_UNLOCK_BOUNTY_QUEST);
    if (modes.contains(task.detail)) EXPECT_GE(reached, CampaignUtils::GetStageUnlockMode(modes.at(task.detail)));
    EXPECT_NE(task.GetDescription(), ".");
  }
}

}  // namespace
}  // namespace qm
