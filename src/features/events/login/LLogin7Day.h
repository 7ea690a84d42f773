#pragma once

#include <vector>

#include "data/events/login/LoginCalendars.h"
#include "foundation/ui/BaseUI.h"

namespace qm {

class Button;
class CellReward;
class Text;

/// One day of the 7-day calendar.
class ElementLogin7Day final : public Component {
 public:
  void Initialize(const Login7DayData& day);
  void Refresh();

 private:
  void Click();

  const Login7DayData* data = nullptr;
  RewardState state = RewardState::LOCKED;

  Ref<Button> button;
  Ref<CellReward> cellReward;
  Ref<Node> objNotify, objClaimed;
  Ref<Text> txDay;
  FIELDS(button, cellReward, objNotify, objClaimed, txDay)
};

/// Seven rewards for the first seven calendar days after the first login. A missed day stays ready.
class LLogin7Day final : public BaseUI {
 public:
  void OnCreate() override;
  void OnShow() override;

 private:
  std::vector<Ref<ElementLogin7Day>> elements;
  FIELDS(elements)
};

}  // namespace qm
