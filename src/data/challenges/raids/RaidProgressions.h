/*
 * Gives each raid its own progression type, of which only the gear raid adds state, a saved flag
 * that its reward was taken.
 */
#pragma once

#include "data/challenges/BaseModeChallengeProgression.h"

namespace qm {

class ModeGoldProgression final : public BaseModeChallengeProgression {};
class ModeGemsProgression final : public BaseModeChallengeProgression {};
class ModeHeroExpProgression final : public BaseModeChallengeProgression {};

class ModeGearProgression final : public BaseModeChallengeProgression {
 public:
  bool rewarded = false;

  // Records the claim only; the reward itself is not granted here.
  void GetReward() {
    rewarded = true;
    MarkChanged();
  }

  FIELDS(rewarded)
};

}  // namespace qm
