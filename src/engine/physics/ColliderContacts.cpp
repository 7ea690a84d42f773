#include "engine/physics/Collider.h"

#include <vector>

#include "engine/core/Lists.h"

// An area's contacts: the units that it finds in each step as it sweeps over them, and those that it reports leaving.
namespace qm {

void Collider::ReportClosedContacts() {
  for (const Contact& contact : std::exchange(closedContacts, {})) {
    if (contact.other) onExit(*contact.other);
  }
}

void Collider::UpdateContacts(const std::vector<Ref<Collider>>& units) {
  CoverThisStep();
  const int closingsBefore = closings;
  std::erase_if(contacts, [&](const Contact& contact) {
    const bool hasLeft = !contact.IsOpen() || !covered.Overlaps(contact.other->WorldShape());
    if (hasLeft) closedContacts.push_back(contact);
    return hasLeft;
  });
  ReportClosedContacts();

  // Those inside, by address: each is open now, and none can go before the step is over, since nodes are destroyed
  // only at the end of a frame.
  thread_local std::vector<const Collider*> inside;
  inside.clear();
  for (const Contact& contact : contacts) inside.push_back(contact.other);
  for (size_t index = 0, count = units.size(); index < count && closings == closingsBefore; ++index) {
    Collider& unit = *units[index];
    if (!unit.IsShown() || Contains(inside, &unit) || !covered.Overlaps(unit.WorldShape())) continue;
    contacts.push_back({&unit, unit.closings});
    inside.push_back(&unit);
    onEnter(unit);
  }
}

void Collider::Forget(Collider& other) {
  const auto isOther = [&](const Contact& contact) { return contact.other == &other; };
  if (std::erase_if(contacts, isOther) + std::erase_if(closedContacts, isOther) > 0) onExit(other);
}

}  // namespace qm
