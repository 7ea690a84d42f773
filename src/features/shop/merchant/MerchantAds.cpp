/*
 * Builds a card for each offered ad package and pays its rewards after a watched ad. MerchantAds
 * creates the cards once; a click on one checks the remaining count and whether the package is
 * usable, then hands a callback to MediationAds. That callback runs ClaimRewards, which saves the
 * watch, gives the rewards and posts ViewAdMerchant. While the tab is shown, that event and NewDay
 * refresh all its cards.
 */
#include "common/cells/CellReward.h"
#include "data/GameData.h"
#include "data/items/ItemUtils.h"
#include "data/profile/UserAdData.h"
#include "data/shop/offers/AdPackageData.h"
#include "engine/core/Lists.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/shop/ads/MediationAds.h"
#include "foundation/EventDispatcher.h"
#include "foundation/Extensions.h"
#include "foundation/localize/Localize.h"
#include "foundation/time/TimeManager.h"
#include "foundation/ui/BaseUI.h"
#include "foundation/ui/UIManager.h"

namespace qm {
namespace {

constexpr int kRewardsInMainRow = 2;

/// Paid even when the card is gone by the time the ad ends.
void ClaimRewards(const AdPackageData& package) {
  // Saved before the event below is posted, so that cards refreshed by it read the count after
  // this watch.
  SavePart<UserAdData>().WatchAdPackage(package.id);
  ItemUtils::Receive(package.GetRewards(), true, true, "ad_merchant", std::to_string(package.id));
  PostEvent(EventID::ViewAdMerchant);
}

}  // namespace

/// "UI/Merchant/CardAdPackage": goods for a watched ad, a few times a day.
class CardAdPackage final : public Component {
 public:
  void Initialize(const AdPackageData& package) {
    data = &package;
    const std::vector<RewardData> rewards = package.GetRewards();
    CellReward::LoadAll(cellRewards, rewards);
    groupRewardTop->SetActive(Count(rewards) > kRewardsInMainRow);
    Show();
  }

  // With 3 of 5 left the label ends in "3/5", and the button, groupAvailable and the dot are on;
  // at 0 left all three go off. Before Initialize there is no package, and the call does nothing.
  void CheckAvailable() {
    if (!data) return;
    const int left = data->GetRemaining();
    txLimit->SetText(Localize("Limit") + Format(": {0}/{1}", left, data->dailyLimit));
    Extensions::Active(*button, left > 0, ColorButton::Green);
    groupAvailable->SetActive(left > 0);
    objNotify->SetActive(left > 0);
  }

  void OnCreate() override { button->OnClick(this, &CardAdPackage::OnClick); }
  void OnShow() override { CheckAvailable(); }

 private:
  void OnClick() {
    // The count may have changed since the card was last drawn, so it is read again at the click.
    // With none left, the card is only redrawn and no ad starts.
    if (data->GetRemaining() < 1) return CheckAvailable();
    if (!data->IsUsable()) return UIManager::ShowToastMessage("Claim the previous prize first!");
    // The package pointer is captured apart from the card, so paying does not go through the card.
    // The test on the card guards only the redraw, and Owner::Forever keeps the callback from
    // being bound to the card's life.
    const auto pay = [card = Ref(this), package = data] {
      ClaimRewards(*package);
      if (card) card->CheckAvailable();
    };
    MediationAds::WatchForReward("rewarded_merchant_package", data->id, {Owner::Forever(), pay});
  }

  // Not owned, and kept by a running ad's callback too, so the package must outlive both. Null
  // until Initialize.
  const AdPackageData* data = nullptr;
  Ref<Button> button;
  Ref<Node> groupAvailable, objNotify, groupRewardTop;
  Ref<Text> txLimit;
  std::vector<Ref<CellReward>> cellRewards;
  FIELDS(button, groupAvailable, objNotify, groupRewardTop, txLimit, cellRewards)
};

/// The merchant's free tab: packages paid by watching ads, each opening once the one before is used up for the day.
class MerchantAds final : public BaseUI {
 public:
  void OnCreate() override {
    for (const AdPackageData* package : AdPackageData::GetOffered()) {
      auto& card = Prefab("UI/Merchant/CardAdPackage").Instantiate<CardAdPackage>(group);
      // Named before it joins the list, so the count is its own index: the first is "card0".
      card.GetNode().SetName(Format("card{0}", Count(cards)));
      card.Initialize(*package);
      cards.emplace_back(&card);
    }
    objEmpty->SetActive(cards.empty());
  }

  // The listeners hold only while the tab is shown, so they are added again at each show, and
  // CheckAvailable catches up on whatever changed in between.
  void OnShow() override {
    ListenWhileShown(EventID::NewDay, this, &MerchantAds::CheckAvailable);
    ListenWhileShown(EventID::ViewAdMerchant, this, &MerchantAds::CheckAvailable);
    Start(RoutineTimer());
    CheckAvailable();
  }

  // Asks the package data and not the cards, so the answer does not depend on OnCreate having run.
  bool CheckNotify() override { return !AdPackageData::IsCompleteAllAds(); }

 private:
  void CheckAvailable() {
    for (CardAdPackage* card : cards) card->CheckAvailable();
  }

  // The loop has no end of its own; the wait is what hands control back after each redraw.
  Routine RoutineTimer() {
    while (true) {
      txTimeLeft->SetText(Localize("Refresh in") +
                          Format(": <color=#64FF00>{0}</color>", TimeManager::FormattedTimeLeftNewDay()));
      co_await RealSeconds(1);
    }
  }

  std::vector<Ref<CardAdPackage>> cards;
  Ref<Node> group, objEmpty;
  Ref<Text> txTimeLeft;
  FIELDS(group, objEmpty, txTimeLeft)
};

REGISTER(CardAdPackage)
REGISTER(MerchantAds)

}  // namespace qm
