#include "data/GameData.h"
#include "data/UserData.h"
#include "data/campaign/UserCampaignData.h"
#include "data/heroes/UserHeroData.h"
#include "driver/Driver.h"
#include "platform/Preferences.h"
#include "platform/Service.h"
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

TEST_F(SaveWritesTest, ALostCampaignBattleWritesOnceAsItBeginsAndThatWriteSurvivesARestart) {
  const int writesBefore = SaveWrites();
  // The starter hero alone loses at 10-1, and a lost battle changes nothing in the save.
  Driver().Run(
      "tap btBattle\ntap scroller/cell0\ntap ui_prepare_battle/btBattle\nuntil ui_end_lose 200\n"
      "tap btHome\nuntil btBattle 30\nwait 3");
  EXPECT_EQ(SaveWrites() - writesBefore, 1) << "the team, the day's count of battles and the daily quests";

  Restart();
  EXPECT_EQ(SavePart<UserCampaignData>().dailyPlayed, 1);
  EXPECT_EQ(SavePart<UserCampaignData>().stageId, 1001);
  EXPECT_EQ(SavePart<UserHeroData>().GetSavedTeam(GameMode::Campaign).heroes.size(), 1u);
}

}  // namespace
}  // namespace qm
