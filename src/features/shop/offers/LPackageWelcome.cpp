#include "common/cells/CellReward.h"
#include "data/GameData.h"
#include "data/items/ItemUtils.h"
#include "data/shop/UserPurchaseData.h"
#include "data/shop/offers/OfferPackageData.h"
#include "data/units/HeroData.h"
#include "data/units/StaticUnitData.h"
#include "engine/core/Lists.h"
#include "engine/ui/ArtAhead.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/shop/merchant/BaseBannerFeatured.h"
#include "features/shop/purchases/InAppPurchaseController.h"
#include "foundation/localize/Localize.h"
#include "foundation/ui/UIKey.h"
#include "foundation/ui/UIManager.h"
#include "heroes/management/widgets/HeroShowcase.h"
#include "heroes/management/widgets/SkillPicker.h"

namespace qm {
namespace {

/// The skills are shown as the hero will have them at its best.
constexpr int kShownHeroLevel = 240;

UserPurchaseData& Purchases() { return SavePart<UserPurchaseData>(); }

const PackageWelcomeData& Pack() {
  return dynamic_cast<const PackageWelcomeData&>(
      *StaticTable<StaticOfferPackageData>().GetData(OfferPackageID::WELCOME));
}

// The goods come with the product rather than with the popup, so that a purchase that the store delivers after the
// popup is gone, even in a later run, still pays once. The popup closes from the purchase's callback, which the store
// runs right after the goods; the reward popup shows either way with the welcome pack gone behind it.
void BuyDone() {
  ItemUtils::Receive(Pack().GetRewards(), true, true, "welcome_pack", "", ProductDefine::WELCOME_PACK.productId);
  Purchases().BuyPackage(Pack());
}

REGISTER_GOODS(WELCOME_PACK, BuyDone)

const HeroData* PackHero() { return StaticTable<StaticUnitData>().GetHeroData(Pack().heroData); }

}  // namespace

/// "ui_package_welcome": a new player's first week's offer, with a hero at Elite.
class LPackageWelcome final : public BaseUI {
 public:
  void OnCreate() override { btPurchase->OnClick(this, &LPackageWelcome::ClickBtPurchase); }
  void OnShow() override { Reload(); }

  /// Sets on a hidden copy the hero's scene and figure, the skills, the value, the rewards and the price that the
  /// opening shows, the price only once the store's controller is there, as the lobby makes it.
  static void DressAhead(Node& copy) {
    LPackageWelcome* screen = copy.Get<LPackageWelcome>();
    if (!screen) return;
    const HeroData* hero = PackHero();
    if (hero) screen->showcase->DressAhead(*hero);
    screen->ShowContents(hero);
    if (InAppPurchaseController::Exists()) screen->ShowPrice();
  }

 private:
  void Reload() {
    const HeroData* hero = PackHero();
    if (hero) showcase->Load(*hero);
    ShowContents(hero);
    ShowPrice();
  }

  void ShowContents(const HeroData* hero) {
    const PackageWelcomeData& pack = Pack();
    // The skills are only shown: a tap on one tells nothing more.
    for (int index = 0; index < Count(skillButtons); ++index) {
      skillButtons[index]->SetActive(false);
      if (hero) skillButtons[index]->Load(*hero, index, kShownHeroLevel);
    }
    txValue->SetText(BaseBannerFeatured::ValueLabel(pack.value));
    CellReward::LoadAll(cellRewards, pack.GetRewards());
  }

  void ShowPrice() {
    txPrice->SetText(
        InAppPurchaseController::Instance().GetPriceLabel(ProductDefine::WELCOME_PACK.productId, Pack().price));
  }

  void ClickBtPurchase() {
    InAppPurchaseController::Instance().BuyProductID(ProductDefine::WELCOME_PACK.productId,
                                                     {this, &LPackageWelcome::Close});
  }

  Ref<HeroShowcase> showcase;
  std::vector<Ref<ButtonHeroSkillLobby>> skillButtons;
  Ref<Text> txValue, txPrice;
  Ref<Button> btPurchase;
  std::vector<Ref<CellReward>> cellRewards;
  FIELDS(showcase, skillButtons, txValue, txPrice, btPurchase, cellRewards)
};

/// The welcome pack at the merchant's, until it is bought or the first week is over.
class BannerWelcomePacks final : public BaseBannerFeatured {
 public:
  void Initialize() override {
    BaseBannerFeatured::Initialize();
    if (txValue) txValue->SetText(ValueLabel(Pack().value));
  }

  void OnShow() override {
    if (isActive) StartCountdown(UserPurchaseData::GetTimeEndWelcome());
  }

  void CheckActive() override {
    isActive = Purchases().IsPackageWelcomeAvailable();
    SetActive(isActive);
  }

  bool CheckNotify() override { return ShowNotify(isActive && IsUnseen()); }

  void OnClick() override { OpenOffer(UIKey::PACKAGE_WELCOME); }
};

REGISTER(LPackageWelcome)
REGISTER(BannerWelcomePacks)

namespace {

const bool kIsWelcomeDressedAhead =
    ArtAhead::DressWith("UI/" + std::string(UIKey::PACKAGE_WELCOME), &LPackageWelcome::DressAhead);

}  // namespace

}  // namespace qm
