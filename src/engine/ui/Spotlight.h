#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace qm {

/// Dims its area in its `color` and blocks the pointer, but for a hole over one real control. It follows the control,
/// and so does its child "spot", which is the place for a pointing hand. While the control is not shown it still
/// blocks but dims nothing, as what comes before the control is worth seeing. While another screen covers the control
/// it steps aside, so that the player can deal with that screen.
class Spotlight final : public Widget {
 public:
  void SetTarget(Widget* widget);
  Widget* Target() const;

  void Draw(DrawList& list) override;
  bool Contains(Vec2 point) const override;

  /// The control's name or the end of its path, for when code sets no target.
  std::string target;
  /// Lies around the hole and rounds it off.
  Picture rim;

  void OnLateFrame() override;

 private:
  Ref<Widget> chosen;
  /// In the node's own space.
  std::optional<Rect> hole;
  bool isAside = false;

  FIELDS(target, rim)
};

}  // namespace qm
