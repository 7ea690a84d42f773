#include "engine/physics/PhysicsSystem.h"

namespace qm {

void PhysicsSystem::Run(Phase phase) {
  if (phase != Phase::Physics) return;
  DropClosed();
  // An area that a callback opens, or opens anew, waits for the next step. The list's room is kept from step to step.
  std::vector<Collider::Contact> areas = std::move(areasOfTheStep);
  for (Collider* area : Layer(ColliderLayer::Area)) areas.push_back({area, area->closings});
  for (const Collider::Contact& area : areas) {
    area.other->ReportClosedContacts();
    if (area.IsOpen()) area.other->UpdateContacts(Layer(ColliderLayer::Unit));
  }
  areas.clear();
  areasOfTheStep = std::move(areas);
}

void PhysicsSystem::Enlist(Collider& collider) {
  if (!std::exchange(collider.isListed, true)) layers[ToInt(collider.layer)].push_back(&collider);
}

void PhysicsSystem::Withdraw(Collider& unit) {
  for (const auto areas = Layer(ColliderLayer::Area); Collider * area : areas) {
    if (area) area->Forget(unit);
  }
}

// Only after something closed: a collider that closes and opens again before the next step keeps its place, but one
// found closed here goes, and opens anew at the end of its list.
void PhysicsSystem::DropClosed() {
  if (!std::exchange(mayListClosed, false)) return;
  for (std::vector<Ref<Collider>>& layer : layers) {
    std::erase_if(layer, [this](Collider* collider) {
      if (collider) collider->isListed = collider->IsShown() || !collider->closedContacts.empty();
      // One kept to report its exits goes in a later step.
      if (collider && collider->isListed && !collider->IsShown()) mayListClosed = true;
      return !collider || !collider->isListed;
    });
  }
}

}  // namespace qm
