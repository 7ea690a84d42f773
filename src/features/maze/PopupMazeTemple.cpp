/*
 * Lets the player pick a blessing and hands its index to the opener, which has to apply it. Texts
 * and buttons are set up once on creation; Open just swaps the action.
 */
#include "features/maze/PopupMazeTemple.h"

#include "data/maze_conquest/maze/MazeTemple.h"
#include "data/maze_conquest/maze/ModeMazeData.h"
#include "engine/core/Lists.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/DebugCustom.h"

namespace qm {

REGISTER(PopupMazeTemple)

void PopupMazeTemple::OnCreate() {
  // The cast gives null if the detail is missing or of another class, and the texts then keep
  // their content.
  const auto* temple =
      dynamic_cast<const MazeBlockDetail_Temple*>(ModeMazeData::Get().GetBlockDetail(MazeBlockType::Temple));
  for (int blessing = 0; blessing < Count(txDescriptions); ++blessing) {
    if (temple) txDescriptions[blessing]->SetText(temple->GetDescription(blessing));
  }
  for (int blessing = 0; blessing < Count(btBlessings); ++blessing) {
    // The index is captured by value, so each button keeps its own number after the loop.
    btBlessings[blessing]->OnClick(this, [this, blessing] { Choose(blessing); });
  }
}

void PopupMazeTemple::Open(Callback<int> choice) {
  choiceAction = std::move(choice);
  Show();
}

void PopupMazeTemple::Choose(int blessing) {
  DebugCustom::Log("ChooseBlessing={0}", static_cast<MazeTempleBlessing>(blessing));
  choiceAction(blessing);
  Close();
}

}  // namespace qm
