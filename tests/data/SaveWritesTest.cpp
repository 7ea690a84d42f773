#include "driver/Driver.h"
#include "engine/core/Json.h"
#include "foundation/enums/GameMode.h"
#include "platform/Preferences.h"
#include "platform/Service.h"
#include "platform/SqlitePreferences.h"
#include "support/GameTest.h"

namespace qm {
namespace {

int SaveWrites() { return Service<Preferences>().StoredFlushes(); }

class SaveWritesTest : public GameTest {
 protected:
  SaveWritesTest() {
    RestartUnloaded();
    Driver().Run("newgame\nstage 1001\nwait 2");
  }
};

TEST_F(SaveWritesTest, ALostCampaignBattleWritesOnceAsItBeginsAndThatWriteIsOnTheDisk) {
  const int writesBefore = SaveWrites();
  // The starter hero alone loses at 10-1, and a lost battle changes nothing in the save.
  Driver().Run(
      "tap btBattle\ntap scroller/cell0\ntap ui_prepare_battle/btBattle\nuntil ui_end_lose 200\n"
      "tap btHome\nuntil btBattle 30\nwait 3");
  EXPECT_EQ(SaveWrites() - writesBefore, 1) << "the team, the day's count of battles and the daily quests";

  // What a kill would leave: the file as it stands, read beside the running game, which saves again when it closes.
  const SqlitePreferences stored(dataFolder.Path() / "save.db");
  const Json campaign = Json::Parse(stored.GetString("key_user_campaign"));
  EXPECT_EQ(campaign["dailyPlayed"], Json(1));
  EXPECT_EQ(campaign["stageId"], Json(1001));
  const Json teams = Json::Parse(stored.GetString("key_user_heroes"))["savedTeams"];
  EXPECT_EQ(teams[std::to_string(static_cast<int>(GameMode::Campaign))].Dump(), R"({"heroes":{"0":0}})");
}

}  // namespace
}  // namespace qm
