/*
 * Shows one gear in a popup and leads on to enhancing, changing, removing or selling it. The two
 * UIManager::ShowInfoGear functions at the end open it, one for a player's gear and one for battle
 * data alone. The buttons work on uGear, which only the first form sets. Enhance, change and
 * remove close the popup before they act, and the forge and the change screen are then opened with
 * ids taken from the gear.
 */
#include "heroes/management/gear/LGearInfo.h"

#include "common/cells/CellGear.h"
#include "common/tutorial_guide/HandNavigation.h"
#include "data/gears/StaticGearData.h"
#include "data/gears/UserGear.h"
#include "data/stats/BattleGearData.h"
#include "data/units/RarityData.h"
#include "engine/ui/Button.h"
#include "foundation/AudioManager.h"
#include "foundation/EventDispatcher.h"
#include "foundation/enums/HandNavigationType.h"
#include "foundation/localize/Localize.h"
#include "foundation/ui/UIKey.h"
#include "foundation/ui/UIManager.h"
#include "heroes/management/gear/GearDetails.h"
#include "heroes/management/gear/LGearChange.h"
#include "heroes/management/gear/LGearEnhance.h"
#include "heroes/management/gear/LGearSell.h"
#include "heroes/management/info/LHeroInfo.h"

namespace qm {

REGISTER(LGearInfo)

namespace {

constexpr float kHandWaitSeconds = 0.25f;

}  // namespace

void LGearInfo::OnCreate() {
  btRemove->OnClick(this, &LGearInfo::ClickBtRemove);
  btEnhance->OnClick(this, &LGearInfo::ClickBtEnhance);
  btChange->OnClick(this, &LGearInfo::ClickBtChange);
  btSell->OnClick(this, &LGearInfo::ClickBtSell);
  btLock->OnClick(this, [this] {
    uGear->SetLock(!uGear->isLocked);
    CheckLock();
  });
  // A held CellGearEnhance opens this popup as a preview and posts this event on release.
  RegisterListener(EventID::HideMiniPopupGearInfo, this, &LGearInfo::ListenOnClose);
  RegisterListener(EventID::HandNavigation, this, &LGearInfo::OnNextHandNavigation);
}

void LGearInfo::OnNextHandNavigation() {
  // Reacts to a single step of the guide, and only while the button is visible, as CheckEnhance
  // hides it for a gear at its maximum level.
  if (HandNavigation::currentType != HandNavigationType::GearClickButtonEnhance || !btEnhance->IsActive()) return;
  // The popup is still springing open: taps wait, and the hand comes once the button has come to rest.
  UIManager::ActiveShield(true, kHandWaitSeconds);
  Delay(RealSeconds(kHandWaitSeconds), [this] { HandNavigation::Active(btEnhance); });
}

// GearDetails::Load needs the gear's static data, so without it the popup closes instead.
void LGearInfo::Open(const BattleGearData& detail) { detail.gearData() ? details->Load(detail) : Close(); }

void LGearInfo::Open(std::shared_ptr<UserGear> gear, bool linkToHeroInfo) {
  uGear = std::move(gear);
  Open(BattleGearData(*uGear));
  // Without the link the wearer is not set on the cell here, so no tap there leads to ShowWearer.
  if (linkToHeroInfo) details->cellGear->SetEquippedHero(uGear->equippedHeroId, {this, &LGearInfo::ShowWearer});
}

// The gear is still read after Close, so closing must leave uGear in place. The same holds for the
// button handlers below.
void LGearInfo::ShowWearer() {
  Close();
  PostEvent(EventID::ShowHeroFromGearInfo);
  UIManager::LoadUI<LHeroInfo>(UIKey::HERO_INFO)->OpenUserHero(uGear->equippedHeroId);
}

void LGearInfo::CheckEnhance() { btEnhance->SetActive(!uGear->IsMaxLevel()); }

// Both buttons show only if the gear's wearer is the hero being looked at; for a gear worn by
// another hero they are hidden.
void LGearInfo::CheckEquip(int64_t selectingHeroId) {
  btRemove->SetActive(uGear->equippedHeroId == selectingHeroId);
  btChange->SetActive(uGear->equippedHeroId == selectingHeroId);
}

void LGearInfo::CheckLock() {
  btLock->Show();
  icLockOn->SetActive(uGear->isLocked);
  icLockOff->SetActive(!uGear->isLocked);
}

void LGearInfo::ClickBtRemove() {
  Close();
  // Done before the event, so listeners already see the gear without a wearer.
  uGear->Unequip();
  PostEvent(EventID::UnequipGear);
  AudioManager::PlaySfx(AudioTag::SFX_UNEQUIP);
}

void LGearInfo::ClickBtEnhance() {
  HandNavigation::NextIf(HandNavigationType::GearClickButtonEnhance);
  Close();
  UIManager::LoadUI<LGearEnhance>(UIKey::GEAR_ENHANCE)->Open(uGear->id);
}

void LGearInfo::ClickBtChange() {
  Close();
  // The hero to change for is the gear's wearer, which is why CheckEquip ties this button to that
  // hero.
  UIManager::LoadUI<LGearChange>(UIKey::GEAR_CHANGE)->Open(uGear->equippedHeroId, uGear->gearData()->slot);
}

void LGearInfo::ClickBtSell() {
  // Runs only after a yes. Until then the popup stays open behind the question.
  const auto sell = [this] {
    Close();
    LGearSell::Sell({uGear});
  };
  // The sentence is localized before the price goes in, since the finished text with its number
  // would match no entry; the notice is therefore told not to localize it.
  UIManager::ShowNotice({.content = Format(Localize("Sell this gear for <color=yellow>{0} gold</color>?"),
                                           uGear->gearData()->rarityData()->sellPrice),
                         .isLocalizeContent = false,
                         .popupType = PopupNoticeType::YesNo,
                         .yesCallback = {this, sell}});
}

Ref<LGearInfo> UIManager::ShowInfoGear(std::shared_ptr<UserGear> uGear, bool showSellButton, bool linkToHeroInfo) {
  const Ref<LGearInfo> popup = LoadUI<LGearInfo>(UIKey::GEAR_INFO);
  // Set either way at each opening, so that the state from an earlier one cannot linger if the
  // popup is reused.
  popup->btSell->SetActive(showSellButton);
  popup->Open(std::move(uGear), linkToHeroInfo);
  return popup;
}

Ref<LGearInfo> UIManager::ShowInfoGear(const BattleGearData& gearDetail, bool isOverlay) {
  const Ref<LGearInfo> popup = LoadUI<LGearInfo>(UIKey::GEAR_INFO, {.isOverlay = isOverlay});
  // This form brings no UserGear, so there is nothing that could be sold.
  popup->btSell->Hide();
  popup->Open(gearDetail);
  return popup;
}

}  // namespace qm
