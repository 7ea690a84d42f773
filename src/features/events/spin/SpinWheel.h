#pragma once

#include <any>
#include <vector>

#include "data/items/RewardData.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace qm {

struct SpinData;

/// The turning wheel of a lucky spin. A `SpinStart` event draws a sector, grants it, and turns the wheel to it; the
/// stop posts `SpinEnd`.
class SpinWheel final : public Component {
 public:
  void Initialize(const SpinData& wheel);
  void RegisterListeners();
  void RemoveListeners();
  bool IsSpinning() const { return isSpinning; }
  void ShowRewards() const;

  /// The next spin of the normal wheel is paid for by an ad.
  bool isSpinByAds = false;
  float spinTime = 15;
  std::vector<RewardData> calculatedRewards;
  int rewardIndex = 0;

 private:
  void OnSpinStart();
  void Pay() const;
  Routine Turn(float targetAngle);

  const SpinData* spinData = nullptr;
  bool isSpinning = false;
  float anglePerItem = 0;

  std::vector<Ease> animationCurves;
  FIELDS(spinTime, animationCurves)
};

}  // namespace qm
