#pragma once

#include <vector>

#include "engine/audio/Sound.h"
#include "foundation/ui/BaseUI.h"

namespace qm {

class Button;
class CellReward;
class SpinWheel;
class Text;
struct SpinData;

/// What the two lucky wheels share: the sectors on show, the wheel, and the reward shown once the wheel stops.
class SpinPopup : public BaseUI {
 public:
  void OnCreate() override;
  void OnShow() override;
  void OnHide() override { RemoveListeners(); }
  void Close() override;
  void RegisterListeners() override;
  void RemoveListeners() override;
  /// Sets the wheel's sectors on a hidden copy, as the opening does.
  static void DressAhead(Node& copy);

 protected:
  virtual const SpinData& Wheel() const = 0;
  virtual void ReloadButtons() = 0;
  /// Spin buttons that may be pressed again once the wheel has stopped.
  virtual void EnableSpinButtons(bool isOn) = 0;
  bool IsSpinning() const;
  /// Leaves for the other wheel, unless this one turns.
  void SwapTo(std::string_view key);
  void StartSpin();

  Ref<SpinWheel> spinWheel;
  Ref<Button> btSpinByTicket;
  Ref<Text> txTickets;
  Sound sfxSpinning;

 private:
  void OnSpinEnd();
  void ShowSectors();

  std::vector<Ref<CellReward>> cellRewards;
  std::vector<Ref<Text>> quantityTexts;
  FIELDS(spinWheel, btSpinByTicket, txTickets, sfxSpinning, cellRewards, quantityTexts)
};

}  // namespace qm
