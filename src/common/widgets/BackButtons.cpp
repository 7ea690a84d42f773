/*
 * Binds buttons by name to the screen's `Back` on the first frame, leaving those that already have
 * an action.
 */
#include "common/widgets/BackButtons.h"

#include "engine/ui/Button.h"
#include "foundation/ui/BaseUI.h"

namespace qm {

REGISTER(BackButtons)

void BackButtons::OnFirstFrame() {
  BaseUI* screen = GetNode().GetInParents<BaseUI>();
  if (!screen) return;
  for (Button* button : GetNode().GetAllInChildren<Button>()) {
    const std::string& name = button->Name();
    const bool leadsBack = name == "btClose" || name == "btBack" || name == "btBackground";
    // A button under a nested `BackButtons` belongs to that one and its screen.
    const bool isOwn = button->GetNode().GetInParents<BackButtons>() == this;
    if (leadsBack && isOwn && button->onClick.IsEmpty()) button->OnClick(screen, &BaseUI::Back);
  }
}

}  // namespace qm
