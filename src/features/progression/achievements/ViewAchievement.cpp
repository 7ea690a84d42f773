/*
 * Lists the achievements in the order given by the save data and lets the player claim each row's
 * current step. The view passes ids to the rows, and a row looks its record up again at each
 * Refresh, so it shows the saved state and keeps no copy. A completion event rebuilds the list,
 * while a claim refreshes its own row.
 */
#include "features/progression/achievements/ViewAchievement.h"

#include "common/cells/CellReward.h"
#include "data/GameData.h"
#include "data/achievements/UserAchievementData.h"
#include "engine/core/Lists.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "foundation/EventDispatcher.h"
#include "foundation/Extensions.h"

namespace qm {
namespace {

UserAchievementData& Achievements() { return SavePart<UserAchievementData>(); }

}  // namespace

REGISTER(ElementAchievement)
REGISTER(ViewAchievement)

void ElementAchievement::OnCreate() { btClaim->OnClick(this, &ElementAchievement::ClickBtClaim); }

void ElementAchievement::Load(AchievementID achievementId) {
  id = achievementId;
  Refresh();
}

void ElementAchievement::Refresh() {
  // The record is used without a null check, so `id` must be one that the save data knows; Load
  // sets it before the first call.
  const UserAchievement& record = *Achievements().GetData(id);
  const AchievementStep& step = record.data()->GetStep(record.claims);
  txName->SetText(record.data()->GetName());
  txDescription->SetText(record.GetDescription());
  CellReward::LoadAll(cellRewards, step.rewards);

  const bool isCompleted = record.IsCompleted();
  const bool isReady = record.IsReady();
  objCompleted->SetActive(isCompleted);
  objReady->SetActive(isReady);
  btClaim->SetActive(!isCompleted);
  Extensions::Active(*btClaim, isReady, ColorButton::Green);

  // A completed row counts as exactly the requirement, so the bar is full: 50 of 50, whatever the
  // stored progress says.
  const double progress = isCompleted ? step.requirement : static_cast<double>(record.GetProgress());
  imgProgress->SetPicture(isCompleted || isReady ? barReady : barProgress);
  imgProgress->SetFill(progress, step.requirement);
  txProgress->SetText(isCompleted ? "" : Extensions::ToStringProgress(progress, step.requirement));
}

void ElementAchievement::ClickBtClaim() {
  Achievements().Collect(id);
  Refresh();
}

void ViewAchievement::OnShow() {
  ListenWhileShown(EventID::CompleteAchievement, this, &ViewAchievement::Reload);
  Reload();
  scroller->SetScroll(0);
}

void ViewAchievement::Reload() {
  // The ids are copied into the row callback, which therefore does not depend on this local list
  // staying alive.
  const std::vector<AchievementID> ids = Mapped(Achievements().GetSorted(), &UserAchievement::id);
  scroller->Show<ElementAchievement>(this, ids.size(), [ids](ElementAchievement& row, int i) { row.Load(ids[i]); });
}

}  // namespace qm
