/*
 * Turns the idle time in the campaign save into a chest with one of three pile pictures, and opens
 * the reward popup on a click. Load and OnClick each read the time afresh, so a chest drawn long
 * ago still hands over the current figure. Nothing is paid here: LIdleRewards receives the stage
 * and the seconds and does the rest.
 */
#include "features/progression/idle/ChestAfk.h"

#include "common/tutorial_guide/HandNavigation.h"
#include "common/tutorial_guide/TutorialController.h"
#include "data/GameData.h"
#include "data/MasterInfo.h"
#include "data/campaign/UserCampaignData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "features/progression/idle/LIdleRewards.h"
#include "foundation/AudioManager.h"
#include "foundation/EventDispatcher.h"
#include "foundation/ui/UIManager.h"

namespace qm {
namespace {

// In seconds.
constexpr int kLeastToCollect = 60;
// The limit itself is excluded, unlike the two below: at 90 seconds the chest can be collected but
// shows no pile yet, and at 121 the first picture appears.
constexpr int kSmallPileAfter = 2 * 60;
constexpr int kMediumPileFrom = 60 * 60;
constexpr int kLargePileFrom = 5 * 60 * 60;

const UserCampaignData& Campaign() { return SavePart<UserCampaignData>(); }

}  // namespace

REGISTER(ChestAfk)

void ChestAfk::OnCreate() {
  btCollect->OnClick(this, &ChestAfk::OnClick);
  HandNavigation::Offer(HandNavigationType::AfkChest, btCollect);
}

void ChestAfk::Load() {
  SetActive(Campaign().stageId >= CampaignUtils::TUTORIAL_STAGE_LAST_GUARDED && Campaign().canReceiveAfkRewards &&
            MasterInfo::isFetchedTime());
  if (!IsActiveSelf()) return;
  const double seconds = Campaign().GetAfkTimeInSeconds();
  imgRewards->SetActive(seconds > kSmallPileAfter);
  // Tested from the longest time down: 4000 seconds miss 18000 but reach 3600, which gives the
  // second picture.
  imgRewards->SetPicture(seconds >= kLargePileFrom    ? spriteAfkRewards3
                         : seconds >= kMediumPileFrom ? spriteAfkRewards2
                                                      : spriteAfkRewards1);
}

void ChestAfk::OnClick() {
  HandNavigation::NextIf(HandNavigationType::AfkChest);
  const int seconds = static_cast<int>(Campaign().GetAfkTimeInSeconds());
  if (seconds < kLeastToCollect) return UIManager::ShowToastMessage("Nothing to collect!");
  UIManager::ActiveShield(false);
  imgRewards->Hide();
  UIManager::LoadUI<LIdleRewards>(UIKey::IDLE_REWARDS, {.isBackable = false})->Open(Campaign().stageId, seconds);
  AudioManager::PlaySfx(sfxOpen);
  TutorialController::Next();
  PostEvent(EventID::ReloadGuideQuest);
}

}  // namespace qm
