/*
 * Plays campaign bosses against idle heroes with greatly scaled health and checks that their
 * skills start, aim, strike and end as they should. One suite runs over a list of boss ids and
 * casts their skills by index; the other tests pick one boss and watch its nodes, looked up by
 * name. Hit boxes, weapons and effects appear only as the battle is run, so a typical test casts,
 * notes positions, then steps time until something shows or closes. Where a hero is moved after
 * the cast, the aim is noted first, since the move tells an early aim from a late one.
 */
#include <cmath>

#include "battle/core/effects/BuffController.h"
#include "battle/core/map/CameraController.h"
#include "battle/core/map/CameraShake.h"
#include "battle/core/presentation/HealthBar.h"
#include "battle/core/skills/HitBoxDamage.h"
#include "battle/core/unit/BaseBoss.h"
#include "battle/core/unit/BaseHero.h"
#include "engine/particles/ParticleEffect.h"
#include "foundation/enums/HeroID.h"
#include "support/BattleTest.h"

namespace qm {
namespace {

/// One boss against three sturdy heroes who only stand there.
class CampaignBossTest : public BattleTest, public testing::WithParamInterface<int> {
 protected:
  // The heroes stand about 1.4, 2.2 and 2.6 from where AddBoss puts the boss, so a skill can pick
  // among nearer and farther targets. The scaled health keeps them alive through a whole round of
  // skills.
  void SetUp() override {
    BattleTest::SetUp();
    for (const Vec2& at : {Vec2{-0.8f, 0}, Vec2{-1.6f, 0.3f}, Vec2{-2, -0.5f}}) {
      const Fighter sturdy{.level = 100, .at = at, .isIdle = true, .modifiers = {{StatModifierType::ScaleMaxHp, 1000}}};
      heroes.push_back(&AddHero(HeroID::Kenji, sturdy));
    }
  }

  BaseBoss& AddBoss() {
    return AddEnemy<BaseBoss>(static_cast<EnemyID>(GetParam()), {.level = 30, .at = Vec2{0.6f, 0}});
  }

  double DamageTaken() const {
    double total = 0;
    for (const BaseHero* hero : heroes) total += hero->totalDamageTaken;
    return total;
  }

  std::vector<BaseHero*> heroes;
};

TEST_P(CampaignBossTest, EverySkillEndsAndTheBossFightsOn) {
  BaseBoss& boss = AddBoss();
  RunFor(0.2f);
  // Without a skill the loop below would not run once, and the test would pass having checked
  // nothing.
  ASSERT_GT(boss.SkillCount(), 0);
  for (int skill = 0; skill < boss.SkillCount(); ++skill) {
    SCOPED_TRACE(skill);
    boss.CastSkill(skill);
    ASSERT_TRUE(RunUntil([&] { return boss.state != BattleState::Skill; }));
    // Read only after the skill has ended, so the blows it dealt until then do not count. The
    // total has to rise again afterwards, which a boss stuck after its skill would not bring
    // about.
    const double before = DamageTaken();
    EXPECT_TRUE(RunUntil([&] { return DamageTaken() > before; }));
    // The boss may have begun a skill of its own while the test waited for harm. The next
    // CastSkill must not fall into the middle of that one.
    ASSERT_TRUE(RunUntil([&] { return boss.state != BattleState::Skill; }));
  }
}

TEST_P(CampaignBossTest, KilledInTheMiddleOfASkillItSoonDoesNoMoreHarm) {
  // Starts at 1 only to let the first pass in; the true count is known once a boss stands. Each
  // pass adds a new boss, since the one before it was killed.
  int skillCount = 1;
  for (int skill = 0; skill < skillCount; ++skill) {
    SCOPED_TRACE(skill);
    BaseBoss& boss = AddBoss();
    skillCount = boss.SkillCount();
    RunFor(0.2f);
    boss.CastSkill(skill);
    RunFor(1);
    // Everything alive on the boss's side falls, not the boss alone: a skill can call up helpers,
    // as the mouse's decoy shows, and their blows would count as well.
    for (BaseUnit* enemy : GameController::Instance().GetAliveUnits(false, false)) enemy->Die();
    // Twelve seconds let whatever was already thrown or burning run out; only the three after them
    // must be quiet. With no hit in between, both readings add up the same numbers, so exact
    // equality holds.
    RunFor(12);
    const double before = DamageTaken();
    RunFor(3);
    EXPECT_EQ(DamageTaken(), before);
  }
}

/// Worked cases of single bosses, against heroes who only stand there.
class BossSkillTest : public BattleTest {
 protected:
  BaseHero& AddStandingHero(Vec2 at) {
    return AddHero(HeroID::Kenji,
                   {.level = 100, .at = at, .isIdle = true, .modifiers = {{StatModifierType::ScaleMaxHp, 1000}}});
  }

