/*
 * Moves the game's clock first and then has the save check for a new day.
 */
#include "support/FeatureTest.h"

#include "data/UserData.h"

namespace qm {

void FeatureTest::PassHours(double hours) {
  SkipTime(TimeSpan::FromHours(hours));
  Player().CheckNewDay();
}

}  // namespace qm
