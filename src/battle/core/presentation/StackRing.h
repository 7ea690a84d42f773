#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace qm {

/// A ring of icons around a hero, one shown for each stack of a skill, each turned a further sixth of a turn about the
/// middle. The icons of a template stand above its middle, so that turning them sets them around it.
class StackRing : public Component {
 public:
  /// Shows as many icons as the stacks, or all of them, and itself.
  virtual void SetStack(int count);

  int stacks = 0;

 protected:
  std::vector<Ref<Node>> stackIcons;
  FIELDS(stackIcons)
};

}  // namespace qm
