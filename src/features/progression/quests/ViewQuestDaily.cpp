/*
 * Lists the day's quests with their point chests and a countdown to the next day. Rows and chests
 * change nothing on screen when clicked; they call the shared daily record in the save, and
 * ViewQuestDaily redraws everything on the quest events. Reload is the one place that brings list,
 * chests and point bar in line with the record.
 */
#include "features/progression/quests/ViewQuestDaily.h"

#include "common/cells/CellReward.h"
#include "data/GameData.h"
#include "data/quests/UserQuestData.h"
#include "engine/core/Lists.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/EventDispatcher.h"
#include "foundation/Extensions.h"
#include "foundation/localize/Localize.h"
#include "foundation/time/TimeManager.h"

namespace qm {
namespace {

QuestProgression& Daily() { return SavePart<UserQuestData>().daily; }

}  // namespace

REGISTER(ElementQuest)
REGISTER(ChestQuest)
REGISTER(ViewQuestDaily)

void ElementQuest::OnCreate() {
  btGo->OnClick(this, [this] { GoTo(); });
  btClaim->OnClick(this, [this] { Collect(); });
}

void ElementQuest::LoadInfo(const UserQuest& quest) {
  id = quest.id;
  txPoint->SetText(Format("+{0}", quest.point()));
  txDescription->SetText(quest.GetDescription());
  cellReward->Load(quest.data()->completedRewards, false);
  txProgress->SetText(Extensions::ToStringProgress(quest.progress, quest.target()));
  imgProgress->SetFill(quest.progress, quest.target());
  imgProgress->SetActive(!quest.isClaimed);
  // Go is offered while the quest is neither ready nor claimed. A ready one swaps it for Claim,
  // and a claimed one shows the completed mark and loses its progress bar.
  btGo->SetActive(!quest.isClaimed && !quest.IsReady());
  btClaim->SetActive(quest.IsReady());
  objReady->SetActive(quest.IsReady());
  objCompleted->SetActive(quest.isClaimed);
}

void ElementQuest::GoTo() const { PostEvent(EventID::GoToPlaceOfQuest, id); }

// Looks the quest up by kind in today's record, so a row drawn before midnight cannot hand in an
// old one.
void ElementQuest::Collect() const { Daily().CollectQuest(id); }

void ChestQuest::OnCreate() {
  // The index is read at the click, so it is the one that Load stored last.
  Get<Button>()->OnClick(this, [this] { Daily().CollectChest(index); });
}

void ChestQuest::Load(int chestIndex) {
  index = chestIndex;
  txRequirePoint->SetText(std::to_string(StaticTable<StaticDailyQuestData>().GetRequirePoint(index)));
  const RewardState state = Daily().GetChestState(index);
  objClosed->SetActive(state == RewardState::LOCKED);
  objOpened->SetActive(state == RewardState::CLAIMED);
  fxReady->SetActive(state == RewardState::READY);
  objNotify->SetActive(state == RewardState::READY);
}

void ViewQuestDaily::OnShow() {
  ListenWhileShown(EventID::CompleteQuest, this, &ViewQuestDaily::OnCompleteQuest);
  ListenWhileShown(EventID::ClaimQuestReward, this, &ViewQuestDaily::Reload);
  // Waits for the end of the frame, since other listeners of NewDay may not have run yet when this
  // one is called.
  ListenWhileShown(EventID::NewDay, this, [this] { Delay(EndOfFrame(), [this] { Reload(); }); });
  Start(RunTimer());
  Reload();
  // Asked for on showing only, not in Reload, which also runs after a claim while the player is
  // partway down the list.
  scroller->SetScroll(0);
}

void ViewQuestDaily::Reload() {
  // Sorting comes first, because the rows are filled by position.
  Daily().SortByCompleted();
  scroller->Show<ElementQuest>(this, Daily().quests.size(),
                               [quests = Daily().quests](ElementQuest& row, int i) { row.LoadInfo(*quests[i]); });
  for (int i = 0; i < Count(chests); ++i) chests[i]->Load(i);
  const int points = Daily().GetCompletedPoints();
  txPoints->SetText(std::to_string(points));
  imgPoints->SetFill(points, StaticTable<StaticDailyQuestData>().GetMaxPoint());
}

void ViewQuestDaily::OnCompleteQuest() {
  Reload();
  AudioManager::PlaySfx(AudioTag::SFX_COMPLETE);
}

Routine ViewQuestDaily::RunTimer() {
  // Has no exit of its own and ends when the routine is stopped from outside. The text is set
  // before the wait, so it is there from the start.
  while (true) {
    txRefreshTime->SetText(Format("{0} {1}", Localize("Refresh in"), TimeManager::FormattedTimeLeftNewDay()));
    co_await RealSeconds(1);
  }
}

}  // namespace qm
