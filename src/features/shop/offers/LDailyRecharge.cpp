/*
 * Pays rewards for the VIP points gained in a day, with one row for each entry of the static
 * table. The popup makes its rows once and redraws them together when it is shown, when a new day
 * starts, when VIP points arrive and after a tap on a claim button. A row asks its
 * DailyRechargeData for the state at each redraw instead of storing it, and leads to the
 * merchant's featured tab while points are lacking. The banner puts the same question to the
 * table's rows.
 */
#include "common/cells/CellReward.h"
#include "data/GameData.h"
#include "data/Tables.h"
#include "data/items/ItemUtils.h"
#include "data/shop/PurchaseRecord.h"
#include "data/shop/offers/DailyRechargeData.h"
#include "engine/core/Lists.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/shop/merchant/BaseBannerFeatured.h"
#include "features/shop/merchant/ViewLobbyMerchant.h"
#include "foundation/EventDispatcher.h"
#include "foundation/localize/Localize.h"
#include "foundation/time/TimeManager.h"
#include "foundation/ui/UIManager.h"

namespace qm {
namespace {

const std::vector<DailyRechargeData>& Rows() { return StaticTable<std::vector<DailyRechargeData>>(); }

}  // namespace

/// "UI/Offers/ElementDailyRecharge": a reward for the VIP points gained today.
class ElementDailyRecharge final : public Component {
 public:
  /// `onClaimed` redraws every row, as rows of one requirement share their claim.
  void Inititalize(const DailyRechargeData& row, Callback<> onClaimed) {
    // Points into the static table, so the table must stay in place for as long as the row exists.
    data = &row;
    reloadAll = std::move(onClaimed);
    CellReward::LoadAll(cellRewards, row.dataRewards);
    txDescription->SetText(row.isFree() ? Localize("Daily Login")
                                        : Localize("Obtain {0} Vip Points", row.requireVipPoint));
    btGo->OnClick(this, &ElementDailyRecharge::ClickBtGo);
    btClaim->OnClick(this, &ElementDailyRecharge::ClickBtClaim);
  }

  void Reload() {
    // The instance is made before Inititalize hands it a row, so a showing that comes in between
    // has nothing to draw.
    if (!data) return;
    const RewardState state = data->GetState();
    objClaimed->SetActive(state == RewardState::CLAIMED);
    btClaim->SetActive(state == RewardState::READY);
    // A free row has no points to gather, so it does not offer the way to the shop even when
    // locked.
    btGo->SetActive(!data->isFree() && state == RewardState::LOCKED);
    const int points = PurchaseRecord::GetDailyVipPoint();
    // With 60 points, a row that requires 100 reads (60/100) in colorOff; from 100 points on it
    // uses colorOn, also after the claim. A free row leaves the text blank.
    txProgress->SetText(data->isFree() ? ""
                                       : Format("<color={0}>({1}/{2})</color>",
                                                points >= data->requireVipPoint ? colorOn : colorOff, points,
                                                data->requireVipPoint));
  }

  void OnShow() override { Reload(); }

 private:
  void ClickBtGo() {
    UIManager::Back();
    ViewLobbyMerchant::Open(MerchantTab::Featured);
  }

  /// The row is asked anew at the tap: a popup left open over midnight must not pay today's row for yesterday.
  void ClickBtClaim() {
    if (data->GetState() == RewardState::READY) {
      ItemUtils::Receive(data->dataRewards, true, true, "daily_recharge_pack",
                         Format("vip_point_{0}", data->requireVipPoint));
      PurchaseRecord::ClaimDailyRecharge(data->requireVipPoint);
    }
    // Runs whether or not anything was paid, so a tap on an outdated button still corrects the
    // rows.
    reloadAll();
  }

  const DailyRechargeData* data = nullptr;
  Callback<> reloadAll;
  std::string colorOn = "green", colorOff = "red";
  Ref<Text> txDescription, txProgress;
  Ref<Button> btGo, btClaim;
  Ref<Node> objClaimed;
  std::vector<Ref<CellReward>> cellRewards;
  FIELDS(colorOn, colorOff, txDescription, txProgress, btGo, btClaim, objClaimed, cellRewards)
};

/// "ui_package_daily_recharge": the rewards for the VIP points gained today, renewed at midnight.
class LDailyRecharge final : public BaseUI {
 public:
  void OnCreate() override {
    for (const DailyRechargeData& row : Rows()) {
      auto& element = Prefab("UI/Offers/ElementDailyRecharge").Instantiate<ElementDailyRecharge>(group);
      element.GetNode().SetName(Format("row{0}", Count(elements)));
      element.Inititalize(row, {this, &LDailyRecharge::Reload});
      elements.emplace_back(&element);
    }
  }

  void OnShow() override {
    // Both events change what the rows are drawn from while the popup is open, and the rows do not
    // listen for them themselves.
    ListenWhileShown(EventID::NewDay, this, &LDailyRecharge::Reload);
    ListenWhileShown(EventID::ReceiveVipPoint, this, &LDailyRecharge::Reload);
    Reload();
    Start(RoutineTimer());
  }

 private:
  void Reload() {
    for (ElementDailyRecharge* element : elements) element->Reload();
  }

  // Has no exit of its own and rewrites only the countdown text, once a second. The rows are
  // renewed by the NewDay event, not by this countdown running out.
  Routine RoutineTimer() {
    while (true) {
      txTime->SetText(Localize("Refresh in") + Format(": {0}", TimeManager::FormattedTimeLeftNewDayLong()));
      co_await RealSeconds(1);
    }
  }

  std::vector<Ref<ElementDailyRecharge>> elements;
  Ref<Node> group;
  Ref<Text> txTime;
  FIELDS(group, txTime)
};

/// The day's recharge rewards at the merchant's; its dot shows a row to claim.
class BannerDailyRecharge final : public BaseBannerFeatured {
 public:
  // There is no purchase or end date to check here, so the banner counts as active at all times.
  void CheckActive() override { isActive = true; }

  bool CheckNotify() override {
    // A single ready row is enough for the dot, and an empty table gives none. Whether the offer
    // has been seen plays no part.
    return ShowNotify(AnyOf(Rows(), [](const DailyRechargeData& row) { return row.GetState() == RewardState::READY; }));
  }

  void OnClick() override { OpenOffer(UIKey::PACKAGE_DAILY_RECHARGE); }
};

REGISTER(ElementDailyRecharge)
REGISTER(LDailyRecharge)
REGISTER(BannerDailyRecharge)

}  // namespace qm
