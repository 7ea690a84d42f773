#pragma once

#include "engine/scene/Component.h"

namespace qm {

/// The boot scene, which only sets the pace and moves on to the title screen.
class Root final : public Component {
 public:
  void OnCreate() override;
  void OnFirstFrame() override;
};

}  // namespace qm
