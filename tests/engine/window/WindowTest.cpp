/*
 * Checks that the screen is fitted at 9:16 and centred in landscape, tall and exactly matching
 * windows.
 */
#include "engine/window/Window.h"

namespace qm {
namespace {

TEST(WindowTest, TheScreenKeepsItsProportionsInTheMiddle) {
  EXPECT_EQ(Letterbox({720, 1280}), (Rect{{0, 0}, {720, 1280}}));
  // Height limits here: 640 * 9 / 16 = 360 wide, leaving (1000 - 360) / 2 = 320 on each side.
  EXPECT_EQ(Letterbox({1000, 640}), (Rect{{320, 0}, {680, 640}}));
  EXPECT_EQ(Letterbox({360, 1000}), (Rect{{0, 180}, {360, 820}}));
}

}  // namespace
}  // namespace qm
