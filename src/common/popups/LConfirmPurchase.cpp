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
  ReloadCrystals();
}

void LConfirmPurchase::OnCreate() { btCrystal->OnClick(this, &LConfirmPurchase::ClickBtCrystal); }

void LConfirmPurchase::OnShow() { ListenWhileShown(EventID::BuyCrystalDone, this, &LConfirmPurchase::ReloadCrystals); }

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
  confirmAction();
}

}  // namespace qm
