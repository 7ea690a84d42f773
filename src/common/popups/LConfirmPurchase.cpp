/*
 * Asks before crystals are spent, in one of two ways that `UIManager::ConfirmPurchaseByCrystal`
 * picks between. With goods to show, it opens the popup, which hands them out, takes the price and
 * then calls back. Without goods, it asks a yes or no question, and the callback is what follows
 * the payment. Both check the balance when the player agrees, and send a player who is short of
 * crystals to the crystal shop without charging.
 */
#include "common/popups/LConfirmPurchase.h"

#include "common/cells/CellReward.h"
#include "data/GameData.h"
#include "data/items/ItemData.h"
#include "data/items/ItemUtils.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/EventDispatcher.h"
#include "foundation/Extensions.h"
#include "foundation/localize/Localize.h"
#include "foundation/ui/UIKey.h"
#include "foundation/ui/UIManager.h"

namespace qm {
namespace {

std::string CrystalQuestion(int price) {
  const std::string question = Localize("Do you want to proceed?");
  const ItemData* crystal = StaticTable<StaticItemData>().GetData(ItemType::CRYSTAL);
  // Without the crystal's table entry there is no name for the price, so the bare question is
  // asked.
  if (!crystal) return question;
  const std::string cost = Format("<color=purple>{0} {1}</color>", price, crystal->GetName());
  return Localize("To complete with this purchase, it will require {0}.", cost) + "\n\n" + question;
}

void PayCrystals(int price, std::string_view source, std::string_view sourceId, const Callback<>& onPaid) {
  // Checked on the answer rather than when the question opens, as the balance may change in
  // between.
  if (ItemUtils::GetQuantityHave(ItemType::CRYSTAL) < price) {
    UIManager::ShowToastMessageError(MessageErrorType::INSUFFICIENT_RESOURCES);
    UIManager::LoadUI(UIKey::SHOP_CRYSTAL);
    return;
  }
  // The price is taken before `onPaid` runs, so the callback can count on it having been paid.
  ItemUtils::Consume(ItemType::CRYSTAL, price, source, sourceId);
  AudioManager::PlaySfx(SoundType::Purchase);
  onPaid();
}

}  // namespace

REGISTER(LConfirmPurchase)

void LConfirmPurchase::ConfirmByCrystal(std::vector<RewardData> goods, int price, std::string newSource,
                                        std::string newSourceId, Callback<> onConfirmed) {
  rewards = std::move(goods);
  crystalNeed = price;
  source = std::move(newSource);
  sourceId = std::move(newSourceId);
  confirmAction = std::move(onConfirmed);
  txCrystalNeed->SetText(std::to_string(crystalNeed));
  CellReward::LoadAll(rewardCells, rewards);
  // This needs the new `crystalNeed`, as the colour of the price depends on it.
  ReloadCrystals();
}

void LConfirmPurchase::OnCreate() { btCrystal->OnClick(this, &LConfirmPurchase::ClickBtCrystal); }

// A player sent to the shop from here may come back with more crystals, so the balance and the
// colour follow the purchase.
void LConfirmPurchase::OnShow() { ListenWhileShown(EventID::BuyCrystalDone, this, &LConfirmPurchase::ReloadCrystals); }

// A balance equal to the price is enough: 100 crystals buy goods for 100.
bool LConfirmPurchase::HasEnough() const { return ItemUtils::GetQuantityHave(ItemType::CRYSTAL) >= crystalNeed; }

void LConfirmPurchase::ReloadCrystals() {
  txCrystalHave->SetText(Extensions::ToStringN(ItemUtils::GetQuantityHave(ItemType::CRYSTAL)));
  txCrystalNeed->color = HasEnough() ? colorEnough : colorNotEnough;
}

void LConfirmPurchase::ClickBtCrystal() {
  if (!HasEnough()) {
    UIManager::ShowToastMessageError(MessageErrorType::INSUFFICIENT_RESOURCES);
    UIManager::LoadUI(UIKey::SHOP_CRYSTAL);
    return;
  }
  Close();
  ItemUtils::Receive(rewards, true, true, source, sourceId);
  ItemUtils::Consume(ItemType::CRYSTAL, crystalNeed, source, sourceId);
  // Runs last, so the caller finds the goods received and the price taken.
  confirmAction();
}

void UIManager::ConfirmPurchaseByCrystal(std::vector<RewardData> rewards, int priceCrystal, std::string source,
                                         std::string sourceId, Callback<> callback) {
  if (!rewards.empty()) {
    return LoadUI<LConfirmPurchase>(UIKey::CONFIRM_PURCHASE)
        ->ConfirmByCrystal(std::move(rewards), priceCrystal, std::move(source), std::move(sourceId),
                           std::move(callback));
  }
  // A caller that has gone could not hand out the goods, so nothing is paid for it.
  const Owner owner = callback ? callback.GetOwner() : Owner::Forever();
  // `CrystalQuestion` has localized its text already, so the notice must not do it again. The
  // lambda copies the price, the source and the callback, because it runs after this method has
  // returned.
  ShowNotice({.content = CrystalQuestion(priceCrystal),
              .isLocalizeContent = false,
              .popupType = PopupNoticeType::YesNo,
              .yesCallback = {owner, [=] { PayCrystals(priceCrystal, source, sourceId, callback); }}});
}

}  // namespace qm
