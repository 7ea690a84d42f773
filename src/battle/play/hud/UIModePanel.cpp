/*
 * Gives mode panels their clock and a shared way to show a text with its box.
 */
#include "battle/play/hud/UIModePanel.h"

#include "engine/ui/Text.h"
#include "foundation/Extensions.h"

namespace qm {

REGISTER(UIModePanel)

void UIModePanel::UpdateBattleTime(int remainingTime) {
  // A panel may have no clock.
  if (txBattleTime) Reveal(*txBattleTime, Extensions::ToStringTimer(remainingTime));
}

void UIModePanel::Reveal(Text& text, std::string_view content) {
  text.SetText(content);
  text.GetNode().Parent()->Show();
}

}  // namespace qm
