/*
 * Runs a missile by physics steps: it ages, tests for contact, steers, then moves. `Init` and the
 * end of a flight both go through `Deactive`, which clears the target, so `SetTarget` is needed
 * before each launch.
 */
#include "battle/core/projectiles/HomingBullet.h"

#include "battle/core/unit/BaseUnit.h"

namespace qm {

namespace {

constexpr float kContactDistance = 0.2f;

}  // namespace

REGISTER(HomingBullet)

void HomingBullet::Init(BaseUnit* owner, Callback<BaseUnit&> onReach) {
  hero = owner;
  actionApplyDamage = std::move(onReach);
  Deactive();
}

void HomingBullet::SetTarget(BaseUnit* chased) { target = chased; }

void HomingBullet::Deactive() {
  target = nullptr;
  isChasing = false;
  timer = timerChase = 0;
  Hide();
}

void HomingBullet::OnFixedStep() {
  if (hero && hero->isPause) return;
  const float step = Time::FixedDelta();
  const float speed = timer < delayMaxSpeed ? speedMin : speedMax;
  timer += step;
  if (timer >= lifeTime || !target) return Deactive();

  // Contact counts only once the chase has begun, so with the default delay a target beside the
  // launch point isn't hit in the first 0.22 seconds.
  if (isChasing && Distance(Position(), target->BodyCenter()) <= kContactDistance) {
    actionApplyDamage(*target);
    return Deactive();
  }
  Steer(step);
  SetPosition(Position() + DirectionOf(GetNode().Rotation()) * (speed * step));
}

void HomingBullet::Steer(float step) {
  if (timerChase < delayBeforeChase) {
    timerChase += step;
    return;
  }
  isChasing = true;
  timerTurn += step;
  if (timerTurn <= delayTurn) return;
  timerTurn = 0;
  const Vec2 wanted = Normalized(target->BodyCenter() - Position());
  // At a step of 0.02 seconds and the default speed, the heading's tip moves at most 30 * 0.02 =
  // 0.6 towards the wanted one.
  GetNode().SetRotation(AngleOf(MoveTowards(DirectionOf(GetNode().Rotation()), wanted, turnSpeed * step)));
}

}  // namespace qm
