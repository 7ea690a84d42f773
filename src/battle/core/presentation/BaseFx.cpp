#include "battle/core/presentation/BaseFx.h"

#include "battle/core/PoolingController.h"
#include "battle/core/presentation/FxController.h"
#include "engine/tween/Tween.h"

namespace qm {

REGISTER(BaseFx)
REGISTER(FxHex)
REGISTER(FxRooted)

void BaseFx::Active(Vec2 position, float scale) {
  Hide();
  GetNode().SetLocalRotation(0);
  GetNode().SetLocalScale(scale);
  ShowAt(position);
  if (lifeTime > 0) DelayDeactive(lifeTime);
}

void BaseFx::DelayDeactive(float delay, bool isNulifyParent, Callback<> callback) {
  if (delay <= 0) {
    Deactive(isNulifyParent);
    return callback();
  }
  // The controller does the waiting, since the effect may be hidden along with the unit that it hangs on. A switch-off
  // still pending from an earlier use leaves a later use of the same effect from the pool alone, or it would cut that
  // one short.
  FxController::Instance().Delay(delay, [fx = Ref(this), use = finishedUses, isNulifyParent, callback] {
    if (fx && fx->finishedUses == use) fx->Deactive(isNulifyParent);
    callback();
  });
}

void BaseFx::Deactive(bool isNulifyParent) {
  ++finishedUses;
  Hide();
  if (isNulifyParent) GetNode().SetParent(nullptr);
  PoolingController::Instance().StoreFx(*this);
}

void BaseFx::OnSceneLoaded() {
  if (deactiveOnSceneLoaded && idFx != 0) BaseFx::Deactive();
}

void FxHex::Active(Vec2 position, float scale) {
  BaseFx::Active(position, scale);
  FxController::Instance().SpawnFx(fxDust, position, scale);
}

void FxHex::Deactive(bool) {
  if (IsActive()) FxController::Instance().SpawnFx(fxDust, Position());
  BaseFx::Deactive();
}

void FxRooted::Active(Vec2 position, float scale) {
  BaseFx::Active(position, scale);
  roots->SetLocalScale({0.6f, 0});
  Tween::Scale(roots, 1, 0.3f).SetEase(Ease::OutBack);
}

}  // namespace qm
