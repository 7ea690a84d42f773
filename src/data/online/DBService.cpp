/*
 * Provides the parts of the online service that do not depend on the back end: the single
 * instance, the user lists, the routing of sign-in by provider, error notices and the parsing of
 * saves. Login and Authenticate pass the one supported provider on to virtual methods. The role
 * checks for the current user go through authUser.
 */
#include "data/online/DBService.h"

#include "data/UserData.h"
#include "data/online/DBServiceCloud.h"
#include "engine/core/Lists.h"
#include "engine/scene/World.h"
#include "foundation/DebugCustom.h"
#include "foundation/FirebaseAnalyticsHelper.h"
#include "foundation/localize/LocalizeManager.h"
#include "foundation/ui/UIManager.h"

namespace qm {
namespace {

bool IsListed(const std::vector<std::string>& userIds, const std::string& userId) {
  // With nobody signed in the id is empty, and an empty entry in a list must not grant a role
  // then.
  return !userId.empty() && Contains(userIds, userId);
}

std::string TitleOf(ServiceErrorCode code) {
  switch (code) {
    case ServiceErrorCode::Default: return "Error";
    case ServiceErrorCode::LoginFailed: return "Login Failed";
    case ServiceErrorCode::AuthenticateFailed: return "Authenticate Failed";
    default: return "";
  }
}

}  // namespace

DBService& DBService::Instance() {
  static Ref<DBService> instance;
  if (!instance) instance = &Node::Create("DBService", &World::PersistentRoot()).Add<DBServiceCloud>();
  return *instance;
}

bool DBService::IsAdmin() const { return IsListed(admins, GetUserId()); }

bool DBService::IsTesters() const { return IsListed(testers, GetUserId()); }

bool DBService::IsExceptionalUser(const std::string& userId) const { return IsListed(exceptionalUsers, userId); }

void DBService::Login(LoginProvider provider, Done callback) {
  DebugCustom::Log("Login={0}", provider);
  if (provider == LoginProvider::Facebook) return LoginWithAccount(callback);
  callback(false);
}

void DBService::Authenticate(LoginProvider provider, Done callback) {
  DebugCustom::Log("Authenticate={0}", provider);
  // A live session answers true at once, before this method returns; None is refused even then.
  if (provider != LoginProvider::None && isAuthenticated()) return callback(true);
  if (provider == LoginProvider::Facebook) return AuthenWithAccount(callback);
  callback(false);
}

void DBService::Authenticate(Done callback) {
  Authenticate(authUser ? authUser->providerId : LoginProvider::None, callback);
}

void DBService::Logout() { authUser.reset(); }

void DBService::ShowError(ServiceErrorCode code) {
  // Each phrase is localized before the code number is joined on, so the notice must not translate
  // the finished text again.
  UIManager::ShowNotice({.content = Format("{0}\n{1}\n{2}: {3}", Localize("Sorry, an unexpected error occurred."),
                                           Localize("Please try again later."), Localize("Error Code"), ToInt(code)),
                         .isLocalizeContent = false,
                         .title = TitleOf(code)});
}

std::shared_ptr<UserData> DBService::SerializeToUserData(const std::string& json) {
  const std::optional<Json> document = Json::TryParse(json);
  // Text that is not JSON, or not an object, never reaches Deserialize. These failures and a null
  // from Deserialize are all logged as the same event.
  std::shared_ptr<UserData> save = document && document->IsObject() ? UserData::Deserialize(*document) : nullptr;
  if (!save) FirebaseAnalyticsHelper::LogEvent("log_parse_user_data");
  return save;
}

}  // namespace qm
