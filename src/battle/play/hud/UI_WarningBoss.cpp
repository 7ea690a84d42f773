/*
 * Plays the boss banner: it unfolds, the alarm flashes, it folds up, and then the caller is told
 * and the banner hides.
 */
#include "battle/play/hud/UI_WarningBoss.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Widget.h"
#include "foundation/AudioManager.h"

namespace qm {
namespace {

constexpr int kFlashes = 3;
constexpr float kBeatSeconds = 0.3f;
constexpr Vec2 kFolded{1, 0.01f};

}  // namespace

REGISTER(UI_WarningBoss)

void UI_WarningBoss::Open(Callback<> onDone) {
  // Opening again replaces the earlier callback, which is then lost if it has not run.
  callback = std::move(onDone);
  AudioManager::PlaySfx(sfxWarning);
  Show();
  Restart(animation, Animate());
}

Routine UI_WarningBoss::Animate() {
  alarm->alpha = 0;
  banner->GetNode().SetLocalScale(kFolded);
  Tween::Scale(banner, Vec2(1), kBeatSeconds).SetEase(Ease::OutBack);
  // Six beats, up on even and down on odd, so the alarm ends dark after 1.8 s.
  for (int beat = 0; beat < 2 * kFlashes; ++beat) {
    Tween::Fade(alarm, beat % 2 == 0 ? 1 : 0, kBeatSeconds);
    co_await Seconds(kBeatSeconds);
  }
  Tween::Scale(banner, kFolded, kBeatSeconds).SetEase(Ease::InBack);
  co_await Seconds(kBeatSeconds);
  OnAnimationDone();
}

void UI_WarningBoss::OnAnimationDone() {
  callback();
  Hide();
}

}  // namespace qm
