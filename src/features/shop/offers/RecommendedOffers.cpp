// The offers that the screen manager recommends on its own, by the save.

#include "data/MasterInfo.h"
#include "data/campaign/CampaignUtils.h"
#include "data/shop/PurchaseRecord.h"
#include "data/shop/offers/SubscriptionPackData.h"
#include "foundation/AudioManager.h"
#include "foundation/DynamicValue.h"
#include "foundation/ui/UIManager.h"

namespace qm {
namespace {

// Stage 200 still gets no offers; stage 201 is the first that does.
constexpr int kFirstStageWithOffers = 201;
// In real seconds: after an offer at 1000, the next can come from 1120 on.
constexpr float kSecondsBetweenOffers = 120;

// wasShown refers to the flag in DynamicValue itself, so setting it through a const Recommendation
// still changes the shared flag.
struct Recommendation {
  std::string_view key;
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
  // Until the time has been fetched, every offer but the campaign bundle counts as not due.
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

}  // namespace

void UIManager::ShowRecommendPopups() {
  if (CampaignUtils::GetCurrentStageId() < kFirstStageWithOffers) return;
  if (Time::RealNow() - DynamicValue::lastTimeShowRecommendPopups < kSecondsBetweenOffers) return;

  // Takes the first offer that is due and not yet shown, then returns, so one call opens at most
  // one popup.
  for (const Recommendation& offer : Recommendations()) {
    if (offer.wasShown || !offer.isDue) continue;
    // Both marks are set before the delay, so a call during that half second does not pick the
    // same offer again.
    offer.wasShown = true;
    DynamicValue::lastTimeShowRecommendPopups = static_cast<float>(Time::RealNow());
    // The key is copied into the callback because the list of recommendations is gone when it
    // runs.
    return Instance().DelayShielded(0.5f, [key = offer.key] {
      LoadUI(key);
      if (key != UIKey::PACKAGE_COMPLETE_CAMPAIGN) AudioManager::PlaySfx(SoundType::Notify);
    });
  }
}

}  // namespace qm
