/*
 * Shows a short line of text that slides in, rests and leaves by itself, about 2.25 seconds in
 * all.
 */
#include "foundation/ui/popups/PopupToastMessage.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace qm {

REGISTER(PopupToastMessage)

void PopupToastMessage::Show(std::string_view content) {
  Hide();
  textContent->SetText(content);
  SetActive(true);
  Start(Animate());
}

void PopupToastMessage::OnAnimationDone() {
  textContent->SetText("");
  Hide();
}

Routine PopupToastMessage::Animate() {
  // Tweens left from a replaced message would pull the panel against the new ones.
  Tween::Kill(toastPanel);
  toastPanel->alpha = 0;
  toastPanel->SetOffset({0, -40});
  toastPanel->SlideTo({0, 0}, 0.25f).SetEase(Ease::OutBack);
  Tween::Fade(toastPanel, 1, 0.12f);
  // Counted from the start of the slide, which takes 0.25 of it.
  co_await RealSeconds(1.9f);
  toastPanel->SlideTo({0, 50}, 0.35f).SetEase(Ease::InQuad);
  co_await Tween::Fade(toastPanel, 0, 0.35f).Finished();
  OnAnimationDone();
}

}  // namespace qm
