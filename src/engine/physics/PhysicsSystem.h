#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/World.h"

namespace qm {

/// Keeps the open colliders of each layer in the order in which they opened, and has the areas report.
class PhysicsSystem final : public System {
 public:
  void Run(Phase phase) override;
  bool RunsIn(Phase phase) const override { return phase == Phase::Physics; }

  void Enlist(Collider& collider);
  void Withdraw(Collider& unit);
  /// A collider has closed or gone, so the lists may hold one to drop.
  void NoteClosed() { mayListClosed = true; }
  /// May hold colliders that were closed or destroyed since the last step.
  const std::vector<Ref<Collider>>& Layer(ColliderLayer layer) const { return layers[ToInt(layer)]; }

 private:
  void DropClosed();

  std::vector<Ref<Collider>> layers[3];
  std::vector<Collider::Contact> areasOfTheStep;
  bool mayListClosed = false;
};

}  // namespace qm
