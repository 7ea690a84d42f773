/*
 * Fills one store's tab from the StoreData whose type matches the view's, and fills it again on
 * opening, after a purchase, when a cell reports renewed stock and after a paid refresh. All these
 * paths end in LoadStoreData, which gives each cell its index as the slot to show. Hints go
 * through storeController, so it must be set before OnShow or DressAhead runs.
 */
#include "features/shop/stores/BaseStoreView.h"

#include <limits>

#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/GameUtils.h"
#include "data/Tables.h"
#include "data/campaign/CampaignUtils.h"
#include "data/items/ItemUtils.h"
#include "data/shop/PurchaseRecord.h"
#include "data/shop/stores/StoreData.h"
#include "engine/core/Lists.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/shop/stores/BaseElementStore.h"
#include "features/shop/stores/LStore.h"
#include "foundation/AudioManager.h"
#include "foundation/EventDispatcher.h"
#include "foundation/Extensions.h"
#include "foundation/localize/Localize.h"
#include "foundation/time/TimeManager.h"
#include "foundation/ui/UIManager.h"
#include "heroes/management/dismissal/LHeroDismissal.h"

namespace qm {

REGISTER(BaseStoreView)
REGISTER(ViewStoreStandard)
REGISTER(ViewStoreBarracks)

const StoreData& BaseStoreView::Data() const { return *FindBy(GameConfig::Instance().stores, &StoreData::type, type); }

// A store without a paid refresh leaves btRefresh unset, hence the test.
void BaseStoreView::OnCreate() {
  if (btRefresh) btRefresh->OnClick(this, &BaseStoreView::ClickBtRefresh);
  for (BaseElementStore* cell : cells) cell->onStockRenewed = {this, &BaseStoreView::OnStockRenewed};
}

// The time is loaded again with the stock, because a new period has begun.
void BaseStoreView::OnStockRenewed() {
  LoadTime();
  LoadStoreData();
}

void BaseStoreView::OnShow() {
  ListenWhileShown(EventID::BuyStoreItem, this, &BaseStoreView::OnBuyStoreItem);
  LoadTime();
  LoadStoreData();
  CheckGuide();
}

void BaseStoreView::DressAhead() {
  LoadTime();
  // Passes on the offer that FindOffer returns rather than calling Load, which is what keeps a
  // hidden copy from drawing stock.
  for (int index = 0; index < Count(cells); ++index) cells[index]->LoadOffer(Data(), index, Data().FindOffer(index));
  CheckGuide();
}

void BaseStoreView::OnBuyStoreItem() { LoadStoreData(); }

void BaseStoreView::CheckGuide() { storeController->SetGuide(""); }

void BaseStoreView::LoadTime() {
  // A period other than Daily counts down to the end of the week.
  const TimeSpan left =
      Data().timeRefresh == StorePeriod::Daily ? TimeManager::GetDayTimeLeft() : TimeManager::GetWeekTimeLeft();
  txTimeRefresh->SetText(Localize("Refresh in") + Format(": {0}", Extensions::GetFormattedTimerLong(left)));
}

void BaseStoreView::LoadStoreData() {
  for (int index = 0; index < Count(cells); ++index) cells[index]->Load(Data(), index);
}

void BaseStoreView::ClickBtRefresh() {
  AudioManager::PlaySfxClick();
  const std::string cost =
      Format("<color=#{0}>{1} {2}</color>", GameUtils::GetColorHexCode(GameConfig::Instance().colorBlue),
             PurchaseRecord::GetCostRefresh(type), Localize("Gems"));
  // The cost is localized and colored before it goes into the sentence, so the notice gets
  // finished text and must not look it up again.
  UIManager::ShowNotice({.content = Localize("Spend {0} to refresh store?", cost),
                         .isLocalizeContent = false,
                         .popupType = PopupNoticeType::YesNo,
                         .yesCallback = {this, &BaseStoreView::RefreshForGems}});
}

void BaseStoreView::RefreshForGems() {
  // On failure the cells keep the stock they show; only a paid refresh reloads them.
  if (!Data().RefreshForGems()) return UIManager::ShowToastMessageError(MessageErrorType::NOT_ENOUGH_GEMS);
  LoadStoreData();
}

void ViewStoreStandard::CheckGuide() {
  constexpr struct {
    int upTo;
    int next;
  } kNextGearStage[] = {{200, 201}, {400, 401}, {600, 601}, {800, 801}, {std::numeric_limits<int>::max(), 0}};
  // At stage 150 the row is {200, 201}, so the hint names stage 201. At stage 850 the last row
  // gives 0, and the empty message hides the hint.
  const int next = BandOf(kNextGearStage, CampaignUtils::GetCurrentStageId()).next;
  storeController->SetGuide(next > 0 ? Localize(FORMAT_GUIDE, CampaignUtils::GetStageNameId(next)) : "");
}

void ViewStoreBarracks::OnCreate() {
  // Without the base call neither the refresh button nor the cells' renewal callbacks would be
  // wired.
  BaseStoreView::OnCreate();
  btAddToken->OnClick(this, [] {
    AudioManager::PlaySfxClick();
    LHeroDismissal::curTab = DismissalTab::Retire;
    UIManager::LoadUI(UIKey::HERO_DISMISSAL);
  });
}

}  // namespace qm
