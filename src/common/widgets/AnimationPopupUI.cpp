/*
 * Animates a popup's scale and alpha together between closed and open. The longer of the two
 * tweens carries the completion, which tells the nearest screen above after opening and runs the
 * caller's callback after closing.
 */
#include "common/widgets/AnimationPopupUI.h"

#include "engine/animation/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Widget.h"
#include "foundation/ui/BaseUI.h"

namespace qm {

REGISTER(AnimationPopupUI)
REGISTER(PopupAnimationDone)

namespace {

void TellScreen(Node& node) {
  if (BaseUI* screen = node.GetInParents<BaseUI>(); screen && screen->IsActive()) screen->OnAnimationDone();
}

/// Stops whatever is under way; 0 is closed and 1 open.
void JumpTo(Widget& widget, float openness) {
  Tween::Kill(widget);
  widget.alpha = openness;
  widget.GetNode().SetLocalScale(openness);
}

}  // namespace

void AnimationPopupUI::PlayAnimationOpen() {
  Widget* widget = Get<Widget>();
  if (!openEase || !widget) return;
  JumpTo(*widget, 0);
  Tween::Scale(widget, 1.f, 0.2f).SetEase(*openEase);
  Tween::Fade(widget, 1, 0.3f).OnComplete(this, [this] { TellScreen(GetNode()); });
}

void AnimationPopupUI::PlayAnimationClose(Callback<> callback) {
  Widget* widget = Get<Widget>();
  // The callback still runs when there is nothing to animate, so the caller's closing goes on.
  if (!closeEase || !widget) return callback();
  // Ends an opening still under way; closing starts from fully open.
  JumpTo(*widget, 1);
  Tween::Fade(widget, 0, 0.2f);
  Tween::Scale(widget, 0.f, 0.3f).SetEase(*closeEase).OnComplete(this, callback);
}

void PopupAnimationDone::OnCreate() {
  Ref(Get<Animator>())->onComplete.Connect(this, [this](const std::string&) { TellScreen(GetNode()); });
}

}  // namespace qm
