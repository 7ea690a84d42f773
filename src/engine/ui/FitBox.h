#pragma once

#include "engine/ui/Widget.h"

namespace qm {

/// Lays each child out at the child's own size and scales it, keeping its proportions, to the room that the box is
/// given, as a picture would be drawn. So a tile made for one size looks the same at any other.
class FitBox final : public Widget {
 protected:
  void ArrangeContent(const Rect& area) override;
};

}  // namespace qm
