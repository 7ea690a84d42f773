/*
 * Checks how the game treats its data folder: it saves on closing, refuses a second copy, sets an
 * unreadable save aside and shuts other users out. The tests close the fixture's game before they
 * touch its files or move its folder.
 */
#include "app/Game.h"

#include <gmock/gmock.h>
#include <fstream>

#include "data/items/ItemUtils.h"
#include "platform/Analytics.h"
#include "platform/Cloud.h"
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

TEST_F(GameTest, ThePlayerIsToldOfADamagedOrEmptySave) {
  for (const std::string& garbage : {std::string(2000, 'x'), std::string()}) {
    // Closing saves, so the game must be gone before the garbage is written, or it would overwrite
    // it.
    game.reset();
    // Clears what the round before has left, so that the kept file is again numbered 1.
    std::filesystem::remove(dataFolder.Path() / "save.db.damaged-1");
    std::ofstream(dataFolder.Path() / "save.db") << garbage;
    RestartUnloaded();
    game->Launch();
    RunFor(1);
    EXPECT_TRUE(IsTextShown(
        "Your save could not be read, so a new game begins.\nThe damaged file was kept as save.db.damaged-1."))
        << garbage.size() << " bytes";
  }
}

TEST_F(GameTest, KeepsEveryFileOfThePlayerToThePlayer) {
  game.reset();
  // Names a folder that does not exist yet, so its permissions are those the game gives it.
  options.dataFolder = dataFolder.Path() / "player";
  Restart();
  Service<Cloud>().BeginSession({.userId = "someone", .accountName = "someone", .token = "secret"});
  dynamic_cast<EmbeddedCloud&>(Service<Cloud>()).GetBackend();
  Service<Analytics>().LogEvent("checked", {});
  ASSERT_TRUE(game->Save());

  namespace fs = std::filesystem;
  const fs::perms others = fs::perms::group_all | fs::perms::others_all;
  EXPECT_EQ(fs::status(options.dataFolder).permissions(), fs::perms::owner_all);
  std::vector<std::string> files;
  for (const fs::directory_entry& file : fs::directory_iterator(options.dataFolder)) {
    files.push_back(file.path().filename());
    EXPECT_EQ(file.status().permissions() & others, fs::perms::none) << file.path().filename();
  }
  // Makes sure that the loop above did see these four files, as it would pass on an empty folder.
  EXPECT_THAT(files, testing::IsSupersetOf({"save.db", "session.json", "online.db", "analytics.jsonl"}));
}

}  // namespace
}  // namespace qm
