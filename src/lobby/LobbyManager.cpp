/*
 * Drives the lobby scene. OnCreate hooks up events and prepares the tabs and button groups, and
 * OnShow puts CheckNavigation off to the end of the frame. That goes where the static navigation
 * value points, starts a due tutorial or recommends a popup, shows the current view and clears the
 * value. Later, tab taps and events change views through OpenMenu, which sets curViewIndex and
 * lets ShowCurrentView bring the views, footer, side buttons, battle mode and dots into line with
 * it.
 */
#include "lobby/LobbyManager.h"
#include "lobby/QuestNavigation.h"

#include <utility>

#include "battle/play/BaseMode.h"
#include "battle/play/GameController.h"
#include "common/tutorial_guide/HandNavigation.h"
#include "common/tutorial_guide/TutorialController.h"
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/MasterInfo.h"
#include "data/UserData.h"
#include "data/campaign/UserCampaignData.h"
#include "data/items/ItemUtils.h"
#include "data/profile/PlayerProfile.h"
#include "data/vip/VipUtils.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "features/progression/vip/LVipLevelUp.h"
#include "features/shop/ads/MediationAds.h"
#include "features/shop/purchases/InAppPurchaseController.h"
#include "foundation/AudioManager.h"
#include "foundation/DynamicValue.h"
#include "foundation/EventDispatcher.h"
#include "foundation/FirebaseAnalyticsHelper.h"
#include "foundation/RewardedAdRequest.h"
#include "foundation/enums/GameMode.h"
#include "foundation/ui/UIManager.h"
#include "heroes/management/ViewLobbyHero.h"
#include "lobby/LobbyButtonGroup.h"
#include "lobby/LobbyFooterTab.h"
#include "lobby/views/ViewLobbyCampaign.h"
#include "lobby/views/ViewLobbyChallenge.h"

