#pragma once

#include "features/events/spin/SpinPopup.h"
#include "foundation/RunState.h"

namespace qm {

/// The lucky wheel: a spin for a normal ticket, or for an ad up to ten times a day and 15 s apart.
class LSpinNormal final : public SpinPopup {
 public:
  static constexpr float INTERVAL_WATCH_ADS = 15;

  void OnCreate() override;
  void OnShow() override;

 protected:
  const SpinData& Wheel() const override;
  void ReloadButtons() override;
  void EnableSpinButtons(bool isOn) override;

 private:
  /// Seconds of the real-time clock since the game started, when the last ad spin was granted.
  static inline PerRun<double> lastTimeWatchAds{0};

  static double SecondsToWait();
  void ClickBtSpinByTicket();
  void ClickBtSpinByAds();
  void OnAdWatched();
  void ReloadCooldown();
  Routine CountDownCooldown(double seconds);
  Routine RunTimeRefresh();
  void OnNextHandNavigation();

  RoutineHandle routineRefreshAds;
  RoutineHandle routineCooldown;

  Ref<Text> txDailyRemaining, txCooldownAds, txTimeRefresh;
  Ref<Button> btSpinByAds, btGoldenSpin;
  Ref<Node> objNotifyGolden;
  FIELDS(txDailyRemaining, txCooldownAds, txTimeRefresh, btSpinByAds, btGoldenSpin, objNotifyGolden)
};

}  // namespace qm
