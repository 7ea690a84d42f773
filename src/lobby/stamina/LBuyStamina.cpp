/*
 * Shows three ways to refill stamina and passes each purchase on to `StaminaOffers`, which keeps
 * the rules and changes the save. Each offer has its own check method that reads the current
 * counts and sets texts and buttons, so it can be run again alone after a purchase. Ads and gems
 * are limited by the day and are therefore also checked again at midnight, while packs are limited
 * only by the number owned.
 */
#include "common/cells/CellReward.h"
#include "common/widgets/QuantityPicker.h"
#include "data/GameData.h"
#include "data/items/ItemUtils.h"
#include "data/items/RewardData.h"
#include "data/profile/UserAdData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/shop/ads/MediationAds.h"
#include "foundation/EventDispatcher.h"
#include "foundation/EventID.h"
#include "foundation/StaticValue.h"
#include "foundation/enums/ItemType.h"
#include "foundation/localize/Localize.h"
#include "foundation/ui/BaseUI.h"
#include "foundation/ui/UIManager.h"
#include "lobby/stamina/StaminaOffers.h"

namespace qm {
namespace {

// With 3 of 5 left this gives "Daily Limit: 3/5".
std::string DailyLimitText(int left, int limit) { return Format("{0}: {1}/{2}", Localize("Daily Limit"), left, limit); }

}  // namespace

/// Refills stamina with packs, an ad or gems.
class LBuyStamina final : public BaseUI {
 public:
  void OnCreate() override {
    btUsePack->OnClick(this, &LBuyStamina::ClickBtUse);
    btWatchAd->OnClick(this, &LBuyStamina::ClickBtWatchAd);
    btSpendGems->OnClick(this, &LBuyStamina::ClickBtSpendGems);
    // The amounts for an ad and for gems are constants, so their cells are loaded once. The pack
    // cell depends on the number owned and is loaded in `CheckPack`.
    cellAd->Load(RewardData(ItemType::STAMINA, StaminaOffers::STAMINA_WATCH_AD));
    txDescAd->SetText(Localize("Watch a short video to replenish {0} stamina.", StaminaOffers::STAMINA_WATCH_AD));
    cellSpendGems->Load(RewardData(ItemType::STAMINA, StaminaOffers::STAMINA_SPEND_GEMS));
  }

  void OnShow() override {
    ListenWhileShown(EventID::NewDay, this, &LBuyStamina::CheckAd);
    ListenWhileShown(EventID::NewDay, this, &LBuyStamina::CheckGems);
    CheckPack();
    CheckAd();
    CheckGems();
  }

 private:
  void CheckPack() {
    const RewardData packs(ItemType::STAMINA_PACK, ItemUtils::GetQuantityHave(ItemType::STAMINA_PACK));
    cellStaminaPack->Load(packs);
    // Hidden after the load, as the number owned has its own label below.
    cellStaminaPack->txQuantity->Hide();
    txDescPack->SetText(packs.GetDescription());
    txOwned->SetText(Format("{0}: {1}", Localize("Owned"), packs.quantity));
    picker->Load(packs.quantity, packs.quantity);
    // With no packs the button is disabled, and `ClickBtUse` tests the picked quantity as well.
    btUsePack->interactable = packs.quantity > 0;
  }

  void CheckAd() {
    const int left = StaminaOffers::GetAdsLeft();
    txDailyLimit->SetText(DailyLimitText(left, StaticValue::DAILY_LIMIT_WATCH_AD_STAMINA));
    objNotifyStamina->SetActive(left > 0);
    btWatchAd->interactable = left > 0;
  }

  void CheckGems() {
    txDailyLimitGems->SetText(
        DailyLimitText(StaminaOffers::GetPurchasesLeft(), Count(StaminaOffers::COST_GEM_SPEND_BUY_STAMINA)));
    // After two purchases the label above reads 3/5 and the price is 200. After the fifth there is
    // no price, and the button disappears.
    const std::optional<int> price = StaminaOffers::GetPriceGems();
    btSpendGems->SetActive(price.has_value());
    if (price) txPriceGems->SetText(std::to_string(*price));
  }

  void ClickBtUse() {
    if (picker->Quantity() < 1) return;
    // The pack section is not refreshed after use, because the popup closes here and `OnShow`
    // reads the number again.
    Close();
    StaminaOffers::UsePacks(picker->Quantity());
  }

  /// An ad that has been watched is paid for even if the popup has been closed meanwhile.
  void ClickBtWatchAd() {
    // The reference is tested because the popup may be gone when the ad ends. The reward comes
    // first, so that `CheckAd` reads the count as it stands afterwards.
    const auto pay = [popup = Ref(this)] {
      StaminaOffers::RewardAd();
      if (popup) popup->CheckAd();
    };
    MediationAds::WatchForReward("rewarded_daily_stamina", SavePart<UserAdData>().dailyAdStamina,
                                 {Owner::Forever(), pay});
  }

  void ClickBtSpendGems() {
    // `BuyWithGems` also fails when no purchase is left, but the button is hidden then, which
    // leaves too few gems as the reason to show.
    if (!StaminaOffers::BuyWithGems()) return UIManager::ShowToastMessageError(MessageErrorType::NOT_ENOUGH_GEMS);
    // Moves on to the next price: after the first purchase of the day 100 becomes 150.
    CheckGems();
  }

  Ref<CellReward> cellStaminaPack, cellAd, cellSpendGems;
  Ref<Text> txDescPack, txOwned, txDescAd, txDailyLimit, txDailyLimitGems, txPriceGems;
  Ref<QuantityPicker> picker;
  Ref<Button> btUsePack, btWatchAd, btSpendGems;
  Ref<Node> objNotifyStamina;
  FIELDS(cellStaminaPack, cellAd, cellSpendGems, txDescPack, txOwned, txDescAd, txDailyLimit, txDailyLimitGems,
         txPriceGems, picker, btUsePack, btWatchAd, btSpendGems, objNotifyStamina)
};

REGISTER(LBuyStamina)

}  // namespace qm
