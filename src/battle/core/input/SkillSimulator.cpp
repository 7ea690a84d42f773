/*
 * Draws the aiming preview of a skill, with one class for each shape. Init stores the skill's
 * measures and sizes the sprites once; Simulate then turns, moves or stretches them to follow the
 * drag, and JoystickSkill calls it on each frame of a drag. Overrides of Init call their base
 * first, because they size their sprites from the fields that it fills.
 */
#include "battle/core/input/SkillSimulator.h"

#include "battle/core/skills/HitBoxDamage.h"
#include "battle/core/unit/BaseHero.h"
#include "engine/core/Lists.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"

namespace qm {

REGISTER(SkillSimulatorInstantly)
REGISTER(SkillSimulatorNearbyAOE)
REGISTER(SkillSimulatorCone)
REGISTER(SkillSimulatorHalfCircle)
REGISTER(SkillSimulatorRectangle)
REGISTER(SkillSimulatorTargetAOE)
REGISTER(SkillSimulatorStraight)
REGISTER(SkillSimulatorStraightX3)
REGISTER(SkillSimulatorStraightChangeRange)
REGISTER(SkillSimulatorStraightChangeRangeAOE)

Vec2 SkillSimulator::AimOffset(Vec2 direction, float range) {
  // Squaring the length makes aiming finer close to the hero: with a range of 8, a drag of 0.5
  // lands 2 away and a full drag 8.
  return Normalized(direction) * SqrLength(direction) * range;
}

void SkillSimulator::Init(BaseHero& owner, float skillRange, float skillRadius, float skillWidth) {
  hero = &owner;
  range = skillRange;
  radius = skillRadius;
  width = skillWidth;
  objRange->GetNode().SetLocalScale(range);
}

void SkillSimulator::Simulate(Vec2 direction) { objRotate->GetNode().SetRotation(AngleOf(direction)); }

// A radius of 5 gives a scale of 5 by 3, the flattened circle of a round area on the ground.
void SkillSimulator::ScaleEffectRadius() { objEffectRadius->GetNode().SetLocalScale({radius, radius * RATIO_ECLIPSE}); }

void SkillSimulatorNearbyAOE::Init(BaseHero& owner, float skillRange, float skillRadius, float skillWidth) {
  SkillSimulator::Init(owner, skillRange, skillRadius, skillWidth);
  ScaleEffectRadius();
}

void SkillSimulatorCone::Init(BaseHero& owner, float skillRange, float skillRadius, float skillWidth) {
  SkillSimulator::Init(owner, skillRange, skillRadius, skillWidth);
  objRotate->GetNode().SetLocalScale(radius);
}

void SkillSimulatorHalfCircle::Init(BaseHero& owner, float skillRange, float skillRadius, float skillWidth) {
  SkillSimulator::Init(owner, skillRange, skillRadius, skillWidth);
  objRotate->GetNode().SetLocalScale(radius);
}

void SkillSimulatorRectangle::Init(BaseHero& owner, float skillRange, float skillRadius, float skillWidth) {
  SkillSimulator::Init(owner, skillRange, skillRadius, skillWidth);
  objEffectRadius->size = {width, radius};
  // The collider takes the same size as the picture, so that the area shown and the area hit
  // agree.
  boxCollider->size = {width, radius};
}

void SkillSimulatorRectangle::Simulate(Vec2 direction) {
  SkillSimulator::Simulate(direction);
  // The base call has just turned the pointer. The rectangle copies that turn and is then moved
  // out along the same direction.
  objEffectRadius->GetNode().SetLocalRotation(objRotate->GetNode().LocalRotation());
  objEffectRadius->GetNode().SetLocalPosition(AimOffset(direction, range));
}

void SkillSimulatorTargetAOE::Init(BaseHero& owner, float skillRange, float skillRadius, float skillWidth) {
  SkillSimulator::Init(owner, skillRange, skillRadius, skillWidth);
  ScaleEffectRadius();
}

void SkillSimulatorTargetAOE::Simulate(Vec2 direction) {
  // The base is not called, so the area slides to the aimed point and nothing turns.
  objEffectRadius->GetNode().SetLocalPosition(AimOffset(direction, range));
}

void SkillSimulatorStraight::Init(BaseHero& owner, float skillRange, float skillRadius, float skillWidth) {
  SkillSimulator::Init(owner, skillRange, skillRadius, skillWidth);
  objRotate->size = {range, width};
  ScaleEffectRadius();
}

void SkillSimulatorStraightX3::Init(BaseHero& owner, float skillRange, float skillRadius, float skillWidth) {
  SkillSimulatorStraight::Init(owner, skillRange, skillRadius, skillWidth);
  for (int arrow = 0; arrow < Count(tripleArrows); ++arrow) {
    tripleArrows[arrow]->size = {range, width};
    // The middle arrow, index 1, stays straight. With a radius of 15 the three stand at -15, 0 and
    // 15 degrees.
    tripleArrows[arrow]->GetNode().SetLocalRotation(radius * static_cast<float>(arrow - 1));
  }
}

void SkillSimulatorStraightChangeRange::Simulate(Vec2 direction) {
  SkillSimulator::Simulate(direction);
  constexpr float kShortest = 0.001f;  // A sprite takes a side of 0 to mean its natural length.
  // The length follows the square of the drag, as in AimOffset: with a range of 10, half a drag
  // draws 2.5.
  objRotate->size = {std::max(SqrLength(direction) * range, kShortest), objRotate->GetNode().LocalScale().y};
}

void SkillSimulatorStraightChangeRangeAOE::Init(BaseHero& owner, float skillRange, float skillRadius,
                                                float skillWidth) {
  SkillSimulatorStraight::Init(owner, skillRange, skillRadius, skillWidth);
  // The scale holds radii and the size needs full sides: a radius of 3 gives a scale of 3 by 1.8
  // and so a size of 6 by 3.6.
  objAOE->size = objEffectRadius->GetNode().LocalScale() * 2.f;
}

void SkillSimulatorStraightChangeRangeAOE::Simulate(Vec2 direction) {
  SkillSimulatorStraightChangeRange::Simulate(direction);
  Node& area = objAOE->GetNode();
  // Puts the area at the arrow's tip. The base call must come first, since it sets the length read
  // here.
  area.SetLocalPosition({objRotate->size.x, area.LocalPosition().y});
  // Undoes the turn in world space, so that the flattened area stays level whichever way the arrow
  // points.
  area.SetRotation(0);
}

}  // namespace qm
