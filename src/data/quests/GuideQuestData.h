#pragma once

#include <string>
#include <vector>

#include "data/quests/StaticQuestData.h"
#include "foundation/enums/HandNavigationType.h"

namespace qm {

/// One task of the chain that leads a new player through the game. Its progress is read from the save, not counted.
struct GuideQuestData {
  bool isLocked = false;  ///< Leaves the task out, which shifts the places of all later ones.
  int id = 0;
  QuestID detail = QuestID::PlayModeCampaign;
  int require = 0;  ///< A count, a hero level or a stage id.
  RewardData rewards;
  std::vector<HandNavigationType> navigations;
  FIELDS(isLocked, id, detail, require, rewards, navigations)

  std::string GetDescription() const;
  /// Never above `GetRequired`.
  int GetProgress() const;
  /// 1 for the tasks that are either done or not.
  int GetRequired() const;
  bool IsDone() const { return GetProgress() >= GetRequired(); }
};

namespace GuideQuestChain {

/// The task after the last claimed one; null before the town opens and once the chain is finished.
const GuideQuestData* GetCurrent();
/// Pays the current task and moves on, if it is done.
bool CollectCurrent();

}  // namespace GuideQuestChain

}  // namespace qm
