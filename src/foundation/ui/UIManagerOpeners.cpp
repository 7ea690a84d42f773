// The manager's short cuts to the screens of other features.

#include "data/GameData.h"
#include "data/MasterInfo.h"
#include "data/campaign/CampaignUtils.h"
#include "data/shop/PurchaseRecord.h"
#include "data/shop/offers/SubscriptionPackData.h"
#include "features/shop/stores/LStore.h"
#include "features/shop/summon/LSummon.h"
#include "foundation/AudioManager.h"
#include "foundation/DynamicValue.h"
#include "foundation/ui/UIManager.h"
#include "heroes/management/gallery/LRevealHero.h"

namespace qm {
namespace {

constexpr int kFirstStageWithOffers = 201;
constexpr float kSecondsBetweenOffers = 120;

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

void UIManager::RevealNewHeroes(float delay) {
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
  LStore::curStore = storeType;
  LoadUI(UIKey::STORE);
}

void UIManager::ShowRecommendPopups() {
  if (CampaignUtils::GetCurrentStageId() < kFirstStageWithOffers) return;
  if (Time::RealNow() - DynamicValue::lastTimeShowRecommendPopups < kSecondsBetweenOffers) return;

  for (const Recommendation& offer : Recommendations()) {
    if (offer.wasShown || !offer.isDue) continue;
    offer.wasShown = true;
    DynamicValue::lastTimeShowRecommendPopups = static_cast<float>(Time::RealNow());
    return Instance().DelayShielded(0.5f, [key = offer.key] {
      LoadUI(key);
      if (key != UIKey::PACKAGE_COMPLETE_CAMPAIGN) AudioManager::PlaySfx(SoundType::Notify);
    });
  }
}

}  // namespace qm
