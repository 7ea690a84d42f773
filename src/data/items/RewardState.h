/*
 * Derives a reward's state from two flags; claimed wins even over not earned.
 */
#pragma once

namespace qm {

enum class RewardState { CLAIMED, READY, LOCKED };

constexpr RewardState RewardStateOf(bool isClaimed, bool isEarned) {
  if (isClaimed) return RewardState::CLAIMED;
  return isEarned ? RewardState::READY : RewardState::LOCKED;
}

}  // namespace qm
