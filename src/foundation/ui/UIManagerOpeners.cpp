// The manager's short cuts to the screens of other features.

#include "battle/play/prepare/LPrepareBattle.h"
#include "data/GameData.h"
#include "data/MasterInfo.h"
#include "data/campaign/UserCampaignData.h"
#include "data/items/ItemData.h"
#include "data/items/ItemUtils.h"
#include "data/shop/UserPurchaseData.h"
#include "engine/ui/Button.h"
#include "features/shop/purchases/LConfirmPurchase.h"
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

constexpr int kFirstStageWithOffers = 201;
constexpr float kSecondsBetweenOffers = 120;

struct Recommendation {
  std::string_view key;
  bool& wasShown;
  bool isDue;
};

bool IsAnySubscriptionReady(const UserPurchaseData& purchases) {
  for (const SubscriptionPackID id : EnumValues<SubscriptionPackID>()) {
    if (purchases.IsSubscriptionReadyClaim(id)) return true;
  }
  return false;
}

/// The most urgent first.
std::vector<Recommendation> Recommendations() {
  const UserPurchaseData& purchases = *GameData::userData->purchases;
  const bool hasTime = MasterInfo::isFetchedTime();
  return {
      {UIKey::PACKAGE_COMPLETE_CAMPAIGN, DynamicValue::isRecommendBundleCampaign,
       purchases.IsAnyCampaignBundleActivating()},
      {UIKey::PACKAGE_WELCOME, DynamicValue::isRecommendWelcomePack,
       hasTime && purchases.GetPurchasedTimes(OfferPackageID::WELCOME) == 0},
      {UIKey::PACKAGE_SUBSCRIPTION, DynamicValue::isRecommendSubscription,
       hasTime && IsAnySubscriptionReady(purchases)},
      {UIKey::PIGGY_BANK, DynamicValue::isRecommendPiggyBank, hasTime && purchases.IsPiggyBankRecommended()},
  };
}

std::string CrystalQuestion(int price) {
  const std::string question = Localize("Do you want to proceed?");
  const ItemData* crystal = GameData::staticData->items->GetData(ItemType::CRYSTAL);
  if (!crystal) return question;
  const std::string cost = Format("<color=purple>{0} {1}</color>", price, crystal->GetName());
  return Localize("To complete with this purchase, it will require {0}.", cost) + "\n\n" + question;
}

void PayCrystals(int price, std::string_view source, std::string_view sourceId, const Callback<>& onPaid) {
  if (ItemUtils::GetQuantityHave(ItemType::CRYSTAL) < price) {
    UIManager::LoadUI(UIKey::SHOP_CRYSTAL);
    return UIManager::ShowToastMessageError(MessageErrorType::INSUFFICIENT_RESOURCES);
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
  popup->btSell->SetActive(showSellButton);
  popup->Open(std::move(uGear), linkToHeroInfo);
  return popup;
}

void UIManager::ShowInfoGear(const BattleGearData& gearDetail, bool isOverlay) {
  LoadUI<LGearInfo>(UIKey::GEAR_INFO, {.isOverlay = isOverlay})->Open(gearDetail);
}

void UIManager::OpenPrepareBattle(PrepareBattleMode uiType, bool isOverlay) {
  LPrepareBattle::uiType = uiType;
  LoadUI(UIKey::PREPARE_BATTLE, {.isOverlay = isOverlay});
}

void UIManager::OpenStore(StoreType) {
  if (!MasterInfo::CheckTime()) return;
  // TODO(store): set LStore::curStore.
  LoadUI(UIKey::STORE);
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
  ShowNotice({.content = CrystalQuestion(priceCrystal),
              .isLocalizeContent = false,
              .popupType = PopupNoticeType::YesNo,
              .yesCallback = {owner, [=] { PayCrystals(priceCrystal, source, sourceId, callback); }}});
}

void UIManager::RevealNewHeroes(float delay) {
  static constexpr auto isDue = [] { return !DynamicValue::revealHeroes.empty() && !IsOpen(UIKey::REVEAL_HERO); };
  if (LSummon::isOpening || !isDue()) return;
  Instance().DelayShielded(delay, [] {
    if (!isDue()) return;
    LoadUI<LRevealHero>(UIKey::REVEAL_HERO)->Open(DynamicValue::revealHeroes.front());
  });
}

void UIManager::ShowRecommendPopups() {
  if (GameData::userData->campaign->stageId < kFirstStageWithOffers) return;
  if (Time::RealNow() - DynamicValue::lastTimeShowRecommendPopups < kSecondsBetweenOffers) return;

  for (const Recommendation& offer : Recommendations()) {
    if (offer.wasShown || !offer.isDue) continue;
    if (!HasScreen(offer.key)) continue;  // TODO(offers): drop this test once their screens exist.
    offer.wasShown = true;
    DynamicValue::lastTimeShowRecommendPopups = static_cast<float>(Time::RealNow());
    return Instance().DelayShielded(0.5f, [key = offer.key] {
      LoadUI(key);
      if (key != UIKey::PACKAGE_COMPLETE_CAMPAIGN) AudioManager::PlaySfx(SoundType::Notify);
    });
  }
}

}  // namespace qm
