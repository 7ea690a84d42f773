/*
 * Places a panel's canvas one sorting step above the canvas of the screen around it.
 */
#include "features/events/core/ChildPanel.h"

#include "engine/ui/Canvas.h"
#include "foundation/ui/BaseUI.h"

namespace qm {

void LiftAboveScreen(Component& panel) {
  Canvas* own = panel.Get<Canvas>();
  // Starts at the parent, so the panel cannot find itself.
  const BaseUI* screen = panel.GetNode().Parent()->GetInParents<BaseUI>();
  const Canvas* outer = screen ? screen->Get<Canvas>() : nullptr;
  if (!own || !outer) return;
  own->sortingLayer = outer->sortingLayer;
  own->sortingOrder = outer->sortingOrder + 1;
}

}  // namespace qm
