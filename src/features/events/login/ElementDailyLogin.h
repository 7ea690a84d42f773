#pragma once

#include "data/events/login/LoginCalendars.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace qm {

class Button;
class CellReward;
class LLogin30Day;
class Text;

/// One day of the 30-day calendar: its free reward and its pass reward.
class ElementDailyLogin final : public Component {
 public:
  void Initialize(LLogin30Day& screen, int dayIndex, const Login30DayData& day);
  void CheckAvailable();
  /// The row of the next day counts down to it.
  void CheckNextDay();

 private:
  void ClickBtClaim();
  Routine CountDown();
  void ShowTime() const;

  Ref<LLogin30Day> owner;
  int index = 0;
  const Login30DayData* data = nullptr;

  Ref<Text> txDay, txTime;
  Ref<CellReward> cellFree, cellPaid;
  Ref<Node> objLockPaid, notifyClaim, objClaimed;
  Ref<Button> btClaim, btClaimMore;
  FIELDS(txDay, txTime, cellFree, cellPaid, objLockPaid, notifyClaim, objClaimed, btClaim, btClaimMore)
};

}  // namespace qm
