/*
 * Checks the rules that battles of different modes share: the clock, the cost of ending, team
 * passives, passing control, pausing, pooling, slow motion and warning areas. Most tests open a
 * field, add units, call Begin and then act on the current mode or on the GameController. A last
 * test plays the same seeded battle twice, with and without drawing, and compares the outcome
 * number by number.
 */
#include "battle/play/BaseMode.h"

#include "battle/play/WarningArea.h"
#include "data/GameData.h"
#include "data/items/ItemUtils.h"
#include "data/profile/UserSettingData.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "foundation/DynamicValue.h"
#include "foundation/EventDispatcher.h"
#include "foundation/enums/GameMode.h"
#include "foundation/enums/HeroID.h"
#include "support/BattleTest.h"

namespace qm {
namespace {

using BaseModeTest = BattleTest;

TEST_F(BaseModeTest, TheClockEndsTheBattleOneTickAfterItShowedZero) {
  OpenField({.seconds = 3});
  AddHero(HeroID::Kenji);
  // Three seconds bring the clock to zero, but the battle goes on until the next tick: it is still
  // open at 3.5 seconds and lost by 4.5.
  RunFor(3.5f);
  EXPECT_FALSE(Mode().isEndMode);
  RunFor(1);
  EXPECT_TRUE(Mode().isEndMode);
  EXPECT_FALSE(Mode().isTeamAWin);
}

TEST_F(BaseModeTest, StaminaIsSpentOnceAndOnlyWhereTheEndCostsIt) {
  const struct {
    GameMode mode;
    bool isWin;
    int spent;
  } kCases[] = {{GameMode::Gems, true, 8},
                {GameMode::Gems, false, 0},
                {GameMode::Gold, false, 8},
                {GameMode::WorldBoss, true, 0}};
  for (const auto& [mode, isWin, spent] : kCases) {
    SCOPED_TRACE(ToString(mode));
    OpenField({.mode = mode});
    AddHero(HeroID::Kenji);
    Begin();
    int endings = 0;
    RegisterListener(EventID::EndGame, &Mode(), [&] { ++endings; });
    DynamicValue::staminaConsume = 8;
    const int64_t before = ItemUtils::GetQuantityHave(ItemType::STAMINA);
    Mode().EndGame(isWin);
    // The second call must change nothing. After a lost Gems battle it claims a win, which would
    // spend 8 stamina if it were heeded.
    Mode().EndGame(true);
    RunFor(0.1f);
    EXPECT_EQ(before - ItemUtils::GetQuantityHave(ItemType::STAMINA), spent);
    EXPECT_EQ(endings, 1);
  }
}

TEST_F(BaseModeTest, AWonChallengeAlsoLogsTheCampaignStageOnlyUpToStageFourHundred) {
  for (const int stage : {312, 400, 401}) {
    SCOPED_TRACE(stage);
    OpenField({.mode = GameMode::Gems});
    AddHero(HeroID::Kenji);
    Begin();
    DynamicValue::campaignMode = CampaignMode::Standard;
    DynamicValue::lastPlayedCampaignStage = stage;
    // The log carries over from one stage to the next, so the shared event is compared with its
    // earlier count, while the win event has a name of its own for each stage.
    const size_t ends = LoggedEvents("challenge_end").size();
    Mode().EndGame(true);
    EXPECT_EQ(LoggedEvents("challenge_end").size(), ends + 1);
    EXPECT_EQ(LoggedEvents(Format("win_{0}", stage)).size(), stage <= 400 ? 1u : 0u);
  }
}

TEST_F(BaseModeTest, TwoCopiesOfAHeroGrantItsTeamPassiveOnceFromTheHigherOne) {
  const auto passivesOfKenji = [this](std::initializer_list<int> danteLevels) {
    OpenField();
    for (const int level : danteLevels) AddHero(HeroID::Dante, {.level = level});
    BaseHero& kenji = AddHero(HeroID::Kenji);
    Begin();
    return Mode().GetPassiveTeamModifiers(kenji);
  };
  // The passive grows with its skill's level, which rises at hero level 141.
  const std::vector<StatModifier> alone = passivesOfKenji({150});
  ASSERT_EQ(alone.size(), 1u);
  // Makes sure that levels 100 and 150 grant different passives; otherwise the loop below could
  // not tell which copy was chosen. It then tries both orders, so neither the first nor the last
  // hero added can win by position.
  ASSERT_NE(passivesOfKenji({100}), alone);
  for (const auto& levels : {std::initializer_list<int>{100, 150}, std::initializer_list<int>{150, 100}}) {
    const std::vector<StatModifier> twice = passivesOfKenji(levels);
    ASSERT_EQ(twice.size(), 1u);
    EXPECT_EQ(twice.front().value, alone.front().value);
  }
}

TEST_F(BaseModeTest, ControlPassesToASurvivorAndTheLastDeathLoses) {
  OpenField({.mode = GameMode::WorldBoss});
  BaseHero& first = AddHero(HeroID::Kenji);
  BaseHero& second = AddHero(HeroID::Kenji);
  Begin();
  first.Die();
  EXPECT_EQ(Mode().ControllingHero(), &second);
  // Neither call may move the control: index 0 is the dead hero and index 7 is beyond the two
  // heroes there are.
  Mode().SwitchHero(0);
  Mode().SwitchHero(7);
  EXPECT_EQ(Mode().ControllingHero(), &second);
  EXPECT_FALSE(Mode().isEndMode);
  second.Die();
  EXPECT_TRUE(Mode().isEndMode);
}

TEST_F(BaseModeTest, UnitsRegenerateOnceASecond) {
  // The hero starts at a fifth of his health so that the regeneration does not run into the
  // maximum. Three ticks of 0.1 fall into the 3.1 seconds measured, which makes 0.3.
  BaseHero& hero = AddHero(HeroID::Kenji, {.modifiers = {{StatModifierType::RegenMaxHp, 0.1f}}, .hp = 0.2f});
  RunFor(0.1f);
  const float before = hero.hpPercent();
  RunFor(3.1f);
  EXPECT_NEAR(hero.hpPercent() - before, 0.3f, 1e-3);
}

TEST_F(BaseModeTest, TheLobbyKeepsNormalSpeedWhateverBattleIsBeingPrepared) {
  SavePart<UserSettingData>().speedX2 = true;
  OpenField({.mode = GameMode::Lobby});
  // The static game mode now says Campaign while the running mode is still the lobby. The speed
  // has to follow the type of the running mode, and only changing that brings the saved fast speed
  // of 1.5.
  DynamicValue::gameMode = GameMode::Campaign;
  Mode().Resume();
  EXPECT_EQ(Time::Scale(), 1);
  Mode().type = GameMode::Campaign;
  Mode().Resume();
  EXPECT_EQ(Time::Scale(), 1.5f);
}

TEST_F(BaseModeTest, PausingUnitsCanSpareTheSteeredHero) {
  BaseHero& hero = AddHero(HeroID::Kenji);
  BaseEnemy& dummy = AddDummy({3, 0});
  Begin();
  // With false the steered hero is left out of the pause; with true he is paused as well.
  Mode().PauseUnits(false);
  EXPECT_FALSE(hero.isPause);
  EXPECT_TRUE(dummy.isPause);
  Mode().ResumeUnits();
  EXPECT_FALSE(dummy.isPause);
}

TEST_F(BaseModeTest, APooledEnemyReturnsWithANewBattleId) {
  AddHero(HeroID::Kenji, {.isIdle = true});
  BaseEnemy& enemy = AddDummy({2, 0});
  EXPECT_EQ(enemy.battleId, 2);
  Begin();
  enemy.Die();
  ASSERT_TRUE(RunUntil([&] { return !enemy.IsActive(); }));
  EXPECT_EQ(GameController::Instance().GetUnitByBattleId(2), nullptr);
  // The same object comes back from the pool, so only the battle id tells its two lives apart. The
  // old id 2 finds nobody, and the returned enemy is number 3.
  EXPECT_EQ(&AddDummy({2, 0}), &enemy);
  EXPECT_EQ(enemy.battleId, 3);
}

TEST_F(BaseModeTest, SlowMotionLastsRealSecondsAndIgnoresASecondCall) {
  AddHero(HeroID::Kenji);
  Begin();
  std::string calls;
  GameController::Instance().SlowMotion(2, {&Mode(), [&] { calls += "first"; }});
  // Asks for a longer time and another callback while the first slow motion runs; neither may
  // replace the first.
  GameController::Instance().SlowMotion(9, {&Mode(), [&] { calls += "second"; }});
  // Measured in real time, 1.9 seconds are still inside the 2 requested, although the game runs at
  // 0.3 of its speed.
  RunFor(1.9f);
  EXPECT_EQ(Time::Scale(), 0.3f);
  RunFor(0.5f);
  EXPECT_EQ(calls, "first");
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(Time::FixedDelta(), 0.02f);
}

TEST_F(BaseModeTest, WarningsCallBackAndAreUsedAgain) {
  OpenField();
  GameController& controller = GameController::Instance();
  WarningArea& first = controller.GetWarningArea();
  bool hasStruck = false;
  controller.ShowWarningArea_Circle({0, 4}, 2, 1, {&controller, [&] { hasStruck = true; }});
  // The circle is drawn flattened: a radius of 2 gives a width of 4 and a height of 0.6 * 4 = 2.4.
  EXPECT_EQ(first.areaCircle->size, Vec2(4, 2.4f));
  // An area on show is not handed out again. Once it has struck and finished, the last line gets
  // the same object back.
  EXPECT_NE(&controller.GetWarningArea(), &first);
  RunFor(0.9f);
  EXPECT_FALSE(hasStruck);
  RunFor(1.3f);
  EXPECT_TRUE(hasStruck);
  EXPECT_EQ(&controller.GetWarningArea(), &first);
}

/// Where everyone stands and how they fare after a brawl.
std::vector<float> Brawl(bool isDrawn) {
  // The seed and the start time are fixed, so two runs differ only in whether the world is drawn.
  Game game({.seed = 7, .startTime = DateTime()});
  game.LoadWithoutLogin();
  Skirmish skirmish;
  const EnemyID enemy = skirmish.AddDummy({4, 2}).enemyId;
  for (int count = 0; count < 3; ++count) skirmish.AddHero(HeroID::Kenji, {.level = 30, .autoCasts = true});
  for (int count = 0; count < 8; ++count) skirmish.AddEnemy(enemy, {.level = 60});

  DrawList list;
  const auto draw = [&] {
    list.Begin(kScreenWidth / 4, kScreenHeight / 4, 0.25f);
    if (isDrawn) DrawWorld(game.GetWorld(), list);
    // Never satisfied, so the battle runs the full 8 seconds and this callback serves only to draw
    // along the way.
    return false;
  };
  skirmish.RunUntil(draw, 8);

  // The next random number comes first in the state. If drawing had taken even one number from the
  // shared generator, it would differ here although every unit stood in the same place.
  std::vector<float> state{Random::Value()};
  for (BaseUnit* unit : GameController::Instance().ActiveUnits()) {
    Append(state, std::array{unit->Position().x, unit->Position().y, unit->hp, unit->totalDamageDealt});
  }
  return state;
}

TEST(RepeatableBattleTest, TheSameSeedGivesTheSameBattleDrawnOrNot) { EXPECT_EQ(Brawl(false), Brawl(true)); }

}  // namespace
}  // namespace qm
