/*
 * Checks that the area a skill preview shows is the area its hit box strikes. For each shape the
 * test opens a field with one dummy inside the area and one outside, aims the preview with a drag,
 * activates its hit box and compares what it collected.
 */
#include "battle/core/input/SkillSimulator.h"

#include "battle/core/skills/HitBoxDamage.h"
#include "engine/render/Sprite.h"
#include "foundation/enums/HeroID.h"
#include "support/BattleTest.h"

namespace qm {
namespace {

using SkillSimulatorTest = BattleTest;

TEST_F(SkillSimulatorTest, EachHitAreaIsWhatItsPreviewShows) {
  using enum SkillSimulatorType;
  // With a range of 4, a radius of 2 and a width of 1.
  const struct {
    SkillSimulatorType type;
    // The inside point of TargetAOE is 2.8 from the hero, beyond the radius of 2, so it is hit
    // only if the drag moves the circle.
    Vec2 drag, inside, outside;
  } kCases[] = {{NearbyAOE, {0, 0}, {1.8f, 0}, {0, 2}},
                {TargetAOE, {-0.5f, 0}, {-2.8f, 0}, {1.8f, 0}},
                {Cone, {0, 1}, {0, 1.8f}, {1.8f, 0}},
                {HalfCircle, {-1, 0}, {-0.5f, 1.5f}, {1, 0}},
                {Rectangle, {1, 0}, {4, 0.9f}, {2.7f, 0}}};
  for (const auto& [type, drag, inside, outside] : kCases) {
    SCOPED_TRACE(ToString(type));
    OpenField();
    BaseHero& hero = AddHero(HeroID::Kenji, {.at = Vec2(0), .isIdle = true});
    const Vec2 lift = hero.BodyCenter() - hero.Position();
    BaseUnit* victim = &AddDummy(inside);
    AddDummy(outside);
    auto& preview = GameController::GetSkillSimulatorPrefab(type).Instantiate<SkillSimulator>();
    preview.SetPosition(hero.Position() + lift);
    preview.Init(hero, 4, 2, 1);
    preview.hitBox->Initialize(&hero);
    // Aims the area before Active starts the collecting.
    preview.Simulate(drag);
    preview.hitBox->Active();
    RunFor(0.1f);
    EXPECT_EQ(preview.hitBox->nearbyEnemies, UnitList{victim});
  }
}

}  // namespace
}  // namespace qm
