/*
 * Lets the player choose one relic from an offer and reports its position. The static Open loads
 * the popup and hands over to the member Open, which fills the cards; a card tap moves the choice,
 * and the confirm button closes the popup and reports it. An empty offer is answered with -1.
 */
#include "features/maze/relics/LRelicChoose.h"

#include "engine/core/Lists.h"
#include "engine/ui/Button.h"
#include "features/maze/relics/RelicCard.h"
#include "foundation/ui/UIKey.h"
#include "foundation/ui/UIManager.h"

namespace qm {

REGISTER(LRelicChoose)

void LRelicChoose::Open(std::vector<RelicModelData> offer, Callback<int> confirmAction) {
  // Answered without loading the popup, so the caller's flow goes on when there is nothing to
  // choose.
  if (offer.empty()) return confirmAction(-1);
  if (const auto popup = UIManager::LoadUI<LRelicChoose>(UIKey::RELIC_CHOOSE)) {
    popup->Open(std::move(confirmAction), std::move(offer));
  }
}

void LRelicChoose::OnCreate() { btConfirm->OnClick(this, &LRelicChoose::ClickBtConfirm); }

void LRelicChoose::Open(Callback<int> confirm, std::vector<RelicModelData> offer) {
  index = -1;
  relics = std::move(offer);
  confirmAction = std::move(confirm);
  if (relics.empty()) {
    Hide();
    if (confirmAction) confirmAction(-1);
    return;
  }
  for (int position = 0; position < Count(cards); ++position) {
    cards[position]->Hide();
    // Cards beyond the offer stay hidden: with two relics, the card at position 2 is skipped.
    if (position >= Count(relics)) continue;
    cards[position]->Initialize(position, relics[position], {this, &LRelicChoose::OnChooseRelic});
    cards[position]->button->interactable = true;
  }
  Show();
}

void LRelicChoose::OnChooseRelic(int position) {
  // Tapping the chosen card again keeps it chosen.
  if (position == index) return;
  index = position;
  Highlight();
}

void LRelicChoose::Highlight() {
  for (int position = 0; position < Count(cards); ++position) cards[position]->Highlight(position == index);
}

void LRelicChoose::ClickBtConfirm() {
  if (index == -1) return;
  Close();
  confirmAction(index);
}

}  // namespace qm
