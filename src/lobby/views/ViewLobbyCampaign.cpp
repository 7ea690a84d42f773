/*
 * Runs the lobby's campaign view: it shows the current stage and leads into its battle, the next
 * map, the ranking or a newer version. OnShow draws everything, and LoadProgress decides between
 * the battle button and the next map button from the saved stage and its passed flag. A tap on the
 * battle button may first jump to a typed stage, then fills in `DynamicValue` and calls
 * BeginBattle, which goes to the preparation screen or, in the first tutorial, straight to the
 * game scene. The save part behind Campaign() is the state that all these steps share.
 */
#include "lobby/views/ViewLobbyCampaign.h"

#include "battle/play/prepare/LPrepareBattle.h"
#include "common/tutorial_guide/HandNavigation.h"
#include "common/tutorial_guide/TutorialController.h"
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/MasterInfo.h"
#include "data/campaign/StaticCampaignData.h"
#include "data/campaign/UserCampaignData.h"
#include "data/heroes/HeroRoster.h"
#include "data/online/DBService.h"
#include "data/stats/TeamData.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "features/events/core/BaseButtonEvent.h"
#include "features/progression/idle/ChestAfk.h"
#include "features/progression/quests/BoxGuideQuest.h"
#include "features/shop/offers/BannerCampaignGift.h"
#include "foundation/DynamicValue.h"
#include "foundation/EventDispatcher.h"
#include "foundation/StaticValue.h"
#include "foundation/enums/GameMode.h"
#include "foundation/localize/Localize.h"
#include "foundation/ui/UIManager.h"
#include "platform/Desktop.h"
#include "platform/Preferences.h"

