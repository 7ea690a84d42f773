/*
 * Gives screens their default closing behaviour: the back action and the close listener both end
 * in the virtual `Close`, so an override serves both.
 */
#include "foundation/ui/BaseUI.h"

#include "engine/ui/Canvas.h"
#include "foundation/ui/UIManager.h"

namespace qm {

REGISTER(BaseUI)

void BaseUI::Close() {
  Hide();
  if (isLoadFromResources) UIManager::HideUI(*this);
}

void BaseUI::Back() {
  if (isBackable) Close();
}

bool BaseUI::IsBackable() const { return IsActive(); }

void BaseUI::ListenOnClose() {
  if (IsActive()) Close();
}

void BaseUI::SetSortingOrder(int order) {
  // A screen without a canvas is left as it is.
  if (Canvas* canvas = Get<Canvas>()) canvas->sortingOrder = order;
}

}  // namespace qm
