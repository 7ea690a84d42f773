/*
 * Takes the player to the place where a quest can be fulfilled. GoToPlaceOf picks a helper by
 * quest id, and the helpers open a lobby tab and, where needed, a screen, building or chest on it.
 * The returned bool tells LobbyManager whether to post GoQuest, so a refused tab has to give
 * false.
 */
#include "lobby/QuestNavigation.h"

#include "data/GameData.h"
#include "data/campaign/CampaignUtils.h"
#include "features/progression/idle/ChestAfk.h"
#include "features/shop/merchant/ViewLobbyMerchant.h"
#include "foundation/DebugCustom.h"
#include "foundation/enums/GameMode.h"
#include "foundation/ui/UIManager.h"
#include "lobby/LobbyManager.h"
#include "lobby/views/ViewLobbyCampaign.h"
#include "lobby/views/ViewLobbyTown.h"

namespace qm {
namespace {

LobbyManager& Lobby() { return LobbyManager::Instance(); }

bool OpenTab(LobbyTab tab, int unlockStage = CampaignUtils::DEFAULT_CAMPAIGN_STAGE_ID) {
  // The stage is tested before the tab is changed, so a refusal leaves the player where they were,
  // with a toast naming the needed stage.
  if (CampaignUtils::GetCurrentStageId() < unlockStage) {
    UIManager::ShowToastMessageUnlock(unlockStage);
    return false;
  }
  Lobby().OpenMenu(tab);
  return true;
}

bool OpenOverCampaign(std::string_view key) {
  // Switches the tab first, so the campaign lies beneath the screen when that is closed.
  OpenTab(LobbyTab::Campaign);
  UIManager::LoadUI(key);
  return true;
}

bool OpenBuilding(TownBuildingID id) { return Lobby().GetView<ViewLobbyTown>(LobbyTab::Town).OpenBuilding(id); }

bool OpenIdleChest() {
  OpenTab(LobbyTab::Campaign);
  // Goes through the chest's own click handler, so the quest does the same as a tap on it.
  Lobby().GetView<ViewLobbyCampaign>(LobbyTab::Campaign).chestAfk->OnClick();
  return true;
}

/// Closes the quests even when the tavern itself refuses to open.
bool OpenTavern() {
  if (!OpenTab(LobbyTab::Town, CampaignUtils::STAGE_UNLOCK_TOWN)) return false;
  OpenBuilding(TownBuildingID::Tavern);
  return true;
}

bool OpenMerchantAds() {
  if (!OpenTab(LobbyTab::Merchant, CampaignUtils::STAGE_UNLOCK_TOWN)) return false;
  ViewLobbyMerchant::Open(MerchantTab::AdFree);
  return true;
}

}  // namespace

bool GoToPlaceOf(QuestID id) {
  using namespace CampaignUtils;
  switch (id) {
    case QuestID::PlayModeCampaign: return OpenTab(LobbyTab::Campaign);
    case QuestID::PlayModeGold:
    case QuestID::PlayModeGems: return OpenTab(LobbyTab::Challenge, STAGE_UNLOCK_RAID);
    case QuestID::PlayModeWorldBoss: return OpenTab(LobbyTab::Challenge, GetStageUnlockMode(GameMode::WorldBoss));
    case QuestID::CollectAfkRewards: return OpenIdleChest();
    case QuestID::SpinWheel: return OpenOverCampaign(UIKey::SPIN_NORMAL);
    case QuestID::Login: return OpenOverCampaign(UIKey::LOGIN_30_DAY);
    case QuestID::ViewAdMerchant: return OpenMerchantAds();
    case QuestID::SummonHero: return OpenTavern();
    case QuestID::StartBountyQuest: return OpenTab(LobbyTab::Town) && OpenBuilding(TownBuildingID::BountyQuest);
    // An id without a place is logged but still counts as reached, so GoQuest is posted.
    default: DebugCustom::LogError("Not implements={0}", ToInt(id)); return true;
  }
}

}  // namespace qm
