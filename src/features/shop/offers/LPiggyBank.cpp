/*
 * Runs the piggy bank, a series of tiers that fill with points and are sold for their gems one
 * after another. The popup draws the current tier from the save and keeps up to two countdowns:
 * one to the end of the whole offer, one to the moment when a full tier lapses. A purchase is
 * settled by SmashDone, registered for each product, and the popup then reloads to show the tier
 * that follows. Buying and lapsing both move on through SmashPiggyBank, and the popup closes when
 * time or tiers run out.
 */
#include <array>

#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/items/ItemUtils.h"
#include "data/shop/UserPurchaseData.h"
#include "data/shop/offers/PiggyBankLevelData.h"
#include "engine/core/Lists.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/shop/merchant/BaseBannerFeatured.h"
#include "features/shop/purchases/InAppPurchaseController.h"
#include "foundation/DebugCustom.h"
#include "foundation/EventDispatcher.h"
#include "foundation/Extensions.h"
#include "foundation/localize/Localize.h"
#include "foundation/time/TimeManager.h"
#include "foundation/ui/UIManager.h"

namespace qm {
namespace {

/// By tier; a further tier has no product.
constexpr std::array kPiggyProducts{ProductDefine::PIGGY_BANK_1, ProductDefine::PIGGY_BANK_2,
                                    ProductDefine::PIGGY_BANK_3};

UserPurchaseData& Purchases() { return SavePart<UserPurchaseData>(); }

/// The gems of the tier that was bought. The tier may have lapsed while the purchase was under way; the piggy bank
/// then has moved on already, and must not skip the next tier too.
void SmashDone(int tier) {
  // The tier counts from 0 and needs an entry both in the config's levels and in kPiggyProducts.
  const PiggyBankLevelData& level = GameConfig::Instance().piggyBankLevels.at(tier);
  ItemUtils::Receive(RewardData(ItemType::GEMS, level.gems), true, true, "piggy_bank", std::to_string(level.index + 1),
                     kPiggyProducts[tier].productId);
  // If tier 0 was bought but piggyBankIndex is already 1, the gems of tier 0 are paid and the
  // index stays at 1.
  if (Purchases().piggyBankIndex == tier) Purchases().SmashPiggyBank();
}

// Each product passes its own position in kPiggyProducts, so PIGGY_BANK_1 pays tier 0. A change of
// order in one place has to be made in the other too.
REGISTER_GOODS(PIGGY_BANK_1, [] { SmashDone(0); })
REGISTER_GOODS(PIGGY_BANK_2, [] { SmashDone(1); })
REGISTER_GOODS(PIGGY_BANK_3, [] { SmashDone(2); })

}  // namespace

/// "ui_piggy_bank": the first week's piggy bank, which fills as stamina is spent and VIP points come in, and is broken
/// open for its gems.
class LPiggyBank final : public BaseUI {
 public:
  void OnCreate() override { btSmash->OnClick(this, &LPiggyBank::ClickBtSmash); }
  void OnShow() override { ReloadInfo(); }

 private:
  void ReloadInfo() {
    // This method runs again after a purchase and after a lapse, so the countdowns of the earlier
    // pass are stopped first; otherwise they would go on writing the texts and acting on an old
    // deadline.
    StopAllRoutines();
    const DateTime end = UserPurchaseData::GetTimeEndPiggyBank();
    levelData = Purchases().GetPiggyBankLevel();
    if (TimeManager::GetTimeNow() >= end || !levelData) return Close();
    const int tier = Purchases().piggyBankIndex;
    txName->SetText(Localize("Piggy Bank") + " " + Localize("Tier {0}", tier + 1));
    txValue->SetText(Format("{0}%", levelData->value * 100));
    icPiggy->SetPicture(levelData->icPiggy);
    // The bound is checked because the config may hold more tiers than there are products.
    productId = tier < Count(kPiggyProducts) ? kPiggyProducts[tier].productId : "";
    txPrice->SetText(InAppPurchaseController::Instance().GetPriceLabel(productId, levelData->price));
    icGems->SetPicture(levelData->icGems);
    txGems->SetText(Extensions::ToStringN(levelData->gems));
    txNote->SetText(Localize("Smash to get {0} gems!", levelData->gems));
    ShowProgress();
    Start(RoutineDisappear(end));
  }

