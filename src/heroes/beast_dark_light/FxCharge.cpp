/*
 * Plays a charge whose smoke travels by itself to the end point and is then put back.
 */
#include "heroes/beast_dark_light/FxCharge.h"

#include "engine/particles/ParticleEffect.h"
#include "engine/tween/Tween.h"
#include "foundation/Extensions.h"

namespace qm {

REGISTER(FxCharge)

void FxCharge::OnBind() { smokeOriginalPos = smoke->GetNode().LocalPosition(); }

void FxCharge::Move(Vec2 endPoint, float duration) {
  Show();
  Extensions::FaceUpAxisToPoint(GetNode(), endPoint);
  // Without a parent the smoke is moved by its tween alone.
  smoke->GetNode().SetParent(nullptr);
  smoke->GetNode().SetRotation(0);
  charge->Play();
  smoke->Play();
  Tween::Move(smoke, endPoint, duration).OnComplete(this, [this] { Deactive(); });
}

void FxCharge::Deactive() {
  charge->Stop();
  smoke->GetNode().SetParent(&GetNode());
  // The offset is relative to the parent, so the parent is set first.
  smoke->GetNode().SetLocalPosition(smokeOriginalPos);
  smoke->Play();
}

}  // namespace qm
