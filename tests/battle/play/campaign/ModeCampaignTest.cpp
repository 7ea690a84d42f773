/*
 * Plays campaign stages from entry to result and checks what they pay, cost, record and unlock.
 * Enter writes the progress, team and stage into the save and the static values, loads the game
 * scene and hands back the running mode; the tests then let the battle run, kill units, or set the
 * timer and end it by hand. Rewards, progress and logged events are read after one further step.
 * Results are compared with the stage table or with amounts taken before the battle, so they do
 * not depend on what the save started with.
 */
#include "battle/play/campaign/ModeCampaign.h"

#include "battle/core/unit/BaseBoss.h"
#include "battle/core/unit/BaseEnemy.h"
#include "battle/play/hud/UIGamePlay.h"
#include "battle/play/results/LWin.h"
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/campaign/UserCampaignData.h"
#include "data/items/ItemUtils.h"
#include "data/profile/UserSettingData.h"
#include "data/stats/TeamData.h"
#include "driver/Driver.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Toggle.h"
#include "foundation/AudioManager.h"
#include "foundation/DynamicValue.h"
#include "foundation/enums/GameMode.h"
#include "foundation/enums/HeroID.h"
#include "foundation/ui/UIManager.h"
#include "support/BattleTest.h"

namespace qm {
namespace {

class ModeCampaignTest : public BattleTest {
 protected:
  static UserCampaignData& Progress() { return SavePart<UserCampaignData>(); }
  static const CampaignStageData& Stage(int id) { return *StaticTable<StaticCampaignData>().GetStageData(id); }
  // Returns the first stage, from the given one onwards and including it, that has a boss or has
  // none, as asked. Such a stage must exist: the last stage is its own successor, so the search
  // would not end there.
  static int FindStage(int from, bool hasBoss) {
    while ((Stage(from).idBoss != EnemyID::None) != hasBoss) from = CampaignUtils::GetNextStageId(from);
    return from;
  }

  // Everything is set before the scene is loaded, because the mode is built from these values. The
  // returned reference belongs to the loaded scene and is not to be used after the next call.
  ModeCampaign& Enter(int stageId, int heroLevel = 200) {
    GameConfig::Instance().enableTutorial = false;
    Progress().stageId = stageId;
    DynamicValue::gameMode = GameMode::Campaign;
    DynamicValue::lastPlayedCampaignStage = stageId;
    DynamicValue::staminaConsume = 8;
    DynamicValue::teamA = std::make_shared<TeamData>();
    for (const int slot : {2, 0})
      DynamicValue::teamA->slots.push_back({slot, {HeroID::Kenji, Rarity::Mythical, heroLevel}});
    LoadScene("Game");
    Step();
    return dynamic_cast<ModeCampaign&>(Mode());
  }

  // Gives the battle up to 240 seconds and tells whether it ended. The step afterwards lets the
  // work that follows the ending be done before a test reads rewards and progress.
  bool RunToEnd() {
    const bool hasEnded = RunUntil([&] { return Mode().isEndMode; }, 240);
    Step();
    return hasEnded;
  }

