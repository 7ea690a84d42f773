/*
 * Shows the idle income for a stage and pays it out on leaving. Open draws the rewards once into a
 * member that both the list cells and the later claim read, so what is seen is what is claimed.
 * Confirm and Back share one path: the tutorial advances, IdleRewards::Claim books the list, and
 * the popup closes while the reward display follows after a short delay.
 */
#include "features/progression/idle/LIdleRewards.h"

#include <algorithm>

#include "common/cells/CellReward.h"
#include "common/tutorial_guide/TutorialController.h"
#include "data/GameData.h"
#include "data/campaign/StaticCampaignData.h"
#include "data/campaign/UserCampaignData.h"
#include "engine/core/Lists.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "features/progression/idle/IdleRewards.h"
#include "foundation/EventDispatcher.h"
#include "foundation/Extensions.h"
#include "foundation/localize/Localize.h"
#include "foundation/ui/UIManager.h"

namespace qm {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kRewardsInSight = 10;
constexpr float kRewardPopupDelay = 0.3f;

}  // namespace

REGISTER(LIdleRewards)

void LIdleRewards::OnCreate() { btConfirm->OnClick(this, &LIdleRewards::ClickBtConfirm); }

void LIdleRewards::Open(int stageId, int seconds) {
  const auto* stage = StaticTable<StaticCampaignData>().GetStageData(stageId);
  // Leaves before any rewards are drawn, so an unknown stage pays nothing and keeps the idle clock
  // running.
  if (!stage) return Close();
  UserCampaignData& campaign = SavePart<UserCampaignData>();
  // Capped before both the timer text and the rewards, so they agree: with a limit of 600 minutes,
  // 40000 seconds count as 36000.
  seconds = std::min(seconds, campaign.GetMaxMinuteAfk() * kSecondsPerMinute);
  if (const CampaignMapData* map = StaticTable<StaticCampaignData>().GetMapDataByStageId(stageId))
    imgMap->SetPicture(map->bgCanvas());
  txTimer->SetText(Extensions::ToStringTimer(seconds));
  txGold->SetText(Localize("{0}/min", stage->goldPerMinute));
  txExpHero->SetText(Localize("{0}/min", stage->expHeroPerMinute));
  txExpAccount->SetText(Localize("{0}/min", stage->expAccountPerMinute));
  txDust->SetText(Localize("{0}/hour", stage->dustPerHour));
  objNoteGearBag->SetActive(CampaignUtils::IsTownOpen());

  // Whole minutes only: 3725 seconds pay for 62, and the last 5 seconds earn nothing.
  rewards = CampaignUtils::GetIdleRewards(seconds / kSecondsPerMinute);
  scroller->Show<CellReward>(this, rewards.size(), [this](CellReward& cell, int i) { cell.Load(rewards[i]); });
  scroller->scrolls = Count(rewards) > kRewardsInSight;
  campaign.ClaimAfkRewards();
}

void LIdleRewards::Close() {
  BaseUI::Close();
  PostEvent(EventID::ClosePopupIdleRewards);
}

void LIdleRewards::ClickBtConfirm() {
  TutorialController::Next();
  ClaimAfkRewards();
}

void LIdleRewards::ClaimAfkRewards() {
  // The capture calls Claim at once, so the save is settled before the delay starts; only the
  // display waits. The lambda holds the booked list and not the popup, which is closed by then.
  UIManager::Instance().Delay(kRewardPopupDelay, [booked = IdleRewards::Claim(rewards)] {
    if (!booked.empty()) UIManager::ShowRewards(booked);
  });
  Close();
}

}  // namespace qm
