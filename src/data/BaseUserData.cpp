/*
 * Keeps the list of save parts and writes a part to the preferences as JSON text. Registrations
 * fill one shared list until the first lookup sorts it by place and closes it, so positions in it
 * are stable from then on and can serve as indexes.
 */
#include "data/BaseUserData.h"

#include <algorithm>
#include <stdexcept>

#include "data/UserData.h"
#include "platform/Preferences.h"

namespace qm {
namespace {

struct SavePartRegistry {
  std::vector<SavePartKind> kinds;
  bool isSorted = false;
};

SavePartRegistry& Registry() {
  // Built on the first call, so registrations from static initializers find it ready whatever
  // order the files are initialised in.
  static SavePartRegistry registry;
  return registry;
}

}  // namespace

bool RegisterSavePart(const SavePartKind& kind) {
  SavePartRegistry& registry = Registry();
  const auto isTaken = [&](const SavePartKind& other) {
    return other.place == kind.place || other.name == kind.name || other.key == kind.key;
  };
  // A later registration could shift the indexes that `SavePart` keeps in its statics.
  if (registry.isSorted || std::ranges::any_of(registry.kinds, isTaken))
    throw std::logic_error(std::string("The save part ") + std::string(kind.name) +
                           " is registered too late or twice.");
  registry.kinds.push_back(kind);
  return true;
}

const std::vector<SavePartKind>& SavePartKinds() {
  SavePartRegistry& registry = Registry();
  if (!registry.isSorted) {
    std::ranges::sort(registry.kinds, {}, &SavePartKind::place);
    registry.isSorted = true;
  }
  return registry.kinds;
}

int SavePartIndex(const std::type_info& type) {
  const std::vector<SavePartKind>& kinds = SavePartKinds();
  const auto found = std::ranges::find_if(kinds, [&](const SavePartKind& kind) { return *kind.type == type; });
  if (found == kinds.end()) throw std::logic_error(std::string("No save part is registered as ") + type.name());
  return static_cast<int>(found - kinds.begin());
}

// `typeid(*this)` names the derived class, so this one body serves each part; an unregistered
// class throws.
std::string_view BaseUserData::GetDataKey() const { return SavePartKinds()[SavePartIndex(typeid(*this))].key; }

bool BaseUserData::Save(bool forceSave) {
  if (!forceSave && !isDataChanged) return false;
  Service<Preferences>().SetString(GetDataKey(), ToJson(*this).Dump());
  // Cleared last, so a part whose writing throws still counts as changed.
  isDataChanged = false;
  return true;
}

void BaseUserData::SetStoredTextAside() {
  Preferences& preferences = Service<Preferences>();
  const std::string text = preferences.GetString(GetDataKey());
  if (text.empty()) return;
  // Copies the text as stored, not the fields in memory, which a repair may be about to change.
  preferences.SetString(std::string(GetDataKey()).append(UserData::kUnreadableSuffix), text);
  isTextSetAside = true;
}

}  // namespace qm
