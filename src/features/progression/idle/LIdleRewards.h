#pragma once

#include <vector>

#include "data/items/RewardData.h"
#include "foundation/ui/BaseUI.h"

namespace qm {

class Button;
class Image;
class ListView;
class Text;

/// What the idle chest holds. Every way out collects it: the gear drops are drawn once and cannot be drawn again.
class LIdleRewards final : public BaseUI {
 public:
  void OnCreate() override;
  void Open(int stageId, int seconds);
  void Back() override { ClickBtConfirm(); }
  void Close() override;

 private:
  void ClickBtConfirm();
  void ClaimAfkRewards();

  std::vector<RewardData> rewards;

  /// The battlefield that earns the income.
  Ref<Image> imgMap;
  Ref<ListView> scroller;
  Ref<Button> btConfirm;
  Ref<Text> txTimer, txGold, txExpHero, txExpAccount, txDust;
  Ref<Node> objNoteGearBag;
  FIELDS(imgMap, scroller, btConfirm, txTimer, txGold, txExpHero, txExpAccount, txDust, objNoteGearBag)
};

}  // namespace qm