  BaseBoss& AddBoss(int id, Vec2 at = {0.6f, 0}) {
    return AddEnemy<BaseBoss>(static_cast<EnemyID>(id), {.level = 30, .at = at});
  }

  /// The direction in which a thrown weapon leaves, from a short look at its flight.
  Vec2 FlightOf(const Node& weapon) {
    // A function that returns a value cannot use ASSERT_TRUE, so a weapon that does not show
    // within 3 seconds is recorded as a failure and the look still goes on.
    EXPECT_TRUE(RunUntil([&] { return weapon.IsActive(); }, 3));
    const Vec2 from = weapon.Position();
    RunFor(0.3f);
    return Normalized(weapon.Position() - from);
  }
};

TEST_F(BossSkillTest, PigsMaceFliesWhereItWasAimedWhenTheChargeBegan) {
  AddStandingHero({-0.8f, 0});
  BaseHero& farthest = AddStandingHero({-2, -0.5f});
  BaseBoss& pig = AddBoss(1020);
  RunFor(0.2f);
  const Node& mace = *pig.GetNode().Find("mace");
  pig.CastSkill(0);
  // Taken right after the cast with no time run in between. The hero is then moved to a height of
  // 3, so a pig that aimed only at the throw would send the mace steeply upward.
  const Vec2 aim = Normalized(farthest.BodyCenter() - pig.firePoint->Position());
  farthest.SetPosition(At({-1.6f, 3}));
  const Vec2 flight = FlightOf(mace);
  EXPECT_NEAR(flight.x, aim.x, 0.02f);
  EXPECT_NEAR(flight.y, aim.y, 0.02f);
}

TEST_F(BossSkillTest, OctopusClosesItsSlashOnTheSixthBeatAndTurnsToWhomItInks) {
  AddStandingHero({-0.8f, 0});
  BaseBoss& octopus = AddBoss(1040);
  RunFor(0.2f);
  const Node& slash = *octopus.GetNode().Find("hitBoxSlash");
  octopus.CastSkill(0);
  ASSERT_TRUE(RunUntil([&] { return slash.IsActive(); }, 2));
  ASSERT_TRUE(RunUntil([&] { return !slash.IsActive(); }, 2));
  // Still in the skill after the box has closed: it was closed by a beat of the skill, not by the
  // end of the whole cast.
  EXPECT_EQ(octopus.state, BattleState::Skill);

  ASSERT_TRUE(RunUntil([&] { return octopus.state != BattleState::Skill && octopus.target; }, 2));
  // Turned away from the hero on the left, so that the check below can pass only if the cast
  // itself turns the octopus. No time runs in between, so no later step can do it.
  octopus.Face(true);
  octopus.CastSkill(1);
  EXPECT_FALSE(octopus.isFacingRight());
}

TEST_F(BossSkillTest, KingCrabClosesItsPunchOnTheFifthBeat) {
  AddStandingHero({-0.8f, 0});
  BaseBoss& crab = AddBoss(1041);
  RunFor(0.2f);
  const Node& punch = *crab.GetNode().Find("hitBoxPunch");
  crab.CastSkill(1);
  ASSERT_TRUE(RunUntil([&] { return punch.IsActive(); }, 2));
  ASSERT_TRUE(RunUntil([&] { return !punch.IsActive(); }, 3));
  EXPECT_EQ(crab.state, BattleState::Skill);
}

TEST_F(BossSkillTest, OctopusInksNobodyWithoutATarget) {
  AddStandingHero({-0.8f, 0});
  BaseBoss& octopus = AddBoss(1040);
  RunFor(0.2f);
  // Cleared right before the cast, with no step between, or the boss could find the hero again and
  // cast as usual.
  octopus.SetTarget(nullptr);
  octopus.CastSkill(1);
  EXPECT_NE(octopus.state, BattleState::Skill);
}

TEST_F(BossSkillTest, MouseSlipsAwayWithoutHisBarAndShowsItWhereHeStops) {
  AddStandingHero({-0.8f, 0});
  BaseBoss& mouse = AddBoss(1021);
  RunFor(0.5f);
  ASSERT_TRUE(mouse.hpBar->IsActive());
  mouse.CastSkill(0);
  RunFor(0.1f);
  EXPECT_FALSE(mouse.isTargetable());
  EXPECT_FALSE(mouse.hpBar->IsActive());
  ASSERT_TRUE(RunUntil([&] { return mouse.isTargetable(); }, 3));
  EXPECT_TRUE(mouse.hpBar->IsActive());
}

TEST_F(BossSkillTest, MousesDecoyFacesTheHeroHeWasFighting) {
  AddStandingHero({-0.8f, 0});
  BaseBoss& mouse = AddBoss(1021);
  ASSERT_TRUE(RunUntil([&] { return mouse.target; }, 2));
  // The mouse is turned away from the hero. A decoy that took over this facing would look right,
  // so its looking left must come from the target.
  mouse.Face(true);
  mouse.CastSkill(0);
  const UnitList side = GameController::Instance().GetAliveUnits(false, false);
  const auto decoy = std::ranges::find_if(side, [&](const BaseUnit* unit) { return unit != &mouse; });
  ASSERT_NE(decoy, side.end());
  EXPECT_FALSE((*decoy)->isFacingRight());
}

TEST_F(BossSkillTest, WolfsHowlAddsAFlatFifthOfAPointOfAttackAndAFifthMoreSpeedForFiveSeconds) {
  AddStandingHero({-0.8f, 0});
  BaseBoss& wolf = AddBoss(1002);
  RunFor(0.2f);
  const BuffController& buffs = *wolf.buffController;
  wolf.CastSkill(1);
  ASSERT_TRUE(RunUntil([&] { return buffs.IsReceivingBuffFrom(wolf.battleId, StatModifierType::Attack); }, 3));
  for (const StatModifierType type : {StatModifierType::Attack, StatModifierType::AttackSpeed}) {
    SCOPED_TRACE(static_cast<int>(type));
    const StatAdjustmentData& howl = buffs.remainingBuffs().at(type).at(0);
    EXPECT_FLOAT_EQ(howl.modifier.value, 0.2f);
    EXPECT_GE(howl.duration, 4.5f);  // Counted down each half second from five.
    EXPECT_LE(howl.duration, 5);
  }
  // Attack is raised by a flat 0.2: an attack of 100 becomes 100.2, not the 120 that a fifth more
  // would give. This line makes sure the howl did not go in as a percentage.
  EXPECT_FALSE(buffs.IsReceivingBuffFrom(wolf.battleId, StatModifierType::AttackPercent));
}

TEST_F(BossSkillTest, WolfLeapsWithoutTurningToWhereItLands) {
  AddStandingHero({-0.8f, 0});
  // This hero is 3.4 from the wolf against the other's 1.4, and on the right, so the wolf leaps
  // that way while it has been set to face left.
  BaseHero& behind = AddStandingHero({4, 0});
  BaseBoss& wolf = AddBoss(1002);
  RunFor(0.2f);
  wolf.Face(false);
  wolf.CastSkill(0);
  EXPECT_FALSE(wolf.isFacingRight());
  EXPECT_TRUE(RunUntil([&] { return Distance(wolf.Position(), behind.Position()) < 0.1f; }, 3));
}

// The area keeps the aim it took as the kung-fu began; the slash turns to where the target stands as it opens.
TEST_F(BossSkillTest, CamelAimsItsKungfuWhereItsTargetStoodAsItBeganAndItsSlashWhereItStandsNow) {
  BaseHero& hero = AddStandingHero({-0.8f, 0});
  BaseBoss& camel = AddBoss(1060);
  ASSERT_TRUE(RunUntil([&] { return camel.target; }, 2));
  const Node& area = *camel.GetNode().Find("hitBoxKungfu");
  const Node& slash = *camel.GetNode().Find("fxSlash");
  // Worked out before the cast and before the hero moves up by 2. The area must hold to this
  // angle, while the slash is checked against where the hero stands afterwards.
  const float aim = AngleOf(hero.Position() - area.Position());
  camel.CastSkill(1);
  hero.SetPosition(hero.Position() + Vec2{0, 2});
  ASSERT_TRUE(RunUntil([&] { return area.IsActive(); }, 2));
  // The remainder brings a difference of angles into -180 to 180: 359.8 against 0.1 counts as 0.3
  // apart, not as 359.7.
  EXPECT_NEAR(std::remainder(area.Rotation() - aim, 360.f), 0, 0.5f);
  EXPECT_NEAR(std::remainder(slash.Rotation() - AngleOf(hero.Position() - slash.Position()), 360.f), 0, 0.5f);
}

TEST_F(BossSkillTest, VulturesFeathersFlyAsOneFanFifteenUnitsInASecondTowardTheFarthestEnemy) {
  AddStandingHero({-0.8f, 0});
  BaseHero& farthest = AddStandingHero({-2, -0.5f});
  BaseBoss& vulture = AddBoss(1063);
  RunFor(0.2f);
  const Node& group = *vulture.GetNode().Parent()->Find("groupFeather");
  const std::vector<HitBoxDamage*> feathers = group.GetAllInChildren<HitBoxDamage>();
  ASSERT_EQ(feathers.size(), 3u);
  vulture.CastSkill(0);
  ASSERT_TRUE(RunUntil([&] { return group.IsActive(); }, 2));
  const Vec2 from = vulture.BodyCenter();
  const Vec2 aim = Normalized(farthest.BodyCenter() - from);
  std::vector<Vec2> starts;
  for (const HitBoxDamage* feather : feathers) starts.push_back(feather->Position());
  RunFor(0.5f);
  const Vec2 travel = group.Position() - from;
  EXPECT_NEAR(Normalized(travel).x, aim.x, 0.01f);
  EXPECT_NEAR(Normalized(travel).y, aim.y, 0.01f);
  // The first feather's shift is the measure for the others. Equal shifts mean that the fan keeps
  // its shape, with no feather going its own way.
  const Vec2 firstsTravel = feathers[0]->Position() - starts[0];
  for (size_t index = 1; index < feathers.size(); ++index) {
    SCOPED_TRACE(index);
    EXPECT_NEAR(Distance(feathers[index]->Position() - starts[index], firstsTravel), 0, 0.01f);
  }
  ASSERT_TRUE(RunUntil([&] { return !group.IsActive(); }, 1));
  EXPECT_NEAR(Distance(group.Position(), from), 15, 0.05f);
}

TEST_F(BossSkillTest, DogThrowsItsBagThroughTheEnemyWhoStandsFarthestFromItsFeet) {
  BaseHero& level = AddStandingHero({-3, 0});
  BaseHero& raised = AddStandingHero({-3, 0});
  BaseBoss& dog = AddBoss(1083);
  // Raised so that the two bodies' middles are as far from the dog's, while the raised hero's feet are farther.
  const float heightOfMiddles = (dog.BodyCenter() - dog.Position()).y - (level.BodyCenter() - level.Position()).y;
  // If the dog's middle is 1.0 above its feet and the hero's 0.6, he is raised by 0.4. His feet
  // are then about 3.62 from the dog's and the other hero's 3.6, while his middle is only 3.6 from
  // the dog's. So a choice by middles would not favour him.
  raised.SetPosition(At({-3, heightOfMiddles}));
  ASSERT_TRUE(RunUntil([&] { return dog.target; }, 2));
  const Node& bag = *dog.GetNode().Find("bag");
  const Vec2 aim = Normalized(raised.BodyCenter() - dog.firePoint->Position());
  dog.CastSkill(0);
  const Vec2 flight = FlightOf(bag);
  EXPECT_NEAR(flight.x, aim.x, 0.01f);
  EXPECT_NEAR(flight.y, aim.y, 0.01f);
}

TEST_F(BossSkillTest, SkeletonKingsSkullLeavesFromHisHandTurnedToTheSpotItFallsOn) {
  const BaseHero& hero = AddStandingHero({-2, -0.5f});
  BaseBoss& king = AddBoss(1082);
  ASSERT_TRUE(RunUntil([&] { return king.target; }, 2));
  const Node& hand = *king.GetNode().Find("skullPoint");
  const Node& skull = *king.GetNode().Parent()->Find("objSkull");
  const Vec2 spot = hero.Position();
  king.CastSkill(1);
  ASSERT_TRUE(RunUntil([&] { return skull.IsActive(); }, 2));
  EXPECT_NEAR(std::remainder(skull.Rotation() - AngleOf(spot - hand.Position()), 360.f), 0, 0.5f);
  EXPECT_LT(Distance(skull.Position(), hand.Position()), 0.5f);
}

TEST_F(BossSkillTest, CoffinsSmokeStaysWhereItWasBreathedWhateverTheCoffinDoesNext) {
  AddStandingHero({-0.8f, 0});
  BaseBoss& coffin = AddBoss(1080);
  RunFor(0.2f);
  const Node& smoke = *coffin.GetNode().Find("hitBoxSmoke");
  coffin.CastSkill(1);
  ASSERT_TRUE(RunUntil([&] { return smoke.IsActive(); }, 2));
  const Vec2 breathed = smoke.Position();
  // Moved by more than 3 units: smoke that hung on to the coffin would be carried along and miss
  // the 0.01 by far.
  coffin.SetPosition(coffin.Position() + Vec2{3, 1});
  RunFor(0.5f);
  EXPECT_TRUE(smoke.IsActive());
  EXPECT_LT(Distance(smoke.Position(), breathed), 0.01f);
}

TEST_F(BossSkillTest, CoffinWalksBackFromItsChargeWithoutItsFlames) {
  AddStandingHero({-0.8f, 0});
  BaseBoss& coffin = AddBoss(1080);
  RunFor(0.2f);
  const Node& flame = *coffin.GetNode().Find("hitboxFlame");
  const ParticleEffect& fire = *coffin.GetNode().Find("fxFire")->Get<ParticleEffect>();
  coffin.CastSkill(2);
  ASSERT_TRUE(RunUntil([&] { return flame.IsActive(); }, 4));
  EXPECT_TRUE(fire.IsPlaying());
  ASSERT_TRUE(RunUntil([&] { return !flame.IsActive(); }, 2));
  RunFor(0.6f);
  // The skill has to be still running, or the fire might merely have gone out with its end and the
  // walk back would be left unchecked.
  EXPECT_EQ(coffin.state, BattleState::Skill);
  EXPECT_FALSE(fire.IsPlaying());
}

struct DiveOfABoss {
  int boss;
  int skill;
  bool shakesAtRise;
};

class DiveTest : public BossSkillTest, public testing::WithParamInterface<DiveOfABoss> {};

TEST_P(DiveTest, ItRisesWithoutTheSinkingEffectAndShakesTheCameraOnlyIfItsOwnRuleSaysSo) {
  const DiveOfABoss& param = GetParam();
  AddStandingHero({-0.8f, 0});
  BaseBoss& boss = AddBoss(param.boss);
  RunFor(0.2f);
  const Node& area = *boss.GetNode().Find("hitBoxDive");
  const ParticleEffect& sinking = *boss.GetNode().Find("fxDiveDown")->Get<ParticleEffect>();
  const CameraShake& shake = *CameraController::Instance().shake;
  boss.CastSkill(param.skill);
  ASSERT_TRUE(RunUntil([&] { return area.IsActive(); }, 3));
  ASSERT_TRUE(RunUntil([&] { return !area.IsActive(); }, 3));
  EXPECT_FALSE(sinking.IsPlaying());
  // Read in the step in which the area closes. A duration above zero counts as a shake under way,
  // compared as a yes or no with what this boss's row expects.
  EXPECT_EQ(shake.shakeDuration > 0, param.shakesAtRise);
}

// The boss's id becomes the test's name, and GoogleTest wants the names within a suite to differ,
// so a second dive of the same boss would need another naming.
INSTANTIATE_TEST_SUITE_P(Bosses, DiveTest,
                         testing::Values(DiveOfABoss{.boss = 1042, .skill = 2, .shakesAtRise = false},
                                         DiveOfABoss{.boss = 1062, .skill = 0, .shakesAtRise = true}),
                         [](const auto& info) { return std::to_string(info.param.boss); });

INSTANTIATE_TEST_SUITE_P(Bosses, CampaignBossTest,
                         testing::Values(1000, 1001, 1002, 1020, 1021, 1022, 1040, 1041, 1042, 1043, 1060, 1061, 1062,
                                         1063, 1080, 1081, 1082, 1083),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace qm
