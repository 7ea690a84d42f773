/*
 * Fills the popup from a notice and runs the callback of the button that the player presses. Show
 * keeps the whole notice, the click handlers pick their callback from it, and each answer goes
 * through the same close-then-call path.
 */
#include "foundation/ui/popups/PopupNotice.h"

#include <algorithm>
#include <array>

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace qm {

REGISTER(PopupNotice)

void PopupNotice::OnCreate() {
  btnYes->OnClick(this, &PopupNotice::OnClickBtnYes);
  btnNo->OnClick(this, &PopupNotice::OnClickBtnNo);
  btClose->OnClick(this, &PopupNotice::OnClickBtnClose);
}

void PopupNotice::OnClickBtnYes() { Answer(shown.yesCallback); }

void PopupNotice::OnClickBtnNo() { Answer(shown.noCallback); }

void PopupNotice::OnClickBtnClose() { Answer(shown.closeCallback); }

void PopupNotice::Show(Notice notice) {
  shown = std::move(notice);
  isBackable = shown.isBackable;
  txTitle->SetText(shown.title);
  textYes->SetText(shown.labelYes);
  textNo->SetText(shown.labelNo);
  textContent->SetText(shown.content);
  textContent->SetAlign(shown.textAnchor);
  // Yes is left alone for each type, No goes away for the plain Yes type, and the close button
  // needs YesNoClose.
  btnNo->SetActive(shown.popupType != PopupNoticeType::Yes);
  btClose->SetActive(shown.popupType == PopupNoticeType::YesNoClose);
  SetActive(true);
  scrollContent->SetScroll(0);
}

bool PopupNotice::IsOrphaned() const {
  const std::array<const Callback<>*, 3> answers = {&shown.yesCallback, &shown.noCallback, &shown.closeCallback};
  const bool hadAnswer =
      std::ranges::any_of(answers, [](const Callback<>* answer) { return answer->GetOwner() != nullptr; });
  const bool hasLivingAnswer = std::ranges::any_of(answers, [](const Callback<>* answer) { return bool(*answer); });
  // One living answer is enough to keep the notice.
  return hadAnswer && !hasLivingAnswer;
}

void PopupNotice::Close() {
  // This drops the stored callbacks too. Answer has its own by value and can still call it.
  shown = {};
  BaseUI::Close();
}

/// Closes first, so that the callback may show the next notice.
void PopupNotice::Answer(Callback<> callback) {
  Close();
  callback();
}

}  // namespace qm
