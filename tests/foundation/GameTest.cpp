#include "foundation/Game.h"

#include <gmock/gmock.h>
#include <fstream>

#include "data/items/ItemUtils.h"
#include "support/GameTest.h"

namespace qm {
namespace {

TEST_F(GameTest, ClosingSaves) {
  ItemUtils::Receive(ItemType::GOLD, 123, "");
  const std::int64_t gold = ItemUtils::GetQuantityHave(ItemType::GOLD);
  Restart();
  EXPECT_EQ(ItemUtils::GetQuantityHave(ItemType::GOLD), gold);
}

TEST_F(GameTest, ASecondCopyOnTheSameFolderIsRefusedAndLeavesTheFirstRunning) {
  EXPECT_THAT([this] { Game second(options); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")));
  EXPECT_TRUE(game->Save());
}

TEST_F(GameTest, ThePlayerIsToldOfADamagedSave) {
  game.reset();
  std::ofstream(dataFolder.Path() / "save.db") << std::string(2000, 'x');
  RestartUnloaded();
  game->Launch();
  RunFor(1);
  EXPECT_TRUE(IsTextShown(
      "Your save could not be read, so a new game begins.\nThe damaged file was kept as save.db.damaged-1."));
}

}  // namespace
}  // namespace qm