namespace qm {
namespace {

constexpr std::string_view kTypedStageKey = "test_campaign_id";

UserCampaignData& Campaign() { return SavePart<UserCampaignData>(); }

bool IsRankingOpen() {
  // An unlock stage of 0 or less keeps the ranking shut for all but admins.
  const int openFrom = CampaignUtils::STAGE_UNLOCK_CAMPAIGN_RANKING;
  return DBService::Instance().IsAdmin() ||
         (CampaignUtils::IsTownOpen() && openFrom > 0 && Campaign().stageId >= openFrom);
}

/// A stage number of 0, or one beyond the map's end, has no battle to offer.
bool IsStageOnItsMap(int stageId) {
  const CampaignMapData* map = StaticTable<StaticCampaignData>().GetMapDataByStageId(stageId);
  // The index counts from 0, so a map of 20 stages takes 0 to 19 and refuses 20.
  const int index = CampaignUtils::GetStageIndex(stageId);
  return map && index >= 0 && index < map->numberStages;
}

/// The very first battle has nobody to choose from.
void BeginBattleAlone(const UserHero& hero) {
  // The one hero stands at position 0. The same team is both saved and handed to the battle, so
  // the two agree.
  const SaveTeamData team{.heroes = {{0, hero.id}}};
  HeroRoster::SaveTeam(GameMode::Campaign, team);
  // The team has to be in place before the event is posted and the game scene loads.
  DynamicValue::teamA = std::make_shared<TeamData>(team, GameMode::Campaign);
  Campaign().Play();
  PostEvent(EventID::BeginBattle, GameMode::Campaign);
  UIManager::FadeToLoadScene(StaticValue::SCENE_GAME);
}

}  // namespace

REGISTER(ViewLobbyCampaign)

void ViewLobbyCampaign::BeginBattle() {
  // Set before the ways part, so both the lone battle and the preparation run in campaign mode.
  DynamicValue::gameMode = GameMode::Campaign;
  const UserHeroList& roster = HeroRoster::GetAcquiredHeroes();
  // Both conditions are needed: with two heroes there is a choice to make even in the tutorial,
  // and with none front() would have nothing to return.
  if (TutorialController::IsRunning(TutorialType::Lobby_1) && roster.size() == 1)
    return BeginBattleAlone(*roster.front());
  UIManager::OpenPrepareBattle(PrepareBattleMode::ADVENTURE);
}

void ViewLobbyCampaign::OnCreate() {
  btBattle->OnClick(this, &ViewLobbyCampaign::ClickBtBattle);
  btNewVersion->OnClick(this, &ViewLobbyCampaign::ClickBtNewVersion);
  btNextMap->OnClick(this, [] {
    // The map is advanced first, so the lobby scene that loads next is built for the new one.
    Campaign().NextMap();
    UIManager::FadeToLoadScene(StaticValue::SCENE_LOBBY);
  });
  btRanking->OnClick(this, [] {
    if (MasterInfo::CheckGameVersion()) UIManager::LoadUI(UIKey::CAMPAIGN_RANKING);
  });
  RegisterListener(EventID::ClosePopupIdleRewards, this, &ViewLobbyCampaign::ShowHandBattle);
  HandNavigation::Offer(HandNavigationType::BattleCampaign, btBattle);
}

void ViewLobbyCampaign::OnShow() {
  // CheckEvents gives up while the time or the config has not been fetched, so it is tried again
  // when the time arrives.
  ListenWhileShown(EventID::TimeFetched, this, [this] {
    chestAfk->Load();
    CheckEvents();
  });
  // The stage text is put together in code from a localized word, so a change of language has to
  // build it anew.
  ListenWhileShown(EventID::ChangeLanguage, this, &ViewLobbyCampaign::LoadProgress);
  LoadProgress();
  chestAfk->Load();
  CheckEvents();
  btNewVersion->SetActive(MasterInfo::GetAppStatus() != AppStatus::NORMAL && CampaignUtils::IsTownOpen());
  boxGuideQuest->CheckActive();
  bannerCampaignGift->CheckActive();
  // The field's visibility also steers ClickBtBattle: while it is hidden, the typed stage is
  // ignored.
  inputFieldCampaignStage->SetActive(GameConfig::Instance().buildMode == BuildMode::Developer);
  inputFieldCampaignStage->SetText(Service<Preferences>().GetString(kTypedStageKey, "1-1"));
}

void ViewLobbyCampaign::CheckEvents() {
  // While a newer version is announced, the events are left as they were.
  if (!MasterInfo::isFetchedTime() || !MasterInfo::isFetchedConfig() || MasterInfo::GetAppStatus() != AppStatus::NORMAL)
    return;
  int shown = 0;
  // Adding up, rather than stopping at the first hit, lets each button run its own check.
  for (BaseButtonEvent* button : eventButtons) shown += button->CheckAvailable() ? 1 : 0;
  // One event button stands still.
  scrollRectEvent->scrolls = shown > 1;
}

void ViewLobbyCampaign::LoadProgress() {
  // Validation comes before the id is read, so the text and buttons below show the validated
  // stage.
  Campaign().ValidateStage();
  const int stageId = Campaign().stageId;
  txStageBattle->SetText(Format("{0} {1}", Localize("Stage"), CampaignUtils::GetStageNameId(stageId)));
  txStageBattle->SetActive(CampaignUtils::IsTownOpen());
  btRanking->SetActive(IsRankingOpen());
  if (!IsStageOnItsMap(stageId)) return btBattle->Hide();
  // A last stage that is not yet won still offers its battle. Once it is won, the next map button
  // takes over, and on the last map neither button shows.
  const bool isMapDone = CampaignUtils::IsLastStageInMap(stageId) && Campaign().isPassedStage;
  btBattle->SetActive(!isMapDone);
  btNextMap->SetActive(isMapDone && !CampaignUtils::IsLastMap(stageId));
  ShowHandBattle();
}

void ViewLobbyCampaign::ShowHandBattle() {
  // Waiting for the end of the frame lets a tutorial that starts in this same frame count as
  // active, so that the hand does not point beside it.
  Delay(EndOfFrame(), [this] {
    const bool isOnFirstMap =
        Campaign().stageId > CampaignUtils::DEFAULT_CAMPAIGN_STAGE_ID && !CampaignUtils::IsTownOpen();
    handBattle->SetActive(isOnFirstMap && !TutorialController::isActivating());
  });
}

void ViewLobbyCampaign::ClickBtBattle() {
  HandNavigation::Next();
  // Without the field, the battle begins at once. With it, a text that names no stage stops the
  // battle, but the tutorial call below still runs.
  if (!inputFieldCampaignStage->IsActive() || JumpToTypedStage()) {
    DynamicValue::campaignMode = CampaignMode::Standard;
    // Read after the jump, so a typed stage is the one recorded.
    DynamicValue::lastPlayedCampaignStage = Campaign().stageId;
    BeginBattle();
  }
  // This comes after BeginBattle, which asks whether the Lobby_1 tutorial is running; advancing it
  // sooner could change that answer.
  TutorialController::Next();
}

bool ViewLobbyCampaign::JumpToTypedStage() {
  const int stageId = CampaignUtils::GetStageId(inputFieldCampaignStage->GetText());
  // The check comes before anything is written, so a wrong text leaves both the preference and the
  // campaign as they were.
  if (!StaticTable<StaticCampaignData>().GetStageData(stageId)) {
    UIManager::ShowToastMessage("There is no such stage.");
    return false;
  }
  Service<Preferences>().SetString(kTypedStageKey, inputFieldCampaignStage->GetText());
  Campaign().stageId = stageId;
  // A flag left over from the former stage would make LoadProgress treat a typed last stage as won
  // and hide its battle.
  Campaign().isPassedStage = false;
  Campaign().isDataChanged = true;
  return true;
}

void ViewLobbyCampaign::ClickBtNewVersion() {
  Service<Desktop>().OpenUrl(GameConfig::Instance().GetLinkGame());
  // The link opens for everyone, but the save request needs a signed-in player.
  if (!DBService::Instance().isAuthenticated()) return;
  UIManager::ShowWaiting(true);
  // The callback lifts the waiting cover whether the request succeeds or fails, and it uses
  // nothing of this view, which may be gone by then.
  GameData::RequestSaveData({Owner::Forever(), [](bool) { UIManager::ShowWaiting(false); }});
}

}  // namespace qm
