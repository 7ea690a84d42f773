/*
 * Turns collider contacts into lists of units, and acts on those lists. `HitBoxDamage` is opened
 * afresh for each use: `Active` empties it and lets the next physics step fill it, `ApplyDamage`
 * and its siblings work through the enemies found, and `Deactive` puts it back under its parent.
 * `HitBoxAura` reports units as they enter, and reports the listed ones as gone when they exit or
 * it is hidden. Both ignore contacts until they have an owner.
 */
#include "battle/core/skills/HitBoxDamage.h"

#include "battle/core/effects/BuffController.h"
#include "battle/core/effects/CrowdControlController.h"
#include "engine/core/Lists.h"
#include "engine/physics/Collider.h"

namespace qm {

namespace {

/// True if it was there.
bool Remove(UnitList& units, const BaseUnit* unit) {
  return std::erase_if(units, [unit](const BaseUnit* listed) { return listed == unit; }) > 0;
}

Collider& ColliderIn(const Node& node) {
  auto* collider = node.GetInChildren<Collider>();
  if (!collider) throw ContentError("The area " + node.Path() + " has no collider.");
  return *collider;
}

}  // namespace

REGISTER(HitBoxDamage)
REGISTER(HitBoxAura)

BaseUnit* UnitOfBody(const Collider& collider) {
  const Node* parent = collider.GetNode().Parent();
  BaseUnit* unit = parent ? parent->Get<BaseUnit>() : nullptr;
  // Other colliders of a unit don't count as its body, nor does the body of a unit whose
  // `battleId` is 0.
  return unit && unit->bodyCollider.Get() == &collider && unit->battleId != 0 ? unit : nullptr;
}

void HitBoxDamage::OnBind() {
  hitBox = &ColliderIn(GetNode());
  hitBox->onEnter.Connect(this, &HitBoxDamage::OnEnter);
  hitBox->onExit.Connect(this, &HitBoxDamage::OnExit);
}

void HitBoxDamage::Initialize(BaseUnit* owner, UnitCallback onEnterEnemy, UnitCallback onEnterAlly) {
  // Comes first, so that an area initialized again while detached is back under its parent before
  // its home pose is recorded below.
  Deactive();
  unit = owner;
  triggerEnterEnemy = std::move(onEnterEnemy);
  triggerEnterAlly = std::move(onEnterAlly);
  const Node& node = GetNode();
  parentTransform = node.Parent();
  originalPosition = node.LocalPosition();
  originalRotation = node.LocalRotation();
  originalScale = node.LocalScale();
}

void HitBoxDamage::Active(Vec2 position, Callback<> onFilled) {
  SetPosition(position);
  Active(std::move(onFilled));
}

void HitBoxDamage::Active(Callback<> onFilled) {
  // Closing first empties the lists and hides the area, so units already inside are reported anew
  // after `Show`.
  Close();
  if (!stayInParentWhenActive) GetNode().SetParent(nullptr);
  Show();
  if (onFilled) Delay(NextPhysicsStep(), std::move(onFilled));
}

void HitBoxDamage::Deactive() {
  Close();
  if (!parentTransform || stayInParentWhenActive) return;
  Node& node = GetNode();
  node.SetParent(parentTransform, Node::Keep::LocalPose);
  node.SetLocalPosition(originalPosition);
  node.SetLocalRotation(originalRotation);
  node.SetLocalScale(originalScale);
}

void HitBoxDamage::Close() {
  Hide();
  nearbyEnemies.clear();
  nearbyAllies.clear();
}

void HitBoxDamage::OnEnter(Collider& other) {
  BaseUnit* visitor = UnitOfBody(other);
  if (!visitor || !unit) return;
  if (visitor->CanTakeDamageFrom(unit)) {
    nearbyEnemies.push_back(visitor);
    triggerEnterEnemy(*visitor);
  }
  // The callback above may have closed the area; without `IsActive` the visitor would then be
  // added to a list just cleared.
  if (visitor->IsAlly(unit) && IsActive()) {
    nearbyAllies.push_back(visitor);
    triggerEnterAlly(*visitor);
  }
}

void HitBoxDamage::OnExit(Collider& other) {
  const BaseUnit* visitor = UnitOfBody(other);
  Remove(nearbyEnemies, visitor);
  Remove(nearbyAllies, visitor);
}

float HitBoxDamage::ApplyDamage(const AttackData& atkData, const Prefab& impact, UnitBodyPoint impactPoint,
                                const UnitCallback& completeAction) {
  float total = 0;
  // Loops over a copy, because a hit or `completeAction` may close the area and clear the list
  // under the loop.
  for (BaseUnit* enemy : UnitList(nearbyEnemies)) {
    total += enemy->TakeAttack(atkData, impact, impactPoint);
    completeAction(*enemy);
  }
  return total;
}

void HitBoxDamage::ApplyDebuffs(const StatAdjustments& debuffs, const Prefab& impact) {
  for (BaseUnit* enemy : UnitList(nearbyEnemies)) {
    enemy->debuffController->TakeDebuffs(debuffs);
    enemy->ShowImpactHit(impact);
  }
}

void HitBoxDamage::ApplyCCs(const CrowdControls& cc) {
  for (BaseUnit* enemy : UnitList(nearbyEnemies)) enemy->crowdController->TakeCC(cc);
}

void HitBoxAura::OnBind() {
  if (!hitBoxTransform) hitBoxTransform = &GetNode();
  Collider& area = ColliderIn(*hitBoxTransform);
  area.onEnter.Connect(this, &HitBoxAura::OnEnter);
  area.onExit.Connect(this, [this](Collider& other) { Release(UnitOfBody(other)); });
}

void HitBoxAura::OnHide() {
  // Copied, since `Release` erases from the list.
  for (BaseUnit* ally : UnitList(inRangeAllies)) Release(ally);
  for (BaseUnit* enemy : UnitList(inRangeEnemies)) Release(enemy);
}

void HitBoxAura::InitAuraBuff(BaseUnit* carrier, float radius, UnitCallback onAllyIn, UnitCallback onAllyOut) {
  owner = carrier;
  actionAllyIn = std::move(onAllyIn);
  actionAllyOut = std::move(onAllyOut);
  Resize(radius);
}

void HitBoxAura::InitAuraDebuff(BaseUnit* carrier, float radius, UnitCallback onEnemyIn, UnitCallback onEnemyOut) {
  // The owner and the radius are shared with `InitAuraBuff`, so if an aura does both, the later
  // call sets them for both sides.
  owner = carrier;
  actionEnemyIn = std::move(onEnemyIn);
  actionEnemyOut = std::move(onEnemyOut);
  Resize(radius);
}

void HitBoxAura::Resize(float radius) { hitBoxTransform->SetLocalScale(radius); }

void HitBoxAura::OnEnter(Collider& other) {
  BaseUnit* visitor = UnitOfBody(other);
  if (!visitor || !owner) return;
  const bool isAlly = visitor->IsAlly(owner);
  if (!isAlly && !visitor->IsEnemy(owner)) return;
  UnitList& inRange = isAlly ? inRangeAllies : inRangeEnemies;
  if (!Contains(inRange, visitor)) inRange.push_back(visitor);
  (isAlly ? actionAllyIn : actionEnemyIn)(*visitor);
}

// Looks through both lists instead of asking for the side again, so a unit that changed sides
// while inside is still released from the side it entered on. A null entry is dropped without a
// callback.
void HitBoxAura::Release(BaseUnit* unit) {
  if (Remove(inRangeAllies, unit) && unit) actionAllyOut(*unit);
  if (Remove(inRangeEnemies, unit) && unit) actionEnemyOut(*unit);
}

}  // namespace qm
