/*
 * Shows one of two ground marks, calls back when the time is up, then fades the mark and hides the
 * component.
 */
#include "battle/play/WarningArea.h"

#include "battle/core/input/SkillSimulator.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"

namespace qm {

REGISTER(WarningArea)

void WarningArea::ActiveCircle(Vec2 position, float radius, float time, Callback<> callback) {
  // Radius 2 gives a width of 4 and a height of 4 times the ratio.
  areaCircle->size = Vec2(1, SkillSimulator::RATIO_ECLIPSE) * (2 * radius);
  Warn(areaCircle, position, time, std::move(callback));
}

void WarningArea::ActiveRectangle(Vec2 position, float width, float time, Callback<> callback) {
  areaStraight->size.y = width;
  Warn(areaStraight, position, time, std::move(callback));
}

void WarningArea::Warn(Ref<Sprite> area, Vec2 position, float time, Callback<> callback) {
  areaCircle->SetActive(area == areaCircle);
  areaStraight->SetActive(area == areaStraight);
  ShowAt(position);
  Tween::Fade(area, 1, 0.3f);
  // The callback comes before the one-second fade, so a 2-second warning is hidden after about 3.
  Delay(time, [this, area, callback] {
    callback();
    Tween::Fade(area, 0, 1).OnComplete(this, [this] { Hide(); });
  });
}

}  // namespace qm
