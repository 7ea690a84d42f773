/*
 * Opens the town's buildings and shows their locks and news dots. A tap and OpenBuilding both end
 * in TownBuilding::Open, which either explains in a message why the building stays shut or goes on
 * to its screen. The lock is drawn in OnShow and the dots in CheckNotify, which the view passes on
 * to its buildings.
 */
#include "lobby/views/ViewLobbyTown.h"

#include "common/tutorial_guide/HandNavigation.h"
#include "common/tutorial_guide/TutorialController.h"
#include "data/GameData.h"
#include "data/MasterInfo.h"
#include "data/bounty/UserBountyData.h"
#include "data/campaign/CampaignUtils.h"
#include "data/heroes/HeroRoster.h"
#include "engine/ui/Button.h"
#include "features/shop/summon/LTavern.h"
#include "foundation/localize/Localize.h"
#include "foundation/ui/UIManager.h"
#include "heroes/management/evolution/LEvolution.h"

namespace qm {
namespace {

// Four owned heroes are refused, five are let in.
constexpr int kHeroesForFountain = 5;

}  // namespace

REGISTER(TownBuilding)
REGISTER(ViewLobbyTown)

void TownBuilding::OnCreate() {
  Get<Button>()->OnClick(this, &TownBuilding::OnClick);
  HandNavigation::Offer(handType, this);
}

void TownBuilding::OnShow() {
  // A building still to come keeps its lock as drawn.
  if (isComingSoon) return BgLabel->Hide();
  IcLock->SetActive(isLocked());
}

bool TownBuilding::CheckNotify() {
  Notify->SetActive(HasNews());
  return Notify->IsActiveSelf();
}

// A building still to come never counts as locked, whatever its stage.
bool TownBuilding::isLocked() const { return !isComingSoon && CampaignUtils::GetCurrentStageId() < StageUnlock(); }

// The order of the tests decides which message is seen: coming soon first, then the stage, then
// the fountain's need for heroes.
bool TownBuilding::Open() const {
  if (isComingSoon) {
    UIManager::ShowComingSoon();
  } else if (isLocked()) {
    UIManager::ShowToastMessageUnlock(StageUnlock());
  } else if (id == TownBuildingID::FountainOfLife && Count(HeroRoster::GetOwnHeroes()) < kHeroesForFountain) {
    UIManager::ShowToastMessage(
        Localize("You need at least {0} heroes to active The Foutain of Life", kHeroesForFountain), false);
  } else {
    // Only a building that needs the server's time has to pass CheckTime.
    if (!needsServerTime || MasterInfo::CheckTime()) UIManager::LoadUI(opens);
    return true;
  }
  return false;
}

int TownBuilding::StageUnlock() const {
  // The bounty quest ignores the building's own field and takes the shared constant.
  return id == TownBuildingID::BountyQuest ? CampaignUtils::STAGE_UNLOCK_BOUNTY_QUEST : campaignStageUnlock;
}

bool TownBuilding::HasNews() const {
  switch (id) {
    case TownBuildingID::BountyQuest: return SavePart<UserBountyData>().IsNotify();
    case TownBuildingID::Tavern: return LTavern::IsNotify();
    case TownBuildingID::Evolution: return HeroRoster::IsAnyHeroReadyToEvolve();
    // The other buildings have no news, so their dot stays off.
    default: return false;
  }
}

void TownBuilding::OnClick() {
  TutorialController::Next();
  // The current hand type is compared before NextIf below, which may move the hand on.
  if (id == TownBuildingID::Evolution && HandNavigation::currentType == handType) {
    // Asked before RewardGuide runs, so the answer is the one from before the reward.
    if (HeroRoster::IsAvailableRewardGuide()) LEvolution::isGuideQuestNavigation = true;
    HeroRoster::RewardGuide();
  }
  HandNavigation::NextIf(handType);
  Open();
}

bool ViewLobbyTown::OpenBuilding(TownBuildingID id) const {
  // The result is dereferenced at once, so `buildings` has to contain one with this id.
  return (*FindIf(buildings, [id](const TownBuilding* building) { return building->id == id; }))->Open();
}

// Counting visits each building and so refreshes each dot; a search that ended at the first hit
// would leave the later ones stale.
bool ViewLobbyTown::CheckNotify() { return CountIf(buildings, &TownBuilding::CheckNotify) > 0; }

}  // namespace qm
