/*
 * Lets the driver play one day with each starting hero and checks that the campaign gets past
 * stage 120 without early losses.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "data/GameData.h"
#include "data/campaign/CampaignUtils.h"
#include "driver/Driver.h"
#include "support/GameTest.h"

namespace qm {
namespace {

class FreePlayTest : public GameTest, public testing::WithParamInterface<std::string> {};

// The hero's name becomes the name of the test case, so it must consist of characters that
// GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Starters, FreePlayTest, testing::Values("Monk", "Kenji", "Bella", "Lucius"),
                         [](const auto& row) { return row.param; });

TEST_P(FreePlayTest, TheFirstMapFallsOnTheFirstDayWithoutALossAtTheStart) {
  RestartUnloaded();
  std::ostringstream output;
  Driver(output).Run("freeplay 1 " + GetParam());
  EXPECT_GT(CampaignUtils::GetCurrentStageId(), 120) << output.str();
  EXPECT_THAT(output.str(), testing::HasSubstr("losses on 1-1 to 1-3: 0"));
}

}  // namespace
}  // namespace qm
