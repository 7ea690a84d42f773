/*
 * Opens the team screen that precedes a battle and checks its slots, costs, sounds, list spacing
 * and the team it saves, then does the same for the texts of the ranking screen and the faction
 * bonus popup. Each test starts from a new game and writes its save data or DynamicValue settings
 * before the screen opens, because the screen takes its state from them. Tests that open a screen
 * repeatedly close it and wait until it is gone, so that a lookup by name or type cannot find the
 * previous one.
 */
#include "battle/play/prepare/LPrepareBattle.h"

#include "battle/play/prepare/LFactionBonus.h"
#include "data/GameData.h"
#include "data/campaign/UserCampaignData.h"
#include "data/heroes/HeroRoster.h"
#include "driver/Driver.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Interface.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/DynamicValue.h"
#include "foundation/enums/GameMode.h"
#include "foundation/enums/HeroID.h"
#include "foundation/ui/UIManager.h"
#include "support/GameTest.h"

namespace qm {
namespace {

class LPrepareBattleTest : public GameTest {
 protected:
  // OpenPrepareBattle receives nothing but the ADVENTURE mode, so the stage and the kind of
  // campaign battle travel through shared values that have to be set first.
  static void Open(int stageId, CampaignMode mode) {
    SetStage(stageId);
    DynamicValue::gameMode = GameMode::Campaign;
    DynamicValue::campaignMode = mode;
    DynamicValue::lastPlayedCampaignStage = stageId;
    UIManager::OpenPrepareBattle(PrepareBattleMode::ADVENTURE);
  }
};

TEST_F(LPrepareBattleTest, TheBackRowAndTheBonusOpenWithTheFourthMapAndEachKindOfBattleHasItsCost) {
  Driver().Run("newgame");
  // A stage id is the map times 100 plus the stage, so 400 lies just before the fourth map and 401
  // is its first stage. That single step swaps the three-slot layout for the five-slot one and
  // brings in the bonus button. On 401 the cost reads "x8" for a standard battle and "x5" for a
  // ranking one; on 110 no cost is shown.
  const struct {
    int stageId;
    CampaignMode mode;
    std::string_view script;
  } kCases[] = {
      {400, CampaignMode::Standard, "until objSlotX3 1\ngone objSlotX5 1\ngone btFactionA 1\nuntil \"x8\" 1"},
      {401, CampaignMode::Standard, "until objSlotX5 1\ngone objSlotX3 1\nuntil btFactionA 1\nuntil \"x8\" 1"},
      {401, CampaignMode::Ranking, "until objSlotX5 1\nuntil \"x5\" 1\ngone icCampaignNormal 1"},
      {110, CampaignMode::Standard, "gone txStamina 1"}};
  for (const auto& [stageId, mode, script] : kCases) {
    SCOPED_TRACE(stageId);
    Open(stageId, mode);
    Driver().Run(script);
    // Of the ids above, 110 alone is below 201, so the hand appears in the last case and must be
    // absent from the others.
    EXPECT_EQ(World::FindActive<LPrepareBattle>()->GetNode().Find("handBattle")->IsActiveSelf(), stageId < 201);
    Driver().Run("tap ui_prepare_battle/btBack\ngone ui_prepare_battle");
  }
}

TEST_F(LPrepareBattleTest, TheFrontOfTheCampaignFillsFromTheBackHeroListedFirst) {
  Driver().Run("newgame");
  SaveTeamData team;
  // The order of the entries matters. Slot 1 in front is left empty, and slot 4 is listed before
  // slot 3, so Monk moves from 4 to 1 and Lucius keeps slot 3. A choice by lowest slot number
  // would move Lucius instead.
  for (const auto& [slot, kind] :
       {std::pair(0, HeroID::Kenji), {2, HeroID::Bella}, {4, HeroID::Monk}, {3, HeroID::Lucius}})
    team.heroes[slot] = HeroRoster::ReceiveNewHero(kind, Rarity::Rare, "")->id;
  HeroRoster::SaveTeam(GameMode::Campaign, team);

  Open(401, CampaignMode::Standard);
  Driver().Run("tap ui_prepare_battle/btBattle");
  const SaveTeamData saved = HeroRoster::GetSavedTeam(GameMode::Campaign);
  EXPECT_EQ(*saved.heroes.Find(1), *team.heroes.Find(4));
  EXPECT_EQ(*saved.heroes.Find(3), *team.heroes.Find(3));
  EXPECT_FALSE(saved.heroes.Find(4));
}

TEST_F(LPrepareBattleTest, BattleClicksOnlyOnceTheTeamHasAHeroAndAnEmptyTeamHearsTheErrorAlone) {
  Driver().Run("newgame");
  HeroRoster::SaveTeam(GameMode::Campaign, SaveTeamData());
  Open(110, CampaignMode::Standard);
  // Counts how many times a clip stands in the mixer's buffer, so a sound played twice by mistake
  // would show as 2.
  const auto started = [](std::string_view clip) {
    return std::ranges::count(AudioManager::Instance().mixBuffer, AudioManager::GetSfxClip(clip));
  };
  // Click is called on the button itself, without a driver script, so the sounds are counted right
  // after it with no frame in between.
  const auto tapBattle = [] { dynamic_cast<Button*>(Interface::Find("ui_prepare_battle/btBattle"))->Click(); };

  tapBattle();
  EXPECT_EQ(started("sfx_click"), 0);
  EXPECT_EQ(started("sfx_error"), 1);

  Driver().Run("wait 0.2\ntap ui_prepare_battle/cell0\nwait 0.2");
  tapBattle();
  EXPECT_EQ(started("sfx_click"), 1);
}

TEST_F(LPrepareBattleTest, TheHeroListsLinesStandFurtherApartInTheMaze) {
  Driver().Run("newgame");
  const struct {
    GameMode mode;
    float gap;
    float spaceAfter;
  } kCases[] = {{GameMode::Gold, 20, 0}, {GameMode::Maze, 30, 30}};
  for (const auto& [mode, gap, spaceAfter] : kCases) {
    // Both cases open the screen with the same ADVENTURE argument; the mode set here is what tells
    // the maze from the gold battle.
    DynamicValue::gameMode = mode;
    UIManager::OpenPrepareBattle(PrepareBattleMode::ADVENTURE);
    // The cast gives null if the node is missing or is no ListView, and the assertion then ends
    // the test before the fields are read.
    const auto* scroller = dynamic_cast<ListView*>(Interface::Find("ui_prepare_battle/scroller"));
    ASSERT_TRUE(scroller);
    EXPECT_EQ(scroller->gap, gap);
    EXPECT_EQ(scroller->spaceAfter, spaceAfter);
    Driver().Run("tap ui_prepare_battle/btBack\ngone ui_prepare_battle");
  }
}

// The ranking's battle leads here, on the ranked stage or else on the last one won.
TEST_F(LPrepareBattleTest, TheRankingOffersItsRecordOrElseTheLastStageWon) {
  Driver().Run("newgame");
  // An unfinished stage points to the one before it: 215 gives "Stage 2-14". A passed stage gives
  // itself, 120 as "Stage 1-20". 101 has no predecessor and stays "Stage 1-1". A ranking record
  // wins over all this, so 305 gives "Stage 3-5" although the campaign stands at 215.
  const struct {
    int stageId;
    bool isPassedStage;
    int rankingStageId;
    std::string_view shown;
  } kCases[] = {{101, false, 0, "Stage 1-1"},
                {215, false, 0, "Stage 2-14"},
                {120, true, 0, "Stage 1-20"},
                {215, false, 305, "Stage 3-5"}};
  for (const auto& [stageId, isPassedStage, rankingStageId, shown] : kCases) {
    SCOPED_TRACE(shown);
    UserCampaignData& campaign = SavePart<UserCampaignData>();
    campaign.stageId = stageId;
    campaign.isPassedStage = isPassedStage;
    campaign.rankingStageId = rankingStageId;
    UIManager::LoadUI(UIKey::CAMPAIGN_RANKING);
    Driver().Run("until ui_campaign_ranking/txStage 1");
    EXPECT_EQ(dynamic_cast<Text*>(Interface::Find("ui_campaign_ranking/txStage"))->GetText(), shown);
    Driver().Run("key Back\ngone ui_campaign_ranking");
  }
}

TEST_F(LPrepareBattleTest, TheFactionBonusPopupShowsEachBonusAsAShareButHasteInPoints) {
  Driver().Run("newgame");
  TeamData team;
  for (int slot = 0; slot < 3; ++slot) team.slots.push_back({slot, BattleHeroData(HeroID::Nemesis, Rarity::Elite, 1)});
  UIManager::LoadUI<LFactionBonus>(UIKey::FACTION_BONUS)->Open(team);
  // Texts sharing a node name are gathered in the order of the tree. Comparing whole vectors
  // therefore catches a missing, extra or misplaced line as well as a wrong number.
  const auto textsNamed = [](std::string_view name) {
    std::vector<std::string> texts;
    for (Text* text : World::FindActive<LFactionBonus>()->GetNode().GetAllInChildren<Text>()) {
      if (text->GetNode().Name() == name) texts.push_back(text->GetText());
    }
    return texts;
  };

  EXPECT_EQ(textsNamed("txAttack"),
            (std::vector<std::string>{"Attack +5%", "Attack +7%", "Attack +9%", "Attack +12%"}));
  EXPECT_EQ(textsNamed("txHp"), (std::vector<std::string>{"HP +5%", "HP +7%", "HP +9%", "HP +12%"}));
  // Haste is the exception among these lines: it reads "+15" with no percent sign, and shares its
  // line with an attack share.
  EXPECT_EQ(textsNamed("abyssTexts"),
            (std::vector<std::string>{"1: Defense +30%", "2: Life Leech +6%", "3: Crit Rate +15%",
                                      "4: Crit Damage +30%", "5: Haste +15 / Attack +12%"}));
}

}  // namespace
}  // namespace qm
