/*
 * Flies one coin by fixed steps along its own rotation, slowly at first and then at full speed. It
 * goes straight until delayBeforeChase has passed, then turns bit by bit towards the end point.
 * Arrival hands the bounty to the callback, and either end hides the coin, which leaves it free
 * for ModeGold to take again.
 */
#include "features/raids/gold/GoldCollected.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/scene/Time.h"

namespace qm {
namespace {

constexpr float kBurstDegrees = 135;
constexpr float kArrivedSqrDistance = 0.04f;
constexpr float kShortestDirection = 0.00001f;

/// The burst is only seen, so the coins share a source of their own and leave the rules' one alone.
RandomSource& BurstRandom() {
  static RandomSource source;
  return source;
}

Vec2 AxisOf(float degrees) {
  const float radians = degrees * kRadiansPerDegree;
  return {std::cos(radians), std::sin(radians)};
}

}  // namespace

REGISTER(GoldCollected)

void GoldCollected::Active(float coinBounty, Vec2 destination, std::function<void(float)> onArrived) {
  bounty = coinBounty;
  endPoint = destination;
  actionMoveDone = std::move(onArrived);
  GetNode().SetLocalRotation(BurstRandom().Range(-kBurstDegrees, kBurstDegrees));
  Show();
}

void GoldCollected::Deactive() {
  // Active doesn't touch the timers or isChasing, so they must be cleared here before the coin
  // flies again.
  isChasing = false;
  timer = timerChase = timerTurn = 0;
  GetNode().SetLocalRotation(0);
  Hide();
}

void GoldCollected::OnFixedStep() {
  const float step = Time::FixedDelta();
  const float speed = timer < delayMaxSpeed ? speedMin : speedMax;
  timer += step;
  // A coin that runs out of time vanishes without calling back. Its share is then missing from the
  // HUD only, as the raid counted the bounty when the hyena died.
  if (timer >= lifeTime) return Deactive();
  // Squared distance: within 0.2 of the end, and only once the chase is on, so a coin bursting out
  // beside the counter isn't taken at once.
  if (isChasing && SqrLength(endPoint - GetNode().Position()) <= kArrivedSqrDistance) {
    actionMoveDone(bounty);
    return Deactive();
  }
  if (timerChase < delayBeforeChase) {
    timerChase += step;
  } else {
    isChasing = true;
    timerTurn += step;
    // Turns come in beats: with steps of 0.02 and a delayTurn of 0.05 the coin turns on every
    // third step, each time by one step's worth, so a longer delay also means a wider curve.
    if (timerTurn > delayTurn) {
      timerTurn = 0;
      TurnTowardsEnd(step);
    }
  }
  GetNode().SetPosition(GetNode().Position() + AxisOf(GetNode().Rotation()) * (speed * step));
}

void GoldCollected::TurnTowardsEnd(float step) {
  const Vec2 offset = endPoint - GetNode().Position();
  const float distance = Length(offset);
  const Vec2 wanted = distance < kShortestDirection ? Vec2{} : offset / distance;
  const Vec2 turned = MoveTowards(AxisOf(GetNode().Rotation()), wanted, turnSpeed * step);
  // Only the angle of the blend counts, not its length: from (1, 0) towards (0, 1) by 0.5 gives
  // about (0.65, 0.35), or 29 degrees. A zero vector has no angle, so the rotation is kept.
  if (SqrLength(turned) > 0) GetNode().SetRotation(std::atan2(turned.y, turned.x) / kRadiansPerDegree);
}

}  // namespace qm
