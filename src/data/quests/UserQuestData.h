#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/BaseUserData.h"
#include "data/items/RewardState.h"
#include "data/quests/StaticQuestData.h"

namespace qm {

struct UserQuest {
  bool isDaily = true;
  QuestID id = QuestID::PlayModeCampaign;
  int progress = 0;  ///< Goes on counting beyond the target.
  bool isClaimed = false;
  FIELDS(isDaily, id, progress, isClaimed)

  const QuestData* data() const;
  int target() const;
  int point() const;
  int GetProgress() const { return progress; }
  std::string GetDescription() const;
  bool IsReady() const;
  /// Marks a ready quest as claimed, and pays nothing.
  void Complete();
};

/// One period's quests and chests. A new period replaces the records, so a screen that holds one must reload.
struct QuestProgression {
  bool isDaily = true;
  std::vector<std::shared_ptr<UserQuest>> quests;
  std::vector<int> claimedChests;
  FIELDS(isDaily, quests, claimedChests)

  std::shared_ptr<UserQuest> GetData(QuestID id) const;
  /// Drops the quests that the table no longer has.
  void ValidateData();
  /// Ready quests first, claimed ones last.
  void SortByCompleted();
  int GetNumberReadyMission() const;
  int GetCompletedPoints() const;
  RewardState GetChestState(int index) const;
  /// Marks the chest as claimed, and pays nothing.
  void ClaimReward(int index);

  // These pay, keep the books and post the event; or answer false, if the reward is not ready.
  bool CollectQuest(QuestID id);
  bool CollectChest(int index);
};

struct GuideQuestProgression {
  int completedId = -1;  ///< A save may name the last claimed task by its id instead; see `GuideQuestChain`.
  int index = -1;        ///< The place in the chain of the last claimed task.
  FIELDS(completedId, index)

  void ClaimIndex(int claimedIndex);
};

class UserQuestData final : public BaseUserData {
 public:
  QuestProgression daily;
  QuestProgression weekly{.isDaily = false};  ///< Stored, but never filled.
  GuideQuestProgression guideQuest;

  void ValidateData() override;
  void RefreshNewDay() override { GenerateNewMissions(); }
  void RefreshNewWeek() override {}

  void GenerateNewMissions();
  bool IsNotifyDailyQuest() const;

  FIELDS(daily, weekly, guideQuest)
};

}  // namespace qm