namespace qm {

namespace {

using CampaignUtils::IsTownOpen;

constexpr int kFrameRate = 30;
constexpr float kPopupDelay = 0.5f;
constexpr int kIdleTutorialSeconds = 60;

UserCampaignData& Campaign() { return SavePart<UserCampaignData>(); }

bool HasIdleRewardsToTeach() {
  // The fetched time is tested before the idle time is asked for, so the latter is not read
  // without it. At 59 seconds the answer is no, at 60 yes.
  return Campaign().canReceiveAfkRewards && MasterInfo::isFetchedTime() &&
         Campaign().GetAfkTimeInSeconds() >= kIdleTutorialSeconds;
}

/// The tutorials whose moment this is, the most urgent first.
std::vector<TutorialType> DueTutorials() {
  using namespace CampaignUtils;
  const int stage = Campaign().stageId;
  const bool isPassed = Campaign().isPassedStage;
  const int64_t scrolls = ItemUtils::GetQuantityHave(ItemType::SCROLL_SUMMON_NORMAL);
  // Several rows can hold at once, so their order is the priority: BeginDueTutorial tries them
  // from the top. The UnlockChallenges row covers a span of stages, both ends included, whereas
  // most others wait for one exact stage.
  const std::pair<TutorialType, bool> moments[] = {
      {TutorialType::Lobby_1, stage == DEFAULT_CAMPAIGN_STAGE_ID},
      {TutorialType::SecondHero, stage == TUTORIAL_STAGE_SECOND_HERO},
      {TutorialType::WinNavigationUpgradeHeroes, stage == TUTORIAL_STAGE_UPGRADE_HEROES},
      {TutorialType::IdleRewards, HasJustWonFirstMap() && HasIdleRewardsToTeach()},
      {TutorialType::Summon, stage == STAGE_UNLOCK_TOWN && scrolls >= 1},
      {TutorialType::UnlockChallenges, stage >= STAGE_UNLOCK_RAID && stage <= GetStageUnlockMode(GameMode::WorldBoss)},
      {TutorialType::SummonX10AndUnlockMaze, stage == GetStageUnlockMode(GameMode::Maze) && scrolls >= 10},
      {TutorialType::UseSoulstone, stage == TUTORIAL_STAGE_SOULSTONE && isPassed},
  };
  return Mapped(Filtered(moments, [](const auto& moment) { return moment.second; }),
                [](const auto& moment) { return moment.first; });
}

/// These run while the next-map button is up, whose hand would point the other way.
bool HidesNextMapHand(TutorialType type) {
  return type == TutorialType::IdleRewards || type == TutorialType::UseSoulstone;
}

// Raid is left out on purpose of the mapping, since Navigate opens it with a call of its own. An
// empty result means that the challenge tab is opened without a mode.
std::optional<GameMode> ChallengeOf(LobbyNavigation navigation) {
  switch (navigation) {
    case LobbyNavigation::Arena: return GameMode::Arena;
    case LobbyNavigation::Maze: return GameMode::Maze;
    case LobbyNavigation::Conquest: return GameMode::Conquest;
    case LobbyNavigation::FactionBoss: return GameMode::FactionBoss;
    case LobbyNavigation::WorldBoss: return GameMode::WorldBoss;
    default: return std::nullopt;
  }
}

// Called only for a real change of tab, as OnClickFooterButton returns earlier on a locked or
// already open one. Taps on Challenge are not logged.
void LogTabClick(LobbyTab tab) {
  switch (tab) {
    case LobbyTab::Campaign: return LobbyManager::LogButtonClick("campaign", 0);
    case LobbyTab::Hero: return LobbyManager::LogButtonClick("hero", 1);
    case LobbyTab::Merchant: return LobbyManager::LogButtonClick("merchant", 2);
    case LobbyTab::Town: return LobbyManager::LogButtonClick("town", 3);
    case LobbyTab::Challenge: return;
  }
}

}  // namespace

REGISTER(LobbyManager)
REGISTER(LobbyView)

void LobbyManager::LogButtonClick(std::string_view name, int id) {
  FirebaseAnalyticsHelper::LogEvent("button_click", {{"category", "main_menu"}, {"name", name}, {"id", id}});
}

void LobbyManager::OnCreate() {
  InAppPurchaseController::Instance();  // Delivers what an earlier run left pending.
  RegisterListener(EventID::CompleteTutorial, this, &LobbyManager::OnCompleteTutorial);
  RegisterListener(EventID::OpenLobbyTab, this, &LobbyManager::OpenMenu);
  RegisterListener(EventID::LeaveLobbyView, this, [this] { OpenCampaign(false); });
  RegisterListener(EventID::GoToPlaceOfQuest, this, [](QuestID id) {
    // GoQuest is posted only when the place was reached; after a refusal, such as a stage not yet
    // unlocked, nothing is posted.
    if (GoToPlaceOf(id)) PostEvent(EventID::GoQuest);
  });
  RegisterListener(EventID::AdjustItems, this, &LobbyManager::CheckVipLevelUp);
  RegisterListener(EventID::WatchRewardedAd, this, [](const RewardedAdRequest& request) {
    MediationAds::WatchForReward(request.placement, request.sourceId, request.onFinished);
  });
  Time::SetScale(1);
  Time::SetTargetFrameRate(kFrameRate);
  for (const LobbyTab tab : EnumValues<LobbyTab>())
    footerButtons[ToInt(tab)]->Init(tab, {this, &LobbyManager::OnClickFooterButton});
  for (LobbyButtonGroup* group : groupButtons) group->Initialize();
  GameData::userData->TrackUserProperties();
  // The settings, which the lobby's screens open, open the language screen, whose names are its texts apart.
  UIManager::ExpectTextsApart(UIKey::LANGUAGE);
}

void LobbyManager::OnShow() {
  DynamicValue::staminaConsume = 0;
  Delay(EndOfFrame(), [this] { CheckNavigation(); });
}

void LobbyManager::OnFrame() {
  // While a tutorial is active the back key is ignored, so the player cannot leave the screen it
  // is pointing at.
  if (Input::WasReleased(Key::Back) && !TutorialController::isActivating()) Back();
}

void LobbyManager::CheckNavigation() {
  Navigate();
  UIManager::RevealNewHeroes(kPopupDelay);
  CheckTutorials();
  ShowCurrentView();
  // Cleared only now because CheckTutorials reads it: a lobby entered with a destination starts no
  // tutorial or popup. Clearing it keeps the next entry from going there again.
  navigation = LobbyNavigation::None;
  ExpectOtherViewsOnce();
}

// The other views' screens are a tap on a tab further away than the shown view's, so they come after them; their
// buttons name them only once shown.
void LobbyManager::ExpectOtherViewsOnce() {
  // The exchange returns the old flag and sets it, so the rest runs on the first call alone,
  // however often the lobby is shown.
  if (std::exchange(areOtherViewsExpected, true)) return;
  for (LobbyView* view : views) {
    if (view->IsActive()) continue;
    Button::ExpectOpenedUnder(view->GetNode());
    if (const Node* page = view->FirstPage()) Button::ExpectOpenedUnder(*page);
  }
  if (!outsideButtons->IsActive()) Button::ExpectOpenedUnder(*outsideButtons);
}

void LobbyManager::Navigate() {
  // The cast in GetView happens even when there is nowhere to go, so the Challenge slot must hold
  // a ViewLobbyChallenge, or std::bad_cast is thrown.
  auto& challenges = GetView<ViewLobbyChallenge>(LobbyTab::Challenge);
  switch (navigation) {
    case LobbyNavigation::None: return;
    case LobbyNavigation::CampaignNext:
    case LobbyNavigation::CampaignReplay: return OpenCampaign(true);
    case LobbyNavigation::Heroes:
    case LobbyNavigation::Gallery:
      // Set before OpenMenu, so that the page is already chosen when the hero view is shown.
      ViewLobbyHero::curViewIndex =
          navigation == LobbyNavigation::Heroes ? ViewLobbyHero::kInventory : ViewLobbyHero::kGallery;
      OpenMenu(LobbyTab::Hero);
      if (navigation == LobbyNavigation::Gallery) UIManager::LoadUI(UIKey::GALLERY_HERO);
      return;
    case LobbyNavigation::Evolution:
    case LobbyNavigation::Tavern:
      OpenMenu(LobbyTab::Town);
      UIManager::LoadUI(navigation == LobbyNavigation::Tavern ? UIKey::TAVERN : UIKey::HERO_EVOLUTION);
      return;
    default:
      // Takes Raid, the modes known to ChallengeOf and any value not listed above; the last kind
      // ends on the tab itself.
      OpenMenu(LobbyTab::Challenge);
      if (navigation == LobbyNavigation::Raid) challenges.OpenRaid();
      if (const std::optional<GameMode> mode = ChallengeOf(navigation)) challenges.OpenMode(*mode);
  }
}

// Checks no unlock stage and does not skip the tab that is already open. Callers that need either
// test it first, as OnClickFooterButton does.
void LobbyManager::OpenMenu(LobbyTab type) {
  curViewIndex = type;
  ShowCurrentView();
}

void LobbyManager::OpenCampaign(bool isOpenPrepareBattle) {
  OpenMenu(LobbyTab::Campaign);
  if (!isOpenPrepareBattle) return;
  // In these cases the battle is prepared for the stage the player has reached; otherwise
  // lastPlayedCampaignStage keeps its value.
  if (CampaignUtils::IsCompletedAllMaps() || DynamicValue::campaignMode == CampaignMode::Standard) {
    DynamicValue::lastPlayedCampaignStage = Campaign().stageId;
  }
  ViewLobbyCampaign::BeginBattle();
}

void LobbyManager::ShowCurrentView() {
  // All views are hidden before one is shown, so the current view is also hidden and shown again
  // when nothing changed.
  for (LobbyView* view : views) view->Hide();
  GetView(curViewIndex).Show();
  for (LobbyFooterTab* tab : footerButtons) tab->Highlight(tab->index == curViewIndex);
  const bool isCampaign = curViewIndex == LobbyTab::Campaign;
  outsideButtons->SetActive((isCampaign || curViewIndex == LobbyTab::Town) && IsTownOpen());
  // The battle mode runs only behind the campaign tab and is paused under the others.
  isCampaign ? CurrentMode().Resume() : CurrentMode().Pause();
  // Comes last because CheckNotifications tests whether outsideButtons is active, which was
  // decided just above.
  CheckNotifications();
}

void LobbyManager::OnClickFooterButton(LobbyTab tab) {
  TutorialController::Next();
  const int stageUnlock = footerButtons[ToInt(tab)]->stageUnlock();
  // The stage is enforced in production builds only; in the others a tab with a lock can still be
  // opened.
  if (GameConfig::Instance().buildMode == BuildMode::Production && Campaign().stageId < stageUnlock) {
    return UIManager::ShowToastMessageUnlock(stageUnlock);
  }
  if (tab == curViewIndex) return;
  LogTabClick(tab);
  OpenMenu(tab);
}

void LobbyManager::Back() {
  // The key goes to the innermost thing that can take it: an open screen, then the current view,
  // and only then the question whether to quit.
  if (UIManager::CanBack()) return UIManager::Back();
  if (GetView(curViewIndex).IsBackable()) return GetView(curViewIndex).Back();
  UIManager::ShowNotice({.content = "Do you want to exit game?",
                         .popupType = PopupNoticeType::YesNo,
                         .yesCallback = {this, World::Quit}});
}

void LobbyManager::CheckNotifications() {
  for (LobbyFooterTab* tab : footerButtons) tab->CheckNotify();
  // Hidden groups are skipped; ShowCurrentView calls this again when they come back.
  if (outsideButtons->IsActive()) {
    for (LobbyButtonGroup* group : groupButtons) group->CheckNotify();
  }
  GetView(curViewIndex).CheckNotify();
}

void LobbyManager::CheckTutorials() {
  if (navigation == LobbyNavigation::None && !BeginDueTutorial()) CheckRecommendPopups();
}

bool LobbyManager::BeginDueTutorial() {
  for (const TutorialType type : DueTutorials()) {
    // A tutorial that is due may still refuse to begin, and then the next one in the list gets its
    // chance.
    if (!TutorialController::Begin(type)) continue;
    if (HidesNextMapHand(type)) GetView<ViewLobbyCampaign>(LobbyTab::Campaign).handNextMap->Hide();
    return true;
  }
  return false;
}

void LobbyManager::OnCompleteTutorial(TutorialType type) {
  // Undoes the Hide of BeginDueTutorial, so both must go by the same HidesNextMapHand.
  if (HidesNextMapHand(type)) GetView<ViewLobbyCampaign>(LobbyTab::Campaign).handNextMap->Show();
  // UnlockWorldBoss is not in the list of DueTutorials. A player who finishes UnlockChallenges
  // with the world boss stage already reached gets the two in a row.
  if (type == TutorialType::UnlockChallenges &&
      Campaign().stageId >= CampaignUtils::GetStageUnlockMode(GameMode::WorldBoss)) {
    TutorialController::Begin(TutorialType::UnlockWorldBoss);
  }
}

void LobbyManager::CheckRecommendPopups() {
  if (TutorialController::isActivating() || !IsTownOpen()) return;
  if (MasterInfo::isFetchedTime()) {
    // The exchange marks the popup as recommended while reading the old mark, so it is not offered
    // twice. The 7-day popup returns at once, which leaves the login popup to a later call.
    if (!std::exchange(DynamicValue::isRecommend7Day.Get(), true) && PlayerProfile::IsAny7DayReady())
      return Recommend(UIKey::LOGIN_7_DAY);
    if (!PlayerProfile::IsClaimedLoginReward() && !std::exchange(DynamicValue::isRecommendLogin.Get(), true))
      return Recommend(UIKey::LOGIN_30_DAY);
  }
  UIManager::ShowRecommendPopups();
}

void LobbyManager::Recommend(std::string_view key) {
  // The shield covers the wait and is lifted just before the screen loads. The key is captured as
  // a view, so its text must outlive the delay.
  UIManager::ActiveShield(true);
  Delay(kPopupDelay, [key] {
    UIManager::ActiveShield(false);
    UIManager::LoadUI(key);
    AudioManager::PlaySfx(SoundType::Notify);
  });
}

void LobbyManager::CheckVipLevelUp() {
  // Several item changes within the delay lead to one check, since a wait that is already running
  // will see the latest level.
  if (pendingVipLevelUp.IsRunning()) return;
  static constexpr auto hasRisen = [] {
    return GameConfig::Instance().enableVip && DynamicValue::lastVipLevel < VipUtils::GetCurrentVipLevel();
  };
  // Without a new level the heroes are revealed right away; with one, they wait until the level-up
  // screen calls back.
  if (!hasRisen()) return UIManager::RevealNewHeroes(kPopupDelay);
  UIManager::ActiveShield(true, kPopupDelay);
  pendingVipLevelUp = Delay(kPopupDelay, [] {
    UIManager::ShowInTurn([] {
      // Another change of the items may have shown the new level while this one waited.
      if (!hasRisen()) return;
      UIManager::LoadUI<LVipLevelUp>(UIKey::VIP_LEVEL_UP)->Open({Owner::Forever(), [] {
                                                                   UIManager::RevealNewHeroes(kPopupDelay);
                                                                 }});
    });
  });
}

}  // namespace qm
