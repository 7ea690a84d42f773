#pragma once

#include "engine/scene/Component.h"

namespace qm {

/// Sends the close button, the back button and the dim of a screen to its `Back`, unless the screen has bound them
/// itself by its first frame. The theme puts it on every `<popup>` and `<screen>`; the screen is the nearest at or
/// above it, as a `<screen>` frame may stand inside the canvas that holds the screen.
class BackButtons final : public Component {
 public:
  void OnFirstFrame() override;
};

}  // namespace qm
