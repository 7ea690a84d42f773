/*
 * Keeps one faction chosen and highlights its button. A tap changes the choice, then the
 * highlight, and last tells the owner.
 */
#include "common/widgets/FactionFilter.h"

#include "data/GameData.h"
#include "data/units/StaticUnitData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace qm {

REGISTER(FactionFilter)

void FactionFilter::OnCreate() {
  ShowEmblems();
  // A button's position is its `FactionType` number, so the order in the template matters.
  for (int index = 0; Button * button : factionButtons) {
    button->OnClick(this, [this, index] { OnClickFaction(index); });
    ++index;
  }
}

void FactionFilter::ShowEmblems() {
  for (int index = 0; Button * button : factionButtons) {
    if (const FactionData* faction = StaticTable<StaticUnitData>().GetFactionData(static_cast<FactionType>(index))) {
      if (Image* icon = button->GetNode().GetInChildren<Image>()) icon->SetPicture(faction->icon);
    }
    ++index;
  }
}

void FactionFilter::OnShow() {
  // Resets without calling `clickAction`, so the owner must reset its own list.
  curFaction = FactionType::None;
  Highlight();
}

void FactionFilter::OnClickFaction(int index) {
  // Tapping the chosen faction again reports nothing.
  if (index == ToInt(curFaction)) return;
  curFaction = static_cast<FactionType>(index);
  Highlight();
  clickAction(curFaction);
}

void FactionFilter::Highlight() {
  for (int index = 0; Button * button : factionButtons) {
    button->background = index++ == ToInt(curFaction) ? bgHighlight : bgNormal;
  }
}

}  // namespace qm
