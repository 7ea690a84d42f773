/*
 * Shows the player's name, avatar, level progress, VIP state and power at the top of the lobby,
 * with shortcuts to the screens behind them. Reload redraws all but the power and runs both on
 * show and after each event registered in OnCreate. The shortcuts to the preferences and the shop
 * check that the town is open before they do anything else.
 */
#include "lobby/widgets/Header.h"

#include "common/widgets/Avatar.h"
#include "data/GameData.h"
#include "data/UserData.h"
#include "data/campaign/CampaignUtils.h"
#include "data/heroes/HeroRoster.h"
#include "data/profile/PlayerProfile.h"
#include "data/stats/BattleHeroData.h"
#include "data/vip/VipUtils.h"
#include "engine/text/RichText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/shop/merchant/ViewLobbyMerchant.h"
#include "foundation/AudioManager.h"
#include "foundation/EventDispatcher.h"
#include "foundation/Extensions.h"
#include "foundation/ui/UIManager.h"
#include "lobby/LobbyManager.h"

namespace qm {

using CampaignUtils::IsTownOpen;

REGISTER(Header)

void Header::OnCreate() {
  for (const EventID change :
       {EventID::AdjustItems, EventID::ChangeAvatar, EventID::ClaimVipFreeRewards, EventID::ChangeName}) {
    RegisterListener(change, this, &Header::Reload);
  }
  avatar->Init({this, &Header::ClickAvatar});
  vip->Init({this, [] { UIManager::LoadUI(UIKey::VIP); }});
  btChangeName->OnClick(this, [] { UIManager::LoadUI(UIKey::CHANGE_NAME); });
  btBuyCrystal->OnClick(this, [this] { ClickBuy(MerchantTab::Featured, "more_crystal", 10); });
  btBuyGems->OnClick(this, [this] { ClickBuy(MerchantTab::Gems, "more_gem", 9); });
  // Decided once, at creation. The crystal button is left visible, and ClickBuy answers for it
  // while the town is shut.
  btBuyGems->SetActive(IsTownOpen());
}

void Header::OnShow() {
  // The power is summed only here, when the lobby is entered, and not after each change of a hero.
  LoadPower();
  Reload();
}

void Header::Reload() {
  // A name may hold characters that the text would read as markup, so it is escaped to appear as
  // written.
  txName->SetText(EscapeRichText(PlayerProfile::GetUserName()));
  avatar->SetInfoLocalPlayer(true);
  imgExp->fillAmount = PlayerProfile::GetAccountLevelProgress();
  objNotifyVipRewards->SetActive(VipUtils::IsNotifyVipRewards());
  // The rename button stands in the badge's place.
  btChangeName->SetActive(PlayerProfile::IsStillUnnamed());
  // Uses the same test as the line above, so exactly one of the rename button and the badge is in
  // place.
  PlayerProfile::IsStillUnnamed() ? vip->Hide() : vip->LoadCurrentVip(true);
}

void Header::LoadPower() {
  const UserHeroList best = HeroRoster::GetTopLevelHeroes();
  // The sum stays a float and is rounded once at the end: two heroes of 100.4 give 201, where
  // rounding each first would give 200.
  const float power = SumOf(best, [](const auto& hero) {
    return BattleHeroData(*hero).GetStats(GameData::userData->GetTeamModifiers()).GetCombatPower();
  });
  txPower->SetText(Extensions::ToStringN(RoundToInt(power)));
}

void Header::ClickAvatar() {
  // Before the town opens, a tap on the avatar is ignored without a message, unlike one on a buy
  // button.
  if (!IsTownOpen()) return;
  AudioManager::PlaySfxClick();
  UIManager::LoadUI(UIKey::PREFERENCES);
  LobbyManager::LogButtonClick("profile", 11);
}

void Header::ClickBuy(MerchantTab tab, std::string_view logName, int logId) {
  // A refused tap ends here, so it plays no sound and is not logged as a click.
  if (!IsTownOpen()) return UIManager::ShowToastMessageUnlock(CampaignUtils::STAGE_UNLOCK_TOWN);
  AudioManager::PlaySfxClick();
  ViewLobbyMerchant::Open(tab);
  LobbyManager::LogButtonClick(logName, logId);
}

}  // namespace qm
