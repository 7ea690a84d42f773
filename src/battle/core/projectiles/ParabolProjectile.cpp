/*
 * Flies an arc by a tween of progress from 0 to 1, whose length grows with the distance: by
 * default 5 units take 5 * 0.3 = 1.5 seconds.
 */
#include "battle/core/projectiles/ParabolProjectile.h"

#include "battle/core/unit/BaseUnit.h"
#include "engine/tween/Tween.h"
#include "foundation/Extensions.h"

namespace qm {

REGISTER(ParabolProjectile)

void ParabolProjectile::Active(BaseUnit* unit, Vec2 beginPoint, Vec2 endPoint, Callback<> callbackDone,
                               Callback<> actionUpdate) {
  Tween::Kill(GetNode());
  ShowAt(beginPoint);
  const auto fly = [=, this, thrower = Ref(unit)](float progress) {
    // The progress runs on during a pause, and so does `actionUpdate`; only the move is left out.
    if (!thrower || !thrower->isPause) MoveTo(MathUtils::Parabola(beginPoint, endPoint, height, progress));
    actionUpdate();
  };
  Tween::Value(GetNode(), 0, 1, Distance(beginPoint, endPoint) * durationToMovePerUnit, fly)
      .SetEase(Ease::Linear)
      .OnComplete(this, [this, callbackDone] {
        // Hidden first, so that `callbackDone` can launch it again.
        Hide();
        callbackDone();
      });
}

void ParabolProjectile::MoveTo(Vec2 point) {
  // Turned before the move, while the next point still lies ahead; equal points would give no
  // direction.
  if (pointsAhead && point != Position()) Extensions::FaceUpAxisToPoint(GetNode(), point);
  SetPosition(point);
}

void ParabolProjectile::Deactive() {
  Tween::Kill(GetNode());
  Hide();
}

}  // namespace qm
