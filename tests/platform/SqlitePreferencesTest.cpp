#include "platform/SqlitePreferences.h"

#include <gtest/gtest.h>
#include <fstream>

#include "support/TemporaryFolder.h"

namespace qm {
namespace {

class SqlitePreferencesTest : public testing::Test {
 protected:
  TemporaryFolder folder;
  std::filesystem::path file = folder.Path() / "save.db";
};

TEST_F(SqlitePreferencesTest, KeepsWhatWasFlushedAndNothingElse) {
  {
    SqlitePreferences preferences(file);
    preferences.SetString("it's", "'); DROP TABLE preferences; --");
    preferences.SetFloat("volume", 0.3f);
    preferences.SetInt("gone", 1);
    ASSERT_TRUE(preferences.Flush());
    preferences.DeleteKey("gone");
    ASSERT_TRUE(preferences.Flush());
    preferences.SetInt("unflushed", 1);
  }
  const SqlitePreferences preferences(file);
  EXPECT_EQ(preferences.GetString("it's"), "'); DROP TABLE preferences; --");
  EXPECT_EQ(preferences.GetFloat("volume"), 0.3f);
  EXPECT_FALSE(preferences.HasKey("gone"));
  EXPECT_EQ(preferences.GetInt("unflushed", 7), 7);
}

TEST_F(SqlitePreferencesTest, ANewFileIsFirstWrittenByAFlushThatStoresSomething) {
  {
    SqlitePreferences preferences(file);
    EXPECT_TRUE(preferences.Flush());
    EXPECT_EQ(preferences.StoredFlushes(), 0);
    EXPECT_EQ(std::filesystem::file_size(file), 0u);
  }
  {
    SqlitePreferences killedBeforeItsFirstSave(file);
    EXPECT_FALSE(killedBeforeItsFirstSave.HasKey("gold"));
    EXPECT_FALSE(killedBeforeItsFirstSave.SetAsideFile());
    killedBeforeItsFirstSave.SetInt("gold", 5);
    killedBeforeItsFirstSave.SetInt("gold", 5);
    EXPECT_TRUE(killedBeforeItsFirstSave.Flush());
    EXPECT_TRUE(killedBeforeItsFirstSave.Flush());
    EXPECT_EQ(killedBeforeItsFirstSave.StoredFlushes(), 1);
  }
  EXPECT_EQ(SqlitePreferences(file).GetInt("gold"), 5);
}

TEST_F(SqlitePreferencesTest, AFailedWriteIsReportedAndGoesOutWithTheNextFlush) {
  SqlitePreferences preferences(file);
  const std::filesystem::path journalBlocker = file.string() + "-journal";
  std::filesystem::create_directory(journalBlocker);
  preferences.SetInt("gold", 5);
  EXPECT_FALSE(preferences.Flush());

  std::filesystem::remove(journalBlocker);
  EXPECT_TRUE(preferences.Flush());
  EXPECT_EQ(SqlitePreferences(file).GetInt("gold"), 5);
}

TEST_F(SqlitePreferencesTest, SetsEachDamagedFileAsideUntouched) {
  for (const std::string name : {"save.db.damaged-1", "save.db.damaged-2"}) {
    const std::string garbage = name + std::string(2000, 'x');
    std::ofstream(file) << garbage;
    const SqlitePreferences preferences(file);
    ASSERT_EQ(preferences.SetAsideFile(), folder.Path() / name);
    std::string kept;
    std::ifstream(folder.Path() / name) >> kept;
    EXPECT_EQ(kept, garbage);
  }
}

}  // namespace
}  // namespace qm
