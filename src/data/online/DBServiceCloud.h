/*
 * Declares the online data service that keeps the game's documents on a back end and answers
 * through callbacks, since the replies come later. The base class drives the sign-in through the
 * private overrides, which hand a session from one to the other in `offeredSession`. The three
 * ranking calls share one private template, each with a cache of its own, while the other reads
 * send a request on every call.
 */
#pragma once

#include <limits>

#include "data/online/DBService.h"
#include "platform/backend/Protocol.h"

namespace qm {

/// `DBService` on the game's own back end, embedded or remote.
class DBServiceCloud final : public DBService {
 public:
  /// How many opponents are read on each side of an Elo.
  static constexpr int NUMBER_PLAYERS_INDEXES = 30;

  // Picks up a session that the platform layer already holds, so that the user is known without a
  // new sign-in.
  void OnCreate() override { ReloadAuthUser(); }
  bool isAuthenticated() const override;
  void Logout() override;

  void GetUserData(const std::string& userId, DocumentRead callback, bool showLog) override;
  void GetUserDataByName(const std::string& userName, ListRead<std::shared_ptr<UserData>> callback) override;
  void SaveUserData(Done callback) override;
  void DeleteUserData(const std::string& userId) override;
  void Block(const std::string& userId, const std::string& userName, Done callback) override;
  void Unblock(const std::string& userId) override;
  void CheckBlocked(Callback<bool, bool> callback) override;
  void GetWorldBossRanking(int numberPlayers, const std::string& weekRange, const std::string& league,
                           ListRead<PlayerWorldBossData> callback) override;
  void GetPlayerWorldBossData(const std::string& userId, const std::string& weekRange, const std::string& league,
                              DocumentRead callback) override;
  void SavePlayerWorldBossData(Done callback) override;
  void DeleteWorldBossData(const std::string& userId, const std::string& weekRange, const std::string& league) override;
  void GetArenaRanking(int numberPlayers, const std::string& weekRange, ListRead<PlayerArenaData> callback) override;
  void GetPlayerArenaData(const std::string& userId, const std::string& weekRange, DocumentRead callback) override;
  void SavePlayerArenaData(PlayerArenaData& data, const std::string& weekRange, Done callback) override;
  void GetArenaElo(const std::string& userId, const std::string& weekRange, Callback<bool, int> callback) override;
  void SaveArenaElo(const std::string& userId, const std::string& weekRange, int eloChange, Done callback) override;
  void FindArenaOpponents(int elo, const std::string& weekRange, ListRead<PlayerArenaData> callback) override;
  void GetArenaRecords(const std::string& userId, const std::string& weekRange,
                       ListRead<ArenaRecordData> callback) override;
  void SaveArenaRecord(const std::string& userId, const std::string& weekRange, const ArenaRecordData& data,
                       Done callback) override;
  void DeleteArenaData(const std::string& userId, const std::string& weekRange) override;
  void GetCampaignRanking(ListRead<CampaignRankingData> callback) override;
  void SaveCampaignRanking(const CampaignRankingData& data, Done callback) override;
  void DeleteCampaignRanking(const std::string& userId) override;
  void InputGiftcode(const std::string& code, Callback<const std::string&> callback) override;
  void UseGiftcodeDone(const std::string& code, Done callback) override;

  // An administrator's maintenance; no screen offers it.

  /// Logs how many players are blocked.
  void GetAllBlocks();
  /// Deletes the campaign entries that are too low to be uploaded any more.
  void MinimizeCampaignRanking();

 private:
  // The last good reply for one ranking, with the week it was asked for and the time it arrived.
  struct BoardCache {
    std::string weekRange;
    // Makes the age of an unfilled cache infinite, so it is never fresh. The week alone would not
    // do: the campaign asks with an empty string, which equals the initial `weekRange`.
    double fetchTime = -std::numeric_limits<double>::infinity();
    // Kept as the raw reply and parsed again on each read, so every caller gets records of its
    // own.
    Json documents;
  };

  // Has to succeed before `AuthenWithAccount`, which answers false when no session has been
  // offered.
  void LoginWithAccount(Done callback) override;
  void AuthenWithAccount(Done callback) override;
  // To be called after the session changes; it copies the session's user into `authUser` and does
  // nothing without one.
  void ReloadAuthUser();
  /// Authenticates first.
  void WriteSignedIn(std::string_view logName, BackendRequest request, Done callback);
  // The body is in the source file, so calls from other files would have nothing to instantiate.
  template <class Record>
  void ReadBoard(BoardCache& cache, float lifetime, const std::string& weekRange, BackendRequest request,
                 ListRead<Record> callback);

  /// From the sign-in sheet, until `Authenticate` takes it up.
  std::optional<Session> offeredSession;
  // Replies are written into these caches by reference when they arrive, so they must live as long
  // as a request may be under way.
  BoardCache cachedWorldBossRanking;
  BoardCache cachedArenaRanking;
  BoardCache cachedCampaignRanking;
};

}  // namespace qm
