#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/items/RewardData.h"

namespace qm {

NAMED_ENUM(QuestID, PlayModeCampaign = 0, PlayModeGold, PlayModeGems, PlayModeWorldBoss, PlayModeExp, PlayModeGears,
           PlayArena, CompleteCampaignStage, CompleteMaze, CompleteConquest, CollectAfkRewards, SpinWheel,
           ViewAdMerchant, BuyItemStore, ChangeAvatar, Login = 20, SummonHero, StartBountyQuest, HeroLevelUp = 30,
           HeroEvolve, HeroFountainOfLife, GearEquip = 40, GearLevelUp, PlayFactionBoss);

/// The wording of one kind of quest, shared by daily and guide quests.
struct QuestDetail {
  QuestID id = QuestID::PlayModeCampaign;
  std::string formatDescriptionSingular;
  std::string formatDescriptionFormular;  ///< For a count of 2 or more.
  FIELDS(id, formatDescriptionSingular, formatDescriptionFormular)

  /// The localised format that suits `count`; empty for a kind without a row.
  static std::string GetFormat(QuestID id, int count);
};

struct QuestData {
  QuestID detail = QuestID::PlayModeCampaign;
  int target = 0;
  int point = 0;
  RewardData completedRewards;
  FIELDS(detail, target, point, completedRewards)

  std::string GetDescription() const;
  std::vector<RewardData> GetCompletedRewards() const { return {completedRewards}; }
};

struct RewardQuestData {
  int requirePoint = 0;
  RewardData rewards;
  FIELDS(requirePoint, rewards)
};

/// The quests and point chests of one period. No two quests share a kind.
class StaticQuestData {
 public:
  std::vector<RewardQuestData> chestRewards;
  std::vector<QuestData> quests;

  static const StaticQuestData& OfPeriod(bool isDaily);

  const QuestData* GetData(QuestID id) const;
  int GetMaxPoint() const;
  /// Out of reach for a chest that does not exist.
  int GetRequirePoint(int index) const;
  std::optional<RewardData> GetRewards(int index) const;

  FIELDS(chestRewards, quests)
};

/// The daily and the weekly quests are two tables of one kind.
class StaticDailyQuestData final : public StaticQuestData {};
class StaticWeeklyQuestData final : public StaticQuestData {};

}  // namespace qm
