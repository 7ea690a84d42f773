/*
 * Checks that a team borrowed from the campaign can be edited without changing the campaign's own
 * saved team.
 */
#include "battle/play/prepare/LineUp.h"
#include "data/GameData.h"
#include "data/heroes/HeroRoster.h"
#include "foundation/enums/GameMode.h"
#include "foundation/enums/HeroID.h"
#include "foundation/enums/Rarity.h"
#include "support/GameTest.h"

namespace qm {

class LineUpTest : public GameTest {};

TEST_F(LineUpTest, EditingABorrowedTeamLeavesTheCampaignsAlone) {
  LineUp campaign(GameMode::Campaign, 3);
  campaign.Add(HeroRoster::ReceiveNewHero(HeroID::Kenji, Rarity::Rare, "")->id);
  campaign.Save();

  LineUp raid(GameMode::Gold, 3, true);
  // Nothing was saved for Gold, so this hero can come only from the campaign team saved above.
  ASSERT_TRUE(raid.HeroAt(0));
  raid.Remove(0);
  // A new LineUp reads the saved team, not the object edited earlier.
  EXPECT_TRUE(LineUp(GameMode::Campaign, 3).HeroAt(0));
}

}  // namespace qm
