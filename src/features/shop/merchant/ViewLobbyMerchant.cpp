/*
 * Switches the merchant between its tabs and keeps their red dots current. curTab is the shared
 * state: Open and OnClickTab write it, and ShowCurView brings the toggles, the views and the dots
 * in line with it. That happens on show, on ShowMerchantTab and after a click.
 */
#include "features/shop/merchant/ViewLobbyMerchant.h"

#include "common/tutorial_guide/HandNavigation.h"
#include "engine/ui/Toggle.h"
#include "foundation/EventDispatcher.h"

namespace qm {

REGISTER(ViewLobbyMerchant)

void ViewLobbyMerchant::Open(MerchantTab tab) {
  // Set before the events are posted, because ShowCurView reads it when ShowMerchantTab arrives.
  curTab = tab;
  PostEvent(EventID::OpenLobbyTab, LobbyTab::Merchant);
  PostEvent(EventID::ShowMerchantTab);
}

bool ViewLobbyMerchant::CheckNotify() {
  // Goes through all the views without stopping at the first with news, so that each dot is set.
  // The result is then read back from the dots.
  for (int index = 0; index < Count(views); ++index) tabDots[index]->SetActive(views[index]->CheckNotify());
  return AnyOf(tabDots, &Node::IsActiveSelf);
}

void ViewLobbyMerchant::OnCreate() {
  RegisterListener(EventID::ShowMerchantTab, this, &ViewLobbyMerchant::ShowCurView);
  tabs->onSelected.Connect(this, [this](int index) { OnClickTab(static_cast<MerchantTab>(index)); });
  // The hand moves on also when the tab was open already.
  Toggle* tabAds = tabs->Toggles()[ToInt(MerchantTab::AdFree)];
  HandNavigation::Offer(HandNavigationType::MerchantTabAds, tabAds);
  tabAds->onRelease.Connect(this, [this, tabAds] {
    if (tabAds->IsOn()) OnClickTab(MerchantTab::AdFree);
  });
}

void ViewLobbyMerchant::ShowCurView() {
  // Set without notifying, since the event would lead to OnClickTab and from there back into this
  // method.
  tabs->Toggles()[ToInt(curTab.Get())]->SetOnWithoutNotify(true);
  for (int index = 0; index < Count(views); ++index) views[index]->SetActive(index == ToInt(curTab.Get()));
  CheckNotify();
}

void ViewLobbyMerchant::OnClickTab(MerchantTab tab) {
  curTab = tab;
  ShowCurView();
  if (tab == MerchantTab::AdFree) HandNavigation::NextIf(HandNavigationType::MerchantTabAds);
}

}  // namespace qm
