/*
 * Runs the base arrangement first, then scales each flowing child by the smaller ratio of the area
 * to its bounds.
 */
#include "engine/ui/FitBox.h"

#include <algorithm>

#include "engine/scene/Prefab.h"
#include "engine/ui/Layout.h"

namespace qm {

REGISTER(FitBox)
REGISTER_ELEMENT(fit, FitBox)

void FitBox::ArrangeContent(const Rect& area) {
  Widget::ArrangeContent(area);
  for (Widget* child : Layout::FlowingChildren(*this)) {
    const Vec2 size = child->Bounds().Size();
    if (size.x <= 0 || size.y <= 0) continue;
    // A child of 100 by 50 in an area of 200 by 200 gets min(2, 4) = 2.
    child->GetNode().SetLocalScale(std::min(area.Width() / size.x, area.Height() / size.y));
  }
}

}  // namespace qm
