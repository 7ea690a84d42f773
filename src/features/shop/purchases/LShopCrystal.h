/*
 * Declares the crystal shop screen, which redraws its balance through one private reload.
 */
#pragma once

#include "foundation/ui/BaseUI.h"

namespace qm {

class Text;

class LShopCrystal final : public BaseUI {
 public:
  void OnCreate() override;
  void OnShow() override;

 private:
  void Reload();

  Ref<Text> txTitle, txCrystalHave;
  FIELDS(txTitle, txCrystalHave)
};

}  // namespace qm
