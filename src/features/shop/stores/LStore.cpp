/*
 * Runs the store screen's tabs. The number of curStore is the index into both the toggles and
 * tabViews, so the two must keep the same order. OpenStore sets curStore before loading the
 * screen, and OnShow then marks its toggle and shows its view.
 */
#include "features/shop/stores/LStore.h"

#include "data/MasterInfo.h"
#include "data/campaign/CampaignUtils.h"
#include "data/shop/stores/StoreData.h"
#include "engine/ui/ArtAhead.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "features/shop/stores/BaseStoreView.h"
#include "foundation/ui/UIKey.h"
#include "foundation/ui/UIManager.h"

namespace qm {

REGISTER(LStore)

namespace {

const bool kIsStoreDressedAhead = ArtAhead::DressWith("UI/" + std::string(UIKey::STORE), &LStore::DressAhead);

}  // namespace

void LStore::SetGuide(std::string_view message) {
  txGuide->SetText(message);
  boxGuide->SetActive(!message.empty());
}

void LStore::OnCreate() {
  for (BaseStoreView* view : tabViews) view->storeController = this;
  tabs->onSelected.Connect(this, &LStore::OnSwitchTab);
}

void LStore::OnShow() {
  ShowTabs();
  OnSwitchTab(ToInt(curStore.Get()));
}

void LStore::DressAhead(Node& copy) {
  LStore* screen = copy.Get<LStore>();
  if (!screen) return;
  const int opened = ToInt(curStore.Get());
  screen->ShowTabs();
  // Calls ShowView and not OnSwitchTab, so dressing a copy leaves curStore alone.
  screen->ShowView(opened);
  BaseStoreView& view = *screen->tabViews[opened];
  // The view's CheckGuide writes its hint through this pointer, so it is set before the view is
  // dressed.
  view.storeController = screen;
  view.DressAhead();
}

void LStore::ShowTabs() {
  const int stageId = CampaignUtils::GetCurrentStageId();
  for (int index = 0; index < Count(tabViews); ++index) {
    tabs->Toggles()[index]->SetActive(stageId >= tabViews[index]->Data().GetUnlockStage());
  }
  // Marks the toggle without raising onSelected; OnShow calls OnSwitchTab itself.
  tabs->Toggles()[ToInt(curStore.Get())]->SetOnWithoutNotify(true);
}

void LStore::OnSwitchTab(int index) {
  curStore = static_cast<StoreType>(index);
  ShowView(index);
}

void LStore::ShowView(int index) {
  for (int view = 0; view < Count(tabViews); ++view) tabViews[view]->SetActive(view == index);
}

void UIManager::OpenStore(StoreType storeType) {
  // When the time check fails, curStore keeps its former tab.
  if (!MasterInfo::CheckTime()) return;
  LStore::curStore = storeType;
  LoadUI(UIKey::STORE);
}

}  // namespace qm
