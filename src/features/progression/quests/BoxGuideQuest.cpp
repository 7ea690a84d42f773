/*
 * Shows the guide quest chain's current task and lets the player go to it or claim it. No task is
 * kept between calls: each handler asks GuideQuestChain again, so a click acts on the task that is
 * current at that moment. Other features refresh the box by posting ReloadGuideQuest, as the idle
 * chest does when it is opened.
 */
#include "features/progression/quests/BoxGuideQuest.h"

#include "common/cells/CellReward.h"
#include "common/tutorial_guide/HandNavigation.h"
#include "common/tutorial_guide/TutorialController.h"
#include "data/quests/GuideQuestData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/EventDispatcher.h"
#include "foundation/Extensions.h"

namespace qm {

REGISTER(BoxGuideQuest)

void BoxGuideQuest::OnCreate() {
  btGo->OnClick(this, &BoxGuideQuest::ClickBtGo);
  btClaim->OnClick(this, &BoxGuideQuest::ClickBtClaim);
  RegisterListener(EventID::ReloadGuideQuest, this, &BoxGuideQuest::CheckActive);
  // The description is written as finished text, so it has to be fetched again in the new
  // language.
  RegisterListener(EventID::ChangeLanguage, this, &BoxGuideQuest::CheckActive);
}

void BoxGuideQuest::CheckActive() {
  const GuideQuestData* task = isLocked ? nullptr : GuideQuestChain::GetCurrent();
  SetActive(task != nullptr);
  if (!task) return;
  cellReward->Load(task->rewards);
  txDescription->SetText(task->GetDescription());
  txProgress->SetText(Extensions::ToStringProgress(task->GetProgress(), task->GetRequired()));
  imgProgress->SetFill(task->GetProgress(), task->GetRequired());
  btClaim->SetActive(task->IsDone());
  btGo->SetActive(!task->IsDone());
}

void BoxGuideQuest::ClickBtGo() {
  if (const GuideQuestData* task = GuideQuestChain::GetCurrent()) HandNavigation::Begin(task->navigations);
}

void BoxGuideQuest::ClickBtClaim() {
  GuideQuestChain::CollectCurrent();
  // Collecting moves the chain on, so the box is redrawn before the tutorial takes its next step.
  CheckActive();
  TutorialController::Next();
}

}  // namespace qm