  void ShowProgress() {
    const bool isFull = Purchases().IsPiggyBankReadyToSmash();
    objFull->SetActive(isFull);
    objComplete->SetActive(isFull);
    objGuide->SetActive(!isFull);
    objHand->SetActive(isFull);
    Extensions::Active(*btSmash, isFull, ColorButton::Green);
    // The cast keeps the fraction: 150 of 400 points give 0.375, shown as 37.5%. A full bank is
    // set to exactly 1, however many points were gathered. The tier's targetPoint must not be
    // zero.
    const float progress = isFull ? 1 : Purchases().piggyBankPoint / static_cast<float>(levelData->targetPoint);
    barProgress->fillAmount = progress;
    txProgress->SetText(Format("{0:f1}%", progress * 100));
    txTimeNextPiggy->Hide();
    // The default date stands for no recorded filling time, so there is no deadline to count down
    // to.
    if (!isFull || Purchases().timeFullPiggy == StaticValue::defaultDateMiliseconds) return;
    const DateTime deadline =
        Extensions::ToDateTime(Purchases().timeFullPiggy).AddHours(PiggyBankLevelData::TIME_OUT_FULL_BY_HOURS);
    DebugCustom::Log("lastFull={0} | dateEnd={1}", Purchases().timeFullPiggy, Extensions::ToMiliseconds(deadline));
    // The deadline may have passed while the popup was closed; the tier then lapses at once
    // instead of starting a countdown.
    if (deadline < TimeManager::GetTimeNow()) return NextPiggyTier();
    txTimeNextPiggy->Show();
    Start(RoutineNextPiggy(deadline));
  }

  /// The tier lapses unbought.
  void NextPiggyTier() {
    // Moves the save on without paying gems, then ReloadInfo draws the next tier or closes the
    // popup if none is left.
    Purchases().SmashPiggyBank();
    ReloadInfo();
  }

  // No gems are given here, as the registered goods do that; the callback only redraws.
  void ClickBtSmash() { InAppPurchaseController::Instance().BuyProductID(productId, {this, &LPiggyBank::ReloadInfo}); }

  Routine RoutineNextPiggy(DateTime deadline) {
    while (true) {
      txTimeNextPiggy->SetText(Localize("Next piggy in") + " " +
                               Extensions::GetFormattedTimerShort(deadline - TimeManager::GetTimeNow()));
      co_await RealSeconds(1);
      if (TimeManager::GetTimeNow() > deadline) co_return NextPiggyTier();
    }
  }

  Routine RoutineDisappear(DateTime end) {
    while (true) {
      txTimeDisappear->SetText(Localize("Disappears in") + " " +
                               Extensions::GetFormattedTimerLong(end - TimeManager::GetTimeNow()));
      co_await RealSeconds(1);
      // Covers a popup that is still open when the offer ends; ReloadInfo makes the same check
      // only when it runs.
      if (TimeManager::GetTimeNow() > end) co_return Close();
    }
  }

  const PiggyBankLevelData* levelData = nullptr;
  std::string productId;
  Ref<Text> txName, txValue, txTimeDisappear, txProgress, txGems, txPrice, txTimeNextPiggy, txNote;
  Ref<Image> icPiggy, icGems, barProgress;
  Ref<Node> objGuide, objFull, objComplete, objHand;
  Ref<Button> btSmash;
  FIELDS(txName, txValue, txTimeDisappear, txProgress, txGems, txPrice, txTimeNextPiggy, txNote, icPiggy, icGems,
         barProgress, objGuide, objFull, objComplete, objHand, btSmash)
};

/// The piggy bank at the merchant's, while the first week lasts and tiers remain.
class BannerPiggyBank final : public BaseBannerFeatured {
 public:
  void OnShow() override {
    if (isActive) StartCountdown(UserPurchaseData::GetTimeEndPiggyBank());
  }

  void CheckActive() override {
    isActive = Purchases().IsPiggyBankAvailable();
    // The value is set at each check rather than once, because it changes with the tier.
    // GetPiggyBankLevel can return null, so it is read only while active, and IsPiggyBankAvailable
    // must be false when no tier is left.
    if (isActive && txValue) txValue->SetText(ValueLabel(Purchases().GetPiggyBankLevel()->value));
    SetActive(isActive);
  }

  // Needs isActive from CheckActive. The dot shows for an offer not yet seen, and later whenever
  // the bank is full.
  bool CheckNotify() override { return ShowNotify(isActive && (IsUnseen() || Purchases().IsPiggyBankReadyToSmash())); }

  void OnClick() override { OpenOffer(UIKey::PIGGY_BANK); }
};

REGISTER(LPiggyBank)
REGISTER(BannerPiggyBank)

}  // namespace qm
