#pragma once

#include <vector>

#include "data/events/BaseGameEventData.h"
#include "engine/scene/Prefab.h"
#include "foundation/RunState.h"
#include "foundation/ui/BaseUI.h"

namespace qm {

class Button;
class CellReward;
class Image;
class LEventCheckIn;
class Text;

/// A reward of a check-in day, with its marks.
class CellRewardBattlePass final : public Component {
 public:
  void Load(const RewardData& reward);
  void SetLock(bool isOn) { objLocked->SetActive(isOn); }
  void SetComplete(bool isOn) { objClaimed->SetActive(isOn); }

 private:
  Ref<CellReward> cellReward;
  Ref<Node> objClaimed, objLocked;
  FIELDS(cellReward, objClaimed, objLocked)
};

/// One day of an event's check-in pass.
class ElementEventCheckIn final : public Component {
 public:
  void Initialize(LEventCheckIn& popup, int dayIndex, const EventCheckInData& day);
  void CheckAvailable();

 private:
  static void Fill(const std::vector<Ref<CellRewardBattlePass>>& cells, const std::vector<RewardData>& rewards);
  void SetCompleted(const std::vector<Ref<CellRewardBattlePass>>& cells) const;

  Ref<LEventCheckIn> controller;
  int index = 0;

  Ref<Text> txDay;
  std::vector<Ref<CellRewardBattlePass>> cellFree, cellPaid;
  Ref<Button> btClaim, btClaimMore;
  Ref<Node> objClaimed;
  FIELDS(txDay, cellFree, cellPaid, btClaim, btClaimMore, objClaimed)
};

/// An event's check-in pass: a free reward for each day since the event began, and a pass reward once bought.
class LEventCheckIn final : public BaseUI {
 public:
  /// The event to show, set before opening. The popup is made anew at each opening.
  static inline PerRun<GameEvent> eventType{GameEvent::NONE};

  void OnCreate() override;
  void OnShow() override;
  void ReloadElements();
  void ClaimDay(int dayIndex);
  void ClickBtBuyPass();

 private:
  void ClickBtClaimAll();
  void ReloadItemHave();
  Routine RunTimer();

  int priceCrystal = 0;
  std::vector<Ref<ElementEventCheckIn>> elements;

  Prefab elementPrefab;
  Ref<Image> icItem;
  Ref<Text> txItemHave, txTimeLeft, txPricePass;
  Ref<Button> btBuyPass, btClaimAll;
  Ref<Node> groupElements;
  FIELDS(elementPrefab, icItem, txItemHave, txTimeLeft, txPricePass, btBuyPass, btClaimAll, groupElements)
};

}  // namespace qm
