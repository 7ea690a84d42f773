#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

namespace qm {

class PlayerArenaData;
class UserData;
struct ArenaRecordData;
struct CampaignRankingData;
struct PlayerWorldBossData;

/// Only provider 1 is offered. Its players sign in with an account name and a password.
NAMED_ENUM(LoginProvider, None, Facebook, Apple, Google);

NAMED_ENUM(ServiceErrorCode, Default = -1, LoginFailed, AuthenticateFailed, InvalidUserData, CannotSaveUserData,
           NoDataExists);

struct AuthUserInfo {
  LoginProvider providerId = LoginProvider::None;
  std::string userId;
  std::string name;
};

/// The one way to everything that the game keeps online. It lives for the whole run.
/// A failure arrives through the callback, as false, an empty text or an empty list. The back end enforces the rights.
class DBService : public Component {
 public:
  using Done = Callback<bool>;
  /// Whether the read succeeded, and the document as JSON text, which is empty if there is none.
  using DocumentRead = Callback<bool, const std::string&>;
  template <class Record>
  using ListRead = Callback<const std::vector<Record>&>;

  /// For how many seconds a leaderboard is served from memory.
  static constexpr float INTERVAL_QUERY_RANK_WORLD_BOSS = 600;
  static constexpr float INTERVAL_QUERY_RANK_ARENA = 600;
  static constexpr float INTERVAL_QUERY_RANK_CAMPAIGN = 900;

  static DBService& Instance();

  // Who is playing.

  /// Stays true until `Logout`, also when the back end has ended the session.
  bool isLoggedIn() const { return authUser.has_value(); }
  virtual bool isAuthenticated() const = 0;
  /// Empty when nobody is signed in.
  std::string GetUserId() const { return authUser ? authUser->userId : ""; }
  bool IsAdmin() const;
  bool IsTesters() const;
  bool IsExceptionalUser(const std::string& userId) const;
  /// Exceptional users show on leaderboards only to one another.
  bool IsHideExceptionalUser() const { return !IsExceptionalUser(GetUserId()); }
  /// User ids, as the remote configuration lists them.
  std::vector<std::string> admins;
  std::vector<std::string> testers;
  std::vector<std::string> exceptionalUsers;

  /// Asks the player to sign in; `Authenticate` then makes that the current user. The waiting popup steps aside
  /// meanwhile.
  void Login(LoginProvider provider, Done callback = {});
  void Authenticate(LoginProvider provider, Done callback = {});
  void Authenticate(Done callback = {});
  virtual void Logout();

  static void ShowError(ServiceErrorCode code);
  /// Null if the text is not a save.
  static std::shared_ptr<UserData> SerializeToUserData(const std::string& json);

  // Saves and the block list.

  /// With `showLog`, an administrator is shown a summary of the save.
  virtual void GetUserData(const std::string& userId, DocumentRead callback, bool showLog = false) = 0;
  virtual void GetUserDataByName(const std::string& userName, ListRead<std::shared_ptr<UserData>> callback) = 0;
  virtual void SaveUserData(Done callback = {}) = 0;
  virtual void DeleteUserData(const std::string& userId) = 0;
  virtual void Block(const std::string& userId, const std::string& userName, Done callback = {}) = 0;
  virtual void Unblock(const std::string& userId) = 0;
  /// Answers whether the request succeeded, and whether the player is blocked.
  virtual void CheckBlocked(Callback<bool, bool> callback) = 0;

  // The world boss.

  virtual void GetWorldBossRanking(int numberPlayers, const std::string& weekRange, const std::string& league,
                                   ListRead<PlayerWorldBossData> callback) = 0;
  virtual void GetPlayerWorldBossData(const std::string& userId, const std::string& weekRange,
                                      const std::string& league, DocumentRead callback) = 0;
  virtual void SavePlayerWorldBossData(Done callback = {}) = 0;
  virtual void DeleteWorldBossData(const std::string& userId, const std::string& weekRange,
                                   const std::string& league) = 0;

  // The arena.

  virtual void GetArenaRanking(int numberPlayers, const std::string& weekRange, ListRead<PlayerArenaData> callback) = 0;
  virtual void GetPlayerArenaData(const std::string& userId, const std::string& weekRange, DocumentRead callback) = 0;
  /// Draws the entry a new `random` first.
  virtual void SavePlayerArenaData(PlayerArenaData& data, const std::string& weekRange, Done callback = {}) = 0;
  /// A player without an entry has 0.
  virtual void GetArenaElo(const std::string& userId, const std::string& weekRange, Callback<bool, int> callback) = 0;
  /// Adds `eloChange` to the entry's Elo where it is stored, so that matches played at the same time all count. The
  /// entry must exist.
  virtual void SaveArenaElo(const std::string& userId, const std::string& weekRange, int eloChange,
                            Done callback = {}) = 0;
  /// The nearest entries from `elo` upwards, then the nearest below it. The player's own may be among them.
  virtual void FindArenaOpponents(int elo, const std::string& weekRange, ListRead<PlayerArenaData> callback) = 0;
  /// Newest first.
  virtual void GetArenaRecords(const std::string& userId, const std::string& weekRange,
                               ListRead<ArenaRecordData> callback) = 0;
  virtual void SaveArenaRecord(const std::string& userId, const std::string& weekRange, const ArenaRecordData& data,
                               Done callback = {}) = 0;
  virtual void DeleteArenaData(const std::string& userId, const std::string& weekRange) = 0;

  // The campaign.

  virtual void GetCampaignRanking(ListRead<CampaignRankingData> callback) = 0;
  virtual void SaveCampaignRanking(const CampaignRankingData& data, Done callback = {}) = 0;
  virtual void DeleteCampaignRanking(const std::string& userId) = 0;

  // Gift codes.

  /// Answers with the code's document as JSON text, or with the empty text.
  virtual void InputGiftcode(const std::string& code, Callback<const std::string&> callback) = 0;
  virtual void UseGiftcodeDone(const std::string& code, Done callback = {}) = 0;

  std::optional<AuthUserInfo> authUser;

 protected:
  virtual void LoginWithAccount(Done callback) = 0;
  virtual void AuthenWithAccount(Done callback) = 0;
};

}  // namespace qm
