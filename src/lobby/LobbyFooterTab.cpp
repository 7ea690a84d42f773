/*
 * Runs one footer tab: its lock, its red dot, its highlight and the tap that it hands to the
 * callback given to Init.
 */
#include "lobby/LobbyFooterTab.h"

#include "common/tutorial_guide/HandNavigation.h"
#include "data/GameData.h"
#include "data/campaign/CampaignUtils.h"
#include "data/heroes/HeroRoster.h"
#include "engine/ui/Button.h"

namespace qm {

REGISTER(LobbyFooterTab)

void LobbyFooterTab::Init(LobbyTab tab, Callback<LobbyTab> clickAction) {
  index = tab;
  // The lock is set here alone, and CheckNotify reads it back to keep the dot off a locked tab.
  objLock->SetActive(CampaignUtils::GetCurrentStageId() < stageUnlock());
  HandNavigation::Offer(handType, this);
  Get<Button>()->OnClick(this, [this, clickAction] {
    // The callback comes first, so the guiding hand moves on after the tap has been handled.
    clickAction(index);
    HandNavigation::NextIf(handType);
  });
}

int LobbyFooterTab::stageUnlock() const {
  switch (index) {
    case LobbyTab::Campaign: return CampaignUtils::DEFAULT_CAMPAIGN_STAGE_ID;
    case LobbyTab::Hero: return CampaignUtils::TUTORIAL_STAGE_UPGRADE_HEROES;
    case LobbyTab::Challenge: return CampaignUtils::STAGE_UNLOCK_RAID;
    default: return CampaignUtils::STAGE_UNLOCK_TOWN;
  }
}

void LobbyFooterTab::CheckNotify() { objNotify->SetActive(!objLock->IsActiveSelf() && HasNews()); }

bool LobbyFooterTab::HasNews() const {
  if (index == LobbyTab::Hero) return HeroRoster::IsAnyHeroReadyToEvolve();
  // Campaign has no dot of its own; the remaining tabs ask their view.
  return index != LobbyTab::Campaign && LobbyManager::Instance().GetView(index).CheckNotify();
}

void LobbyFooterTab::Highlight(bool isOn) {
  objHighlight->SetActive(isOn);
  objPlain->SetActive(!isOn);
}

}  // namespace qm
