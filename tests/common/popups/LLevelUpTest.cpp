/*
 * Checks that the level-up popup brings up the new level after a delay and can be closed only once
 * it has been shown.
 */
#include "common/popups/LLevelUp.h"

#include "data/profile/LevelUpData.h"
#include "driver/Driver.h"
#include "foundation/ui/UIManager.h"
#include "support/GameTest.h"

namespace qm {
namespace {

using LLevelUpTest = GameTest;

TEST_F(LLevelUpTest, ShowsTheLevelAndOnlyThenLetsATapCloseIt) {
  UIManager::LoadUI<LLevelUp>(UIKey::LEVEL_UP)->Open({11, 12, {{ItemType::GEMS, 10}, {ItemType::STAMINA, 10}}});
  EXPECT_FALSE(IsTextShown("12"));
  RunFor(0.5f);
  // This tap comes too early and must be ignored: the level still appears 0.4 seconds later.
  Tap("btnBackground");
  RunFor(0.4f);
  EXPECT_TRUE(IsTextShown("12"));
  RunFor(0.5f);
  Driver().Run("audit\ntap btnBackground\ngone txLevel");
}

}  // namespace

}  // namespace qm
