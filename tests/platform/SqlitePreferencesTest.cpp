/*
 * Exercises SQLite-backed preferences on a real file in a temporary folder. Values are set on one
 * instance, pushed to disk by Flush, and read back through a second instance on the same path, so
 * the checks see what was stored and not what was held in memory. Failed writes and damaged files
 * are produced by altering the folder directly.
 */
#include "platform/SqlitePreferences.h"

#include <gtest/gtest.h>
#include <fstream>

#include "support/TemporaryFolder.h"

namespace qm {
namespace {

class SqlitePreferencesTest : public testing::Test {
 protected:
  // Must stay declared before file, whose initializer calls folder.Path().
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
    // No flush follows before the scope ends, so the reader below must get its default of 7, which
    // shows that destruction does not store pending values.
    preferences.SetInt("unflushed", 1);
  }
  const SqlitePreferences preferences(file);
  EXPECT_EQ(preferences.GetString("it's"), "'); DROP TABLE preferences; --");
  EXPECT_EQ(preferences.GetFloat("volume"), 0.3f);
  EXPECT_FALSE(preferences.HasKey("gone"));
  EXPECT_EQ(preferences.GetInt("unflushed", 7), 7);
}

TEST_F(SqlitePreferencesTest, ANewFileIsMadeByTheFirstFlushThatStoresSomething) {
  {
    SqlitePreferences preferences(file);
    EXPECT_TRUE(preferences.Flush());
    EXPECT_FALSE(std::filesystem::exists(file)) << "a launch killed now leaves nothing that looks damaged";
    preferences.SetInt("gold", 5);
    // Of the four Flush calls around here only the one after these two sets has something to
    // store: the first has no values and the last no changes.
    preferences.SetInt("gold", 5);
    EXPECT_TRUE(preferences.Flush());
    EXPECT_TRUE(preferences.Flush());
    EXPECT_EQ(preferences.StoredFlushes(), 1);
  }
  const SqlitePreferences reopened(file);
  EXPECT_EQ(reopened.GetInt("gold"), 5);
  EXPECT_FALSE(reopened.SetAsideFile());
}

TEST_F(SqlitePreferencesTest, AFailedWriteIsReportedAndGoesOutWithTheNextFlush) {
  SqlitePreferences preferences(file);
  // SQLite keeps its rollback journal beside the database under this name. A directory in that
  // place stops the journal from being created, so the write fails.
  const std::filesystem::path journalBlocker = file.string() + "-journal";
  std::filesystem::create_directory(journalBlocker);
  preferences.SetInt("gold", 5);
  EXPECT_FALSE(preferences.Flush());

  std::filesystem::remove(journalBlocker);
  EXPECT_TRUE(preferences.Flush());
  // The first instance is still open, so this value comes from the file and not from its memory.
  EXPECT_EQ(SqlitePreferences(file).GetInt("gold"), 5);
}

TEST_F(SqlitePreferencesTest, SetsEachDamagedOrEmptyFileAsideUntouched) {
  const std::pair<std::string, std::string> cases[] = {
      {"save.db.damaged-1", "save.db.damaged-1" + std::string(2000, 'x')},
      {"save.db.damaged-2", ""},
  };
  for (const auto& [name, garbage] : cases) {
    // The temporary stream closes at the end of the statement, so the bytes are written before the
    // file is opened as a database.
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
