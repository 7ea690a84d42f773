/*
 * Shows the first icons of the ring, as many as there are stacks.
 */
#include "battle/core/presentation/StackRing.h"

#include "engine/core/Lists.h"

namespace qm {

namespace {

constexpr float kStackTurnDegrees = 60;

}  // namespace

void StackRing::SetStack(int count) {
  stacks = std::min(count, Count(stackIcons));
  for (int index = 0; index < Count(stackIcons); ++index) {
    // The first icon stands at 60 degrees, the sixth at 360.
    stackIcons[index]->SetLocalRotation(kStackTurnDegrees * static_cast<float>(index + 1));
    stackIcons[index]->SetActive(index < stacks);
  }
  Show();
}

}  // namespace qm
