/*
 * Turns shares of health into two widths, `hp` for the bar and `visual` for the trail, and draws
 * one over the other. `UpdateHealthBar` sets `hp` and decides whether `visual` snaps to it or
 * lags, in which case `OnFrame` closes the gap; `RoutineVisual` moves `visual` on its own clock.
 * `Init` comes first, since `Reset` and `UpdateHealthBar` read the unit.
 */
#include "battle/core/presentation/HealthBar.h"

#include <cmath>

#include "battle/core/effects/CrowdControlController.h"
#include "battle/core/unit/BaseUnit.h"
#include "battle/play/BaseMode.h"
#include "engine/render/DrawList.h"
#include "foundation/enums/GameModeType.h"

namespace qm {
namespace {

/// A lighter blow, as a share of the full bar, leaves no trail.
constexpr float kLeastTrailedLoss = 0.15f;
constexpr float kHeight = 0.085f;
constexpr float kBorder = 0.03f;

}  // namespace

REGISTER(HealthBar)

void HealthBar::Init(BaseUnit& owner) {
  unit = &owner;
  Hide();
}

void HealthBar::Reset() {
  color = unit->isTeamA() ? colorTeamA : colorTeamB;
  SetMainHp(1);
  SetVisualHp(1);
}

bool HealthBar::MustHide(float percent) const {
  if (percent <= 0 || IsLobbyMode(CurrentMode().type)) return true;
  const CrowdControlController* controls = unit->crowdController;
  return controls && (controls->isKnockedDown() || controls->isKnockedUp() || controls->isHex());
}

void HealthBar::UpdateHealthBar(float percent) {
  const bool mustHide = MustHide(percent);
  if (!mustHide) {
    SetMainHp(percent);
    // The loss is measured from the trail, not from the last `hp`. With a full width of 0.7, a
    // fall from 1 to 0.8 leaves 0.14 / 0.7 = 0.2 and trails; a fall to 0.9 leaves 0.1, so the
    // trail snaps to the bar, as it does when healing lifts the bar past it.
    SetTrailing((visual - hp) / maxSizeBar >= kLeastTrailedLoss);
    if (!flagAnimate) visual = hp;
  }
  // While paused, a change of hp or energy only decides whether the bar comes back with `Resume`.
  if (isPaused) {
    isHpBarActiveBeforePause = !mustHide;
  } else {
    mustHide ? Hide() : Show();
  }
}

void HealthBar::Pause() {
  // A second pause must not forget what the first has hidden.
  isHpBarActiveBeforePause = isHpBarActiveBeforePause || IsActiveSelf();
  isPaused = true;
  Hide();
}

void HealthBar::Resume() {
  isPaused = false;
  // The flag is cleared even for a dead unit, so a later `Resume` can't bring the bar back by
  // itself.
  if (std::exchange(isHpBarActiveBeforePause, false) && !unit->isDead()) Show();
}

void HealthBar::Deactive() {
  isHpBarActiveBeforePause = false;
  isPaused = false;
  Hide();
}

void HealthBar::StartAnimate(float startHpPercent, float endHpPercent) {
  if (!std::exchange(hasAnimated, true)) coroutineVisual = Start(RoutineVisual(startHpPercent, endHpPercent));
}

Routine HealthBar::RoutineVisual(float from, float to) {
  for (float elapsed = 0; elapsed < VISUAL_HP_TIME_OUT_ANIMATE; elapsed += Time::Delta()) {
    SetVisualHp(Lerp(from, to, elapsed / VISUAL_HP_TIME_OUT_ANIMATE));
    co_await NextFrame();
  }
  SetVisualHp(to);
}

void HealthBar::StopAnimate() {
  coroutineVisual.Stop();
  hasAnimated = false;
  if (unit) SetVisualHp(unit->hpPercent());
}

void HealthBar::OnHide() { StopAnimate(); }

void HealthBar::OnFrame() {
  if (!flagAnimate) return;
  visual = MoveTowards(visual, hp, speedVisual * Time::Delta());
  SetTrailing(visual > hp);
}

void HealthBar::SetTrailing(bool isOn) {
  flagAnimate = isOn;
  SetFrameHookWanted(isOn);
}

void HealthBar::Draw(DrawList& list) {
  // Only the size of the vertical scale is taken, so a node mirrored by a negative scale doesn't
  // mirror the bar.
  const Transform2D pose = Transform2D::FromPose(Position(), 0, Vec2(std::abs(GetNode().WorldScale().y)));
  const Rect full = Rect::FromCenter({0, 0}, {maxSizeBar, kHeight});
  const auto addBar = [&](float width, Color tint) {
    // Cut rather than squeezed, so that the picture keeps one size.
    const float share = Clamp01(width / maxSizeBar);
    // The edge and the texture are cut at the same share: at half width the right edge is at 0 and
    // the picture ends at 0.5.
    const float right = Lerp(full.min.x, full.max.x, share);
    const MeshVertex corners[] = {{full.min, {0, 1}},
                                  {{right, full.min.y}, {share, 1}},
                                  {{right, full.max.y}, {share, 0}},
                                  {{full.min.x, full.max.y}, {0, 0}}};
    constexpr std::uint16_t kTriangles[] = {0, 1, 2, 0, 2, 3};
    list.AddMesh(fill, pose, full.Size(), corners, kTriangles, {.tint = tint});
  };
  list.AddPicture(frame, pose, full.Expanded(kBorder));
  // Drawn first, so that the bar covers all but the part just lost.
  if (visual > hp) addBar(visual, colorVisual);
  addBar(hp, color);
}

}  // namespace qm
