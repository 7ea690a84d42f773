// The manager's short cuts to the screens of other features.

#include "battle/play/prepare/LPrepareBattle.h"
#include "common/popups/LConfirmPurchase.h"
#include "data/GameData.h"
#include "data/MasterInfo.h"
#include "data/campaign/CampaignUtils.h"
#include "data/gears/UserGear.h"
#include "data/items/ItemData.h"
#include "data/items/ItemUtils.h"
#include "data/shop/PurchaseRecord.h"
#include "data/shop/offers/SubscriptionPackData.h"
#include "data/stats/BattleGearData.h"
#include "engine/ui/Button.h"
#include "features/shop/stores/LStore.h"
#include "features/shop/summon/LSummon.h"
#include "foundation/AudioManager.h"
#include "foundation/DynamicValue.h"
#include "foundation/localize/Localize.h"
#include "foundation/ui/UIManager.h"
#include "heroes/management/gallery/LRevealHero.h"
#include "heroes/management/gear/LGearInfo.h"
#include "lobby/bag/LRewardChoiceQuantity.h"

namespace qm {
namespace {

// Stage 200 still gets no offers; 201 is the first that does.
constexpr int kFirstStageWithOffers = 201;
constexpr float kSecondsBetweenOffers = 120;

struct Recommendation {
  std::string_view key;
  // A reference to the lasting flag in `DynamicValue`, so that setting it through this short-lived
  // list is remembered by later calls.
  bool& wasShown;
  bool isDue;
};

bool IsAnySubscriptionReady() {
  for (const SubscriptionPackID id : EnumValues<SubscriptionPackID>()) {
    if (PurchaseRecord::IsSubscriptionReadyClaim(id)) return true;
  }
  return false;
}

/// The most urgent first.
std::vector<Recommendation> Recommendations() {
  // Until the time is fetched, the offers that depend on it are not due, and their purchase checks
  // are not even made. The campaign bundle does not need it.
  const bool hasTime = MasterInfo::isFetchedTime();
  return {
      {UIKey::PACKAGE_COMPLETE_CAMPAIGN, DynamicValue::isRecommendBundleCampaign,
       PurchaseRecord::IsAnyCampaignBundleActivating()},
      {UIKey::PACKAGE_WELCOME, DynamicValue::isRecommendWelcomePack,
       hasTime && PurchaseRecord::GetPurchasedTimes(OfferPackageID::WELCOME) == 0},
      {UIKey::PACKAGE_SUBSCRIPTION, DynamicValue::isRecommendSubscription, hasTime && IsAnySubscriptionReady()},
      {UIKey::PIGGY_BANK, DynamicValue::isRecommendPiggyBank, hasTime && PurchaseRecord::IsPiggyBankRecommended()},
  };
}

// Puts the price line above the question, with a blank line between. If the crystal has no item
// data, the question stands alone and names no price.
std::string CrystalQuestion(int price) {
  const std::string question = Localize("Do you want to proceed?");
  const ItemData* crystal = StaticTable<StaticItemData>().GetData(ItemType::CRYSTAL);
  if (!crystal) return question;
  const std::string cost = Format("<color=purple>{0} {1}</color>", price, crystal->GetName());
  return Localize("To complete with this purchase, it will require {0}.", cost) + "\n\n" + question;
}

// The balance is checked when the player agrees, not when the question appears, as it may change
// in between. A price equal to the balance passes: 100 of 100 is paid, while 99 of 100 leads to
// the toast and the crystal shop. `onPaid` runs only after the crystals are taken.
void PayCrystals(int price, std::string_view source, std::string_view sourceId, const Callback<>& onPaid) {
  if (ItemUtils::GetQuantityHave(ItemType::CRYSTAL) < price) {
    UIManager::ShowToastMessageError(MessageErrorType::INSUFFICIENT_RESOURCES);
    UIManager::LoadUI(UIKey::SHOP_CRYSTAL);
    return;
  }
  ItemUtils::Consume(ItemType::CRYSTAL, price, source, sourceId);
  AudioManager::PlaySfx(SoundType::Purchase);
  onPaid();
}

}  // namespace

void UIManager::ShowCardChoice(ItemType itemType, int maxUse, bool isPreview) {
  LoadUI<LRewardChoiceQuantity>(UIKey::ITEM_CHOICE)->Open(itemType, maxUse, isPreview);
}

Ref<LGearInfo> UIManager::ShowInfoGear(std::shared_ptr<UserGear> uGear, bool showSellButton, bool linkToHeroInfo) {
  const Ref<LGearInfo> popup = LoadUI<LGearInfo>(UIKey::GEAR_INFO);
  // The popup may still be open from the other overload, and `LoadUI` then gives the same
  // instance, so each overload sets the button itself.
  popup->btSell->SetActive(showSellButton);
  popup->Open(std::move(uGear), linkToHeroInfo);
  return popup;
}

Ref<LGearInfo> UIManager::ShowInfoGear(const BattleGearData& gearDetail, bool isOverlay) {
  const Ref<LGearInfo> popup = LoadUI<LGearInfo>(UIKey::GEAR_INFO, {.isOverlay = isOverlay});
  popup->btSell->Hide();
  popup->Open(gearDetail);
  return popup;
}

void UIManager::OpenPrepareBattle(PrepareBattleMode uiType, bool isOverlay) {
  // Set before `LoadUI`, which shows the screen before it returns.
  LPrepareBattle::uiType = uiType;
  LoadUI(UIKey::PREPARE_BATTLE, {.isOverlay = isOverlay});
}

void UIManager::ConfirmPurchaseByCrystal(std::vector<RewardData> rewards, int priceCrystal, std::string source,
                                         std::string sourceId, Callback<> callback) {
  // With rewards, the purchase screen takes over the price, the source and the callback. Without
  // them, a yes-or-no notice asks and `PayCrystals` does the rest.
  if (!rewards.empty()) {
    return LoadUI<LConfirmPurchase>(UIKey::CONFIRM_PURCHASE)
        ->ConfirmByCrystal(std::move(rewards), priceCrystal, std::move(source), std::move(sourceId),
                           std::move(callback));
  }
  // A caller that has gone could not hand out the goods, so nothing is paid for it.
  const Owner owner = callback ? callback.GetOwner() : Owner::Forever();
  // The content is already localized, hence the flag. The answer comes after this function has
  // returned, so the lambda holds copies of the price, the source and the callback.
  ShowNotice({.content = CrystalQuestion(priceCrystal),
              .isLocalizeContent = false,
              .popupType = PopupNoticeType::YesNo,
              .yesCallback = {owner, [=] { PayCrystals(priceCrystal, source, sourceId, callback); }}});
}

void UIManager::RevealNewHeroes(float delay) {
  // Asked twice: before the delay, to avoid a needless shield, and again when the turn comes,
  // since the heroes may have been presented while it waited.
  static constexpr auto isDue = [] { return !DynamicValue::revealHeroes->empty() && !IsOpen(UIKey::REVEAL_HERO); };
  if (LSummon::isOpening || !isDue()) return;
  Instance().DelayShielded(delay, [] {
    ShowInTurn([] {
      if (isDue()) LoadUI<LRevealHero>(UIKey::REVEAL_HERO)->Open(DynamicValue::revealHeroes->front());
    });
  });
}

void UIManager::OpenStore(StoreType storeType) {
  if (!MasterInfo::CheckTime()) return;
  // The tab must be chosen before `LoadUI` shows the store.
  LStore::curStore = storeType;
  LoadUI(UIKey::STORE);
}

void UIManager::ShowRecommendPopups() {
  if (CampaignUtils::GetCurrentStageId() < kFirstStageWithOffers) return;
  // At 119 s since the last offer nothing opens; at 120 s one may.
  if (Time::RealNow() - DynamicValue::lastTimeShowRecommendPopups < kSecondsBetweenOffers) return;

  // Takes the first offer that is due and not yet shown, then returns. If the campaign bundle was
  // shown earlier, the next call can reach the welcome pack.
  for (const Recommendation& offer : Recommendations()) {
    if (offer.wasShown || !offer.isDue) continue;
    // The flag and the time are set before the delay, so that a second call within that half
    // second opens nothing more.
    offer.wasShown = true;
    DynamicValue::lastTimeShowRecommendPopups = static_cast<float>(Time::RealNow());
    // Only the key is captured, because the list that holds the offer is gone when the delay ends.
    return Instance().DelayShielded(0.5f, [key = offer.key] {
      LoadUI(key);
      if (key != UIKey::PACKAGE_COMPLETE_CAMPAIGN) AudioManager::PlaySfx(SoundType::Notify);
    });
  }
}

}  // namespace qm
