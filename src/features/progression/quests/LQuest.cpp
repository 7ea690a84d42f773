/*
 * Switches between the quest tabs and keeps their notification marks current. A selection reaches
 * ShowView through the toggle group, which also stores it in the static tab, so the next opening
 * starts there.
 */
#include "features/progression/quests/LQuest.h"

#include "data/GameData.h"
#include "data/achievements/UserAchievementData.h"
#include "data/quests/UserQuestData.h"
#include "engine/core/Lists.h"
#include "engine/ui/Toggle.h"
#include "foundation/EventDispatcher.h"

namespace qm {

REGISTER(LQuest)

void LQuest::OnCreate() {
  tabs->onSelected.Connect(this, [this](int index) { ShowView(index); });
}

void LQuest::OnShow() {
  ListenWhileShown(EventID::GoQuest, this, [this] { Close(); });
  // Each of these can change whether something waits to be claimed.
  for (const EventID event : {EventID::Timer, EventID::CompleteQuest, EventID::ClaimQuestReward}) {
    ListenWhileShown(event, this, [this] { CheckNotify(); });
  }
  tabs->Select(ToInt(tab.Get()));
  CheckNotify();
}

bool LQuest::CheckNotify() {
  notifyDaily->SetActive(SavePart<UserQuestData>().IsNotifyDailyQuest());
  notifyAchievement->SetActive(SavePart<UserAchievementData>().IsNotify());
  return notifyDaily->IsActiveSelf() || notifyAchievement->IsActiveSelf();
}

void LQuest::ShowView(int index) {
  tab = static_cast<TabQuest>(index);
  // The toggle's index is both the enum value and the position in views, so the two orders must
  // match: index 2 shows views[2], the achievements.
  for (int i = 0; i < Count(views); ++i) views[i]->SetActive(i == index);
}

}  // namespace qm
