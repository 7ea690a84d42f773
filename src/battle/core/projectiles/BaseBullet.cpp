/*
 * Carries a projectile from launch through flight and hit back to its pool. Each physics step
 * moves it and then checks the map's edge, while a touch goes through `OnTouch`, which sorts out
 * whom the shooter may hit, to `ProcessTrigger`. `TrailBullet` shares the pooling but has no
 * flight of its own, and waits for its trail before it is stored.
 */
#include "battle/core/projectiles/BaseBullet.h"

#include "battle/core/PoolingController.h"
#include "battle/core/effects/CrowdControlController.h"
#include "battle/core/map/BaseMap.h"
#include "battle/core/skills/HitBoxDamage.h"
#include "battle/play/BaseMode.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "foundation/Extensions.h"

namespace qm {

REGISTER(BaseBullet)
REGISTER(TrailBullet)

void BaseBullet::OnBind() {
  hitBox = GetNode().GetInChildren<Collider>();
  hitBox->onEnter.Connect(this, &BaseBullet::OnTouch);
}

void BaseBullet::OnFixedStep() {
  Move();
  TrackingOutMap();
}

void BaseBullet::OnSceneLoaded() {
  if (IsActive()) Deactive();
}

void BaseBullet::Active() { Show(); }

void BaseBullet::Active(const Node& firePoint, BaseUnit* firedBy, BaseUnit* aimedAt, bool pierces) {
  const Vec2 from = firePoint.Position();
  Active(from, aimedAt ? aimedAt->BodyCenter() - from : firePoint.WorldTransform().yAxis, firedBy, pierces);
  // Set last, because the overload called above clears it.
  target = aimedAt;
}

void BaseBullet::Active(Vec2 position, Vec2 direction, BaseUnit* firedBy, bool pierces) {
  shooter = firedBy;
  target = nullptr;
  isPiercing = pierces;
  SetPosition(position);
  // Needs the new position, since the heading is taken from the node to the point.
  Extensions::FaceUpAxisToPoint(GetNode(), position + direction);
  Active();
}

void BaseBullet::Deactive() {
  if (!IsActiveSelf()) return;  // It must not go into the pool twice.
  Tween::Kill(GetNode());
  attackData.reset();
  Hide();
  if (isPooling) PoolingController::Instance().StoreBullet(*this);
}

void BaseBullet::Move() {
  if (!shooter || shooter->isPause) return;
  SetPosition(Position() + Normalized(GetNode().WorldTransform().yAxis) * (moveSpeed * Time::FixedDelta()));
}

void BaseBullet::TrackingOutMap() {
  if (isTrackingOutMap && CurrentMode().map->IsObjectOutOfMap(GetNode())) Deactive();
}

void BaseBullet::OnTouch(Collider& other) {
  BaseUnit* unit = UnitOfBody(other);
  if (!unit || !shooter || unit == shooter) return;
  // Asked at the touch, not at launch, so charm also turns bullets already in flight against the
  // shooter's own side.
  const bool isOnSideToHit = shooter->crowdController->isCharm() ? unit->IsAlly(shooter) : unit->IsEnemy(shooter);
  if (isOnSideToHit && unit->CanTakeDamageFrom(shooter)) ProcessTrigger(*unit);
}

void BaseBullet::ProcessTrigger(BaseUnit& victim) {
  // The attack is copied, so a `Deactive` set off by the hit can clear `attackData` while the copy
  // is in use.
  if (const std::optional<AttackData> attack = attackData) victim.TakeAttack(*attack, fxImpact);
  if (!isPiercing) Deactive();
}

void TrailBullet::OnSceneLoaded() {
  if (IsActive()) Store();
}

void TrailBullet::Active() {
  isDeactiving = false;
  imageBullet->Show();
  Show();
}

void TrailBullet::Deactive() {
  // A second call would start a second delay and store the bullet twice.
  if (isDeactiving) return;
  isDeactiving = true;
  imageBullet->Hide();
  Delay(lifeTime, [this] { Store(); });
}

void TrailBullet::Store() {
  isDeactiving = false;
  Tween::Kill(GetNode());
  Hide();
  if (isPooling) PoolingController::Instance().StoreBullet(*this);
}

}  // namespace qm
