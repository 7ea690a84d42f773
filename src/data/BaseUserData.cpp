#include "data/BaseUserData.h"

#include "data/UserData.h"
#include "platform/Preferences.h"

namespace qm {

bool BaseUserData::Save(bool forceSave) {
  if (!forceSave && !isDataChanged) return false;
  Service<Preferences>().SetString(GetDataKey(), ToJson(*this).Dump());
  isDataChanged = false;
  return true;
}

void BaseUserData::SetStoredTextAside() const {
  Preferences& preferences = Service<Preferences>();
  const std::string text = preferences.GetString(GetDataKey());
  if (!text.empty()) preferences.SetString(std::string(GetDataKey()).append(UserData::kUnreadableSuffix), text);
}

}  // namespace qm
