/*
 * Looks up the control to light in each late frame and turns its screen rectangle into `hole`, in
 * the node's own space. Contains and Draw both work from it, so the pointer and the dimming agree
 * on where the control is. While another canvas lies over the control, `isAside` lets the pointer
 * through everywhere and `alpha` is 0.
 */
#include "engine/ui/Spotlight.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"

namespace qm {

REGISTER(Spotlight)
REGISTER_ELEMENT(spotlight, Spotlight)

namespace {

/// How far the light reaches beyond the control.
constexpr float kMargin = 18;
/// A hand that points up at a control so low would leave the screen; it points down at it instead.
constexpr float kLowestShareForUpwardHand = 0.88f;

bool IsUnderAnotherCanvas(Widget& control) {
  const Widget* front = Interface::HitTest(control.ScreenCenter());
  return front && front->GetNode().GetInParents<Canvas>() != control.GetNode().GetInParents<Canvas>();
}

}  // namespace

void Spotlight::SetTarget(Widget* widget) { chosen = widget; }

Widget* Spotlight::Target() const {
  // A target set by code wins even while it is inactive; the name is not tried then.
  if (chosen) return chosen->IsActive() ? chosen.Get() : nullptr;
  return target.empty() ? nullptr : Interface::Find(target);
}

void Spotlight::OnLateFrame() {
  Widget* lit = Target();
  hole.reset();
  if (lit) {
    const Rect onScreen = lit->ScreenRect();
    hole = (Canvas::ScreenView() * GetNode().WorldTransform()).Inverse().Apply(onScreen);
  }
  // Comes after `hole` is set, as Contains must already let the control's centre through for the
  // hit test to reach the control.
  isAside = lit && IsUnderAnotherCanvas(*lit);
  alpha = isAside ? 0 : 1;
  if (Node* spot = GetNode().Find("spot")) {
    spot->SetActive(lit);
    if (lit) {
      const Rect screen = ScreenRect();
      const bool isLow = lit->ScreenCenter().y > screen.min.y + screen.Height() * kLowestShareForUpwardHand;
      spot->SetPosition(lit->Position());
      spot->SetLocalScale({1, isLow ? -1.f : 1.f});
    }
  }
}

bool Spotlight::Contains(Vec2 point) const {
  return !isAside && Widget::Contains(point) && !(hole && hole->Contains(point));
}

void Spotlight::Draw(DrawList& list) {
  const Transform2D& transform = GetNode().WorldTransform();
  const Paint paint{.tint = color};
  const Rect all = Bounds();
  if (!hole) return;

  // Only the drawing gets the margin; the pointer passes through the bare hole.
  const Rect light = hole->Expanded(kMargin);
  // Two strips over the full width and two between them. They do not overlap, as a translucent
  // colour would show darker where they did. A strip is empty where the light reaches that edge.
  const Rect around[] = {{all.min, {all.max.x, light.min.y}},
                         {{all.min.x, light.max.y}, all.max},
                         {{all.min.x, light.min.y}, {light.min.x, light.max.y}},
                         {{light.max.x, light.min.y}, {all.max.x, light.max.y}}};
  for (const Rect& part : around) {
    if (!part.IsEmpty()) list.AddRect(transform, part, paint);
  }
  if (rim) list.AddSliced(rim, transform, light, paint);
}

}  // namespace qm
