#include "foundation/ui/popups/Tooltips.h"

#include "engine/input/Input.h"
#include "engine/ui/Text.h"

namespace qm {

REGISTER(Tooltips)

void Tooltips::Show(std::string_view content, Vec2 position, TextAlign textAnchor) {
  // The box hangs above the pointer, so that the finger that asked for it does not cover it.
  constexpr float kAbovePointer = 60;
  Hide();
  isShowDone = false;
  textContent->SetText(content);
  textContent->SetAlign(textAnchor);
  SetActive(true);
  bgText->MoveToScreen(ValidateShowPoint(position - Vec2(0, bgText->Size().y / 2 + kAbovePointer)));
  Delay(EndOfFrame(), [this] { isShowDone = true; });
}

void Tooltips::OnFrame() {
  if (isShowDone && Input::WasPointerReleased()) Close();
}

/// A box that reaches over an edge is moved back to 10 units inside it; one that does not stays where it is.
Vec2 Tooltips::ValidateShowPoint(Vec2 center) const {
  constexpr float kMargin = 10;
  const Rect screen = Get<Widget>()->ScreenRect();
  const Vec2 half = bgText->Size() / 2.f;
  for (const int axis : {0, 1}) {
    if (center[axis] - half[axis] < screen.min[axis]) center[axis] = screen.min[axis] + half[axis] + kMargin;
    if (center[axis] + half[axis] > screen.max[axis]) center[axis] = screen.max[axis] - half[axis] - kMargin;
  }
  return center;
}

}  // namespace qm
