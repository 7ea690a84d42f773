/*
 * Declares the popup for one gear, which can display bare battle data or hold a player's gear for
 * its buttons to act on.
 */
#pragma once

#include "foundation/ui/BaseUI.h"

namespace qm {

class Button;
class GearDetails;
class UserGear;
struct BattleGearData;

/// One gear. Its opener calls the `Check` functions for the buttons that apply there.
class LGearInfo final : public BaseUI {
 public:
  void Open(const BattleGearData& detail);
  void Open(std::shared_ptr<UserGear> gear, bool linkToHeroInfo);
  void CheckEnhance();
  void CheckEquip(int64_t selectingHeroId);
  void CheckLock();
  void OnCreate() override;

  // Public because UIManager::ShowInfoGear decides at each opening whether it shows.
  Ref<Button> btSell;

 private:
  void ShowWearer();
  void ClickBtRemove();
  void ClickBtEnhance();
  void ClickBtChange();
  void ClickBtSell();
  void OnNextHandNavigation();

  // Set only by the Open that takes a UserGear; the Check functions and button handlers use it
  // without a null test.
  std::shared_ptr<UserGear> uGear;

  Ref<GearDetails> details;
  Ref<Button> btLock, btRemove, btEnhance, btChange;
  Ref<Node> icLockOn, icLockOff;
  FIELDS(btSell, details, btLock, btRemove, btEnhance, btChange, icLockOn, icLockOff)
};

}  // namespace qm