  // Returns a list of its own, so a loop over it may kill the units it visits.
  static UnitList Enemies() { return GameController::Instance().GetAliveUnits(false, false); }
  static int64_t Have(ItemType type) { return ItemUtils::GetQuantityHave(type); }
};

TEST_F(ModeCampaignTest, AWinPaysStaminaGrantsRewardsAndAdvances) {
  const int64_t gold = Have(ItemType::GOLD);
  ModeCampaign& mode = Enter(101);
  ASSERT_TRUE(RunToEnd());
  EXPECT_TRUE(mode.isTeamAWin);
  EXPECT_EQ(Have(ItemType::GOLD) - gold, Stage(101).gold);
  EXPECT_EQ(LoggedEvents("spend_resource").size(), 1u);
  EXPECT_EQ(Progress().stageId, 102);
  // An ordinary win counts for the ranking too, with the timer of the battle as its time.
  EXPECT_EQ(Progress().rankingStageId, 101);
  EXPECT_EQ(Progress().rankingTime, mode.battleTimer);
  // One event for each of the two heroes in the team.
  EXPECT_EQ(LoggedEvents("stage_hero").size(), 2u);
  // Long enough for any slow motion at the end to be over and the speed to be back to normal.
  RunFor(5);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(ModeCampaignTest, EveryStageComesToAnEnd) {
  SavePart<UserSettingData>().autoSkill = true;
  // The exchange moves on to the next stage and keeps the one just played in previous. The last
  // stage leads to itself, so both become equal and the loop ends.
  for (int stageId = 101, previous = 0; stageId != previous;
       previous = std::exchange(stageId, CampaignUtils::GetNextStageId(stageId))) {
    // The heroes grow with the map: stage 101 is played at level 60, stage 205 at level 80 and
    // stage 901 at level 220.
    Enter(stageId, 40 + 20 * (stageId / 100));
    ASSERT_TRUE(RunToEnd()) << stageId;
  }
}

TEST_F(ModeCampaignTest, AWinAfterTheClockRanOutShowsNoTimeLeft) {
  ModeCampaign& mode = Enter(105);
  // One second past the limit would leave minus one, and the popup has to show zero instead.
  mode.battleTimer = CampaignUtils::CAMPAIGN_BATTLE_TIME + 1;
  mode.EndGame(true);
  Driver().Run("until \"Time: 00:00\" 20");
}

TEST_F(ModeCampaignTest, TheVictoryPopupLeadsOnWhereTheLobbyHasNothingNewToShow) {
  const int beforeWorldBoss = CampaignUtils::GetStageUnlockMode(GameMode::WorldBoss) - 1;
  const struct {
    int stageId;
    bool hasNext, pointsHome, pointsNext, homeReacts, hasStatistics;
  } kCases[] = {{101, false, true, false, true, false}, {102, false, true, false, true, false},
                {103, true, false, true, false, false}, {120, false, false, false, true, false},
                {205, true, false, false, true, true},  {beforeWorldBoss, false, true, false, true, true}};
  for (const auto& [stageId, hasNext, pointsHome, pointsNext, homeReacts, hasStatistics] : kCases) {
    SCOPED_TRACE(stageId);
    ModeCampaign& mode = Enter(stageId);
    // With 45 of the 180 seconds used, 135 remain, which is the 02:15 expected below.
    mode.battleTimer = 45;
    const Ref<LWin> popup = UIManager::LoadUI<LWin>(UIKey::WIN, {.isBackable = false});
    popup->Open({});
    // Asks for the node's own switch, so a hidden parent does not count.
    const auto isShown = [&](std::string_view name) { return Ref(popup->GetNode().Find(name))->IsActiveSelf(); };
    EXPECT_EQ(isShown("btNext"), hasNext);
    EXPECT_EQ(isShown("handHome"), pointsHome);
    EXPECT_EQ(isShown("handNext"), pointsNext);
    // Home is locked only after stage 103, where the hand points to the next stage; in the other
    // cases it reacts.
    EXPECT_EQ(popup->GetNode().Find("btHome")->Get<Button>()->interactable, homeReacts);
    EXPECT_EQ(isShown("btStatistics"), hasStatistics);
    EXPECT_TRUE(isShown("icModeStandard"));
    EXPECT_FALSE(isShown("icModeRanking"));
    EXPECT_FALSE(isShown("objNoRewardRanking"));
    EXPECT_TRUE(IsTextShown("Time: 02:15"));
    EXPECT_EQ(popup->Get<Canvas>()->sortingOrder, RESULT_SORTING_ORDER) << "not the stack's";
  }
}

TEST_F(ModeCampaignTest, ATrialAfterwardsShowsNoCost) {
  // Entered only to leave a stamina cost of 8 behind in the static values; the trial that follows
  // must show neither that cost nor a zero.
  Enter(205);
  DynamicValue::gameMode = GameMode::Trial;
  DynamicValue::trialHero = HeroID::Selena;
  LoadScene("Game");
  Driver().Run("wait 1\nkey Back\nuntil ui_pause/btReplay\ngone \"x8\" 1\ngone \"x0\" 1");
}

TEST_F(ModeCampaignTest, ALossCostsNothing) {
  const int64_t stamina = Have(ItemType::STAMINA);
  // Heroes of level 1 stand no chance at stage 901, so the loss comes from the battle itself.
  ModeCampaign& mode = Enter(901, 1);
  ASSERT_TRUE(RunToEnd());
  EXPECT_FALSE(mode.isTeamAWin);
  EXPECT_EQ(Have(ItemType::STAMINA), stamina);
  EXPECT_EQ(Progress().stageId, 901);

  Driver().Run("until ui_end_lose 10\nwait 0.1");
  EXPECT_EQ(Ref(Interface::Find("ui_end_lose"))->Get<Canvas>()->sortingOrder, RESULT_SORTING_ORDER)
      << "not the stack's";
  // The way back to the same stage leads through the lobby and the line-up.
  Driver().Run("tap btReplay\nuntil ui_prepare_battle 10");
}

TEST_F(ModeCampaignTest, ARankingWinOnlySetsTheRecord) {
  DynamicValue::campaignMode = CampaignMode::Ranking;
  const int64_t gold = Have(ItemType::GOLD);
  Enter(105).EndGame(true);
  Step();
  EXPECT_EQ(Have(ItemType::GOLD), gold);
  // The progress stays at 105, where an ordinary win would have moved it on to the next stage.
  EXPECT_EQ(Progress().stageId, 105);
  EXPECT_EQ(Progress().rankingStageId, 105);
  EXPECT_EQ(LoggedEvents("stage_start").size(), 1u);
  EXPECT_TRUE(LoggedEvents("stage_end").empty());
}

TEST_F(ModeCampaignTest, TheRankingKeepsTheFurthestStageInTheFewestSeconds) {
  const struct {
    // The record carries over from one win to the next. After 105 in 40 seconds, 41 is slower and
    // changes nothing, 39 is an improvement, 104 in 10 seconds is quick but not as far, and 106
    // replaces the record even with 100 seconds.
    int stageId, seconds, recordStage, recordSeconds;
  } kWins[] = {{105, 40, 105, 40}, {105, 41, 105, 40}, {105, 39, 105, 39}, {104, 10, 105, 39}, {106, 100, 106, 100}};
  for (const auto& [stageId, seconds, recordStage, recordSeconds] : kWins) {
    SCOPED_TRACE(seconds);
    ModeCampaign& mode = Enter(stageId);
    mode.battleTimer = seconds;
    mode.EndGame(true);
    Step();
    EXPECT_EQ(Progress().rankingStageId, recordStage);
    EXPECT_EQ(Progress().rankingTime, recordSeconds);
  }
}

TEST_F(ModeCampaignTest, WavesKilledAsTheyEnterStillLeadToOneBoss) {
  ModeCampaign& mode = Enter(FindStage(101, true));
  BaseBoss* boss = nullptr;
  // Called again and again by RunUntil, so each new wave falls as soon as it appears, until a boss
  // is among the enemies. The boss is remembered for the rest of the test.
  const auto killAllButTheBoss = [&] {
    for (BaseUnit* enemy : Enemies()) {
      boss = dynamic_cast<BaseBoss*>(enemy);
      if (!boss) enemy->Die();
    }
    return boss != nullptr;
  };
  ASSERT_TRUE(RunUntil(killAllButTheBoss, 60));
  const int clock = mode.battleTimer;
  ASSERT_TRUE(RunUntil([&] { return boss->isTargetable(); }));
  EXPECT_EQ(Enemies().size(), 1u);
  EXPECT_GE(mode.battleTimer, clock - 1) << "The clock stands during the entrance.";

  // Pauses the steered hero as well, so nobody can kill the boss or the minions while they gather.
  // The waves keep coming all the same.
  mode.PauseUnits(true);
  RunFor(4.5f);
  EXPECT_GE(Enemies().size(), 5u) << "The minions have come.";
  // Nothing here lets the units go on, so the win has to follow from the boss's death and not from
  // a fight with the minions.
  boss->Die();
  ASSERT_TRUE(RunToEnd());
  EXPECT_TRUE(mode.isTeamAWin);
}

TEST_F(ModeCampaignTest, AClearedFieldBringsTheNextWaveAtOnceAndItsTimeDoesNotBringItAgain) {
  constexpr int kStage = 205;  // Waves at 0 and 18 s; the second has 5 enemies, one of them an elite.
  const std::vector<CampaignWaveData>& waves = Stage(kStage).enemyWaves;
  ASSERT_EQ(waves.size(), 2u);
  const auto enemiesOf = [&](int wave) {
    return SumOf(waves[wave].groups, [](const CampaignEnemyGroup& group) { return group.quantity; });
  };
  const auto elitesOf = [&](int wave) {
    // A group cannot have more elites than members: with 3 elites set for a quantity of 2, it
    // counts 2.
    return SumOf(waves[wave].groups,
                 [](const CampaignEnemyGroup& group) { return std::min(group.elites, group.quantity); });
  };
  const auto countElites = [] {
    return CountIf(Enemies(), [](BaseUnit* unit) { return dynamic_cast<BaseEnemy&>(*unit).type == EnemyType::Elite; });
  };

  ModeCampaign& mode = Enter(kStage);
  ASSERT_TRUE(RunUntil([&] { return Count(Enemies()) == enemiesOf(0); }, 10));
  const int clearedAt = mode.battleTimer;
  for (BaseUnit* enemy : Enemies()) enemy->Die();
  // Holds the heroes back, so that the second wave is still complete when it is counted, now and
  // after its own time has passed.
  mode.PauseUnits(true);
  ASSERT_TRUE(RunUntil([&] { return Count(Enemies()) == enemiesOf(1); }, 3));
  // The wave is due at 18 seconds but has to arrive within 2 seconds of the field being cleared.
  EXPECT_LT(mode.battleTimer, waves[1].time);
  EXPECT_LE(mode.battleTimer, clearedAt + 2);
  EXPECT_EQ(countElites(), elitesOf(1));

  // Runs past the second wave's own time, to 20 seconds. If the time brought the wave again, there
  // would be 10 enemies instead of 5.
  ASSERT_TRUE(RunUntil([&] { return mode.battleTimer > waves[1].time + 1; }, 30));
  EXPECT_EQ(Count(Enemies()), enemiesOf(1));
  EXPECT_EQ(mode.waveIndex, 1);
}

TEST_F(ModeCampaignTest, TimeRunsOutOnlyBeyondTheFirstMap) {
  for (const auto& [stageId, ends] : {std::pair(105, false), std::pair(205, true)}) {
    ModeCampaign& mode = Enter(stageId);
    RunFor(3.5f);
    // Puts the timer at the limit once the intro is over; the 2.1 seconds that follow are enough
    // for the tick that ends the battle. Stage 105 goes on regardless, while 205 ends in defeat.
    mode.battleTimer = 180;
    RunFor(2.1f);
    EXPECT_EQ(mode.isEndMode, ends) << stageId;
    EXPECT_FALSE(mode.isTeamAWin);
  }
}

TEST_F(ModeCampaignTest, AReplayStartsTheStageAfreshAndFreeOfCharge) {
  const int64_t stamina = Have(ItemType::STAMINA);
  const Ref<BaseMode> first = &Enter(205);
  Driver().Run("until btPause\ntap btPause\ntap btReplay");
  // The reference turns empty when the old mode is destroyed. Only then does Mode() surely mean
  // the new battle and not the one being left.
  ASSERT_TRUE(RunUntil([&] { return !first; }, 5));
  RunFor(3.5f);
  // The timer has counted its first second again, so the replay did not take over the old time.
  EXPECT_EQ(Mode().battleTimer, 1);
  EXPECT_EQ(Have(ItemType::STAMINA), stamina);
}

TEST_F(ModeCampaignTest, ATapRefusedForWantOfStaminaSoundsTheErrorAlone) {
  const std::vector<Sound>& started = AudioManager::Instance().mixBuffer;
  const auto refuses = [&](std::string_view button) {
    // Uses up whatever stamina there is, so the tap is refused whatever the save held or the test
    // did before.
    ItemUtils::Consume(ItemType::STAMINA, Have(ItemType::STAMINA), "");
    RunFor(0.2f);
    Driver().Run(Format("tap {0}", button));
    EXPECT_EQ(ToastText(), "Not enough stamina") << button;
    EXPECT_EQ(std::ranges::count(started, AudioManager::GetSfxClip("sfx_click")), 0) << button;
    EXPECT_EQ(std::ranges::count(started, AudioManager::GetSfxClip("sfx_error")), 1) << button;
  };
  Enter(205);
  Driver().Run("until btPause\ntap btPause");
  refuses("btReplay");

  Enter(205);
  const Ref<LWin> popup = UIManager::LoadUI<LWin>(UIKey::WIN, {.isBackable = false});
  popup->Open({});
  refuses("btNext");
  popup->GetNode().Find("btRetry")->Show();  // as after a raid with no free entry left
  refuses("btRetry");
}

TEST_F(ModeCampaignTest, TheBackKeyPausesAndResumesWhenItIsLetGo) {
  const BaseMode& mode = Enter(205);
  RunFor(3.5f);
  for (const bool isPaused : {true, false}) {
    SCOPED_TRACE(isPaused);
    Input::FeedKey(Key::Back, true);
    RunFor(0.2f);
    // The loop variable is the state wanted after the key is released, so while the key is held
    // the popup must still be in the opposite state.
    EXPECT_EQ(UIManager::IsOpen(UIKey::PAUSE), !isPaused) << "nothing happens while the key is held";
    Input::FeedKey(Key::Back, false);
    RunFor(0.2f);
    EXPECT_EQ(UIManager::IsOpen(UIKey::PAUSE), isPaused);
    EXPECT_EQ(mode.isPause, isPaused);
  }
}

TEST_F(ModeCampaignTest, TheHudUnlocksWithTheCampaign) {
  const struct {
    int stageId;
    bool hasAuto, hasCamera, hasPause, hasSpeed;
  } kCases[] = {{101, false, false, false, false},
                {201, true, true, false, false},
                {215, true, true, true, false},
                {216, true, true, true, true}};
  for (const auto& [stageId, hasAuto, hasCamera, hasPause, hasSpeed] : kCases) {
    SCOPED_TRACE(stageId);
    Enter(stageId);
    const UIGamePlay& hud = UIGamePlay::Instance();
    // The controls stay hidden during the intro, which lasts about 3 seconds; the buttons are
    // therefore checked only after 3.1 seconds, when the clock shows the full three minutes.
    EXPECT_FALSE(hud.uiContent->IsActive());
    RunFor(3.1f);
    EXPECT_TRUE(IsTextShown("03:00"));
    EXPECT_EQ(hud.toggleAutoSkill->IsActive(), hasAuto);
    EXPECT_EQ(hud.btCamera->IsActive(), hasCamera);
    EXPECT_EQ(hud.btPause->IsActive(), hasPause);
    EXPECT_EQ(hud.toggleSpeedX2->IsActive(), hasSpeed);
  }
}

}  // namespace
}  // namespace qm
