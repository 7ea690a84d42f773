/*
 * Carries out the game's online reads and writes by building a document path and a request,
 * sending it through `Service<Cloud>()` and answering a callback with the reply. `Send` is the
 * common way out, with `Write`, `Read`, `Delete` and `ReadBoard` on top of it for the usual shapes
 * of answer. Saves of a player's progress go through `WriteSignedIn`, which authenticates first,
 * while a ranking may come from a cache with no request. Signing in takes two steps that share
 * `offeredSession`: `LoginWithAccount` fills it and `AuthenWithAccount` uses it up. Who may touch
 * which path is settled by the rules in `GameCollections`.
 */
#include "data/online/DBServiceCloud.h"

#include "data/GameData.h"
#include "data/UserData.h"
#include "data/challenges/UserChallengeData.h"
#include "data/challenges/arena/PlayerArenaData.h"
#include "data/challenges/world_boss/ModeWorldBossData.h"
#include "data/online/CampaignRankingData.h"
#include "data/online/GameCollections.h"
#include "engine/core/Lists.h"
#include "foundation/DebugCustom.h"
#include "foundation/ui/UIManager.h"
#include "foundation/ui/popups/LSignIn.h"
#include "platform/Cloud.h"

namespace qm {
namespace {

using namespace Collections;

// These names must match the fields that `GameCollections` lists for each collection, since the
// queries order by them and the increments change them.
constexpr const char* fieldWorldBossScore = "score";
constexpr const char* fieldArenaElo = "elo";
constexpr const char* fieldArenaRecordTime = "time";
constexpr const char* fieldCampaignStageId = "stageId";
constexpr const char* fieldCampaignTime = "time";
constexpr const char* fieldGiftcodeUse = "totalUses";

constexpr int kArenaRecordsRead = 10;
constexpr int kCampaignEntriesRead = 60;
// Stage ids are map * 100 + stage, so this bound takes in all of maps 1 to 4, and 501, the first
// stage of map 5, lies above it.
constexpr int kHighestUnrankedStage = 500;

struct BlockedUserData {
  std::string id;
  std::string userName;
  FIELDS(id, userName)
};

// An odd number of segments names a collection and an even number a document: three here, four for
// a player's entry, five for the records under it.
DocumentPath ArenaEntries(const std::string& weekRange) { return {collectionArena, weekRange, collectionArenaRanking}; }
DocumentPath ArenaEntry(const std::string& userId, const std::string& weekRange) {
  return {collectionArena, weekRange, collectionArenaRanking, userId};
}
DocumentPath ArenaRecords(const std::string& userId, const std::string& weekRange) {
  return {collectionArena, weekRange, collectionArenaRanking, userId, collectionArenaRecords};
}

/// The log gets the operation's name and its outcome, and never a path or a document.
template <class OnReply>
void Send(std::string_view logName, BackendRequest request, OnReply onReply) {
  // `logName` is a view that is kept until the reply comes, so it has to outlive the request; the
  // callers pass string literals.
  const auto logAndAnswer = [logName, onReply](const BackendReply& reply) {
    DebugCustom::Log("[{0}] {1}", logName, reply.IsOk() ? "SUCCESS" : "FAILED");
    onReply(reply);
  };
  Service<Cloud>().Send(std::move(request), {&DBService::Instance(), logAndAnswer});
}

// Cuts the reply down to success or failure, so the reason for a refusal does not reach the
// caller.
void Write(std::string_view logName, BackendRequest request, DBService::Done callback = {}) {
  Send(logName, std::move(request), [callback](const BackendReply& reply) { callback(reply.IsOk()); });
}

void Delete(std::string_view logName, DocumentPath path) { Write(logName, {Operation::Delete, std::move(path)}); }

// An empty text stands both for a failed request and for a reply that holds no object, so a caller
// that must tell them apart also needs `IsOk`.
std::string TextOf(const BackendReply& reply) {
  return reply.IsOk() && reply.result.IsObject() ? reply.result.Dump() : "";
}

void Read(std::string_view logName, DocumentPath path, DBService::DocumentRead callback) {
  Send(logName, {Operation::Get, std::move(path)},
       [callback](const BackendReply& reply) { callback(reply.IsOk(), TextOf(reply)); });
}

BackendRequest Find(DocumentPath collection, Query query = {}) {
  return {.operation = Operation::Query, .path = std::move(collection), .query = std::move(query)};
}

/// Other players wrote these, so one that does not read is skipped. A refusal is no list, and gives none.
template <class Record>
std::vector<Record> RecordsOf(const Json& documents) {
  std::vector<Record> records;
  if (!documents.IsArray()) return records;
  for (const Json& document : documents.AsArray()) {
    // A record that does not parse leaves a gap in nothing but the count: 30 documents with 2
    // unreadable ones give 28 records, still in the order of the reply.
    if (std::optional<Record> record = TryFromJsonText<Record>(document.Dump())) records.push_back(std::move(*record));
  }
  return records;
}

// A text that gives no save shows no notice.
void ShowSummary(const std::string& saveText) {
  const std::shared_ptr<UserData> save = DBService::SerializeToUserData(saveText);
  if (save)
    UIManager::ShowNotice({.content = save->LogEditor(), .isLocalizeContent = false, .textAnchor = TextAlign::Left});
}

}  // namespace

bool DBServiceCloud::isAuthenticated() const { return Service<Cloud>().CurrentSession().has_value(); }

void DBServiceCloud::LoginWithAccount(Done callback) {
  // A sheet closed without a session gives `nullopt`, which also clears an earlier offer. The
  // waiting screen comes back just when there is a session, for the step that follows.
  const auto onSheetClosed = [this, callback](std::optional<Session> session) {
    offeredSession = std::move(session);
    UIManager::ShowWaiting(offeredSession.has_value());
    callback(offeredSession.has_value());
  };
  // Hidden before the sheet opens, so that the player can use it.
  UIManager::ShowWaiting(false);
  UIManager::LoadUI<LSignIn>(LSignIn::kKey)->Open({this, onSheetClosed});
}

void DBServiceCloud::AuthenWithAccount(Done callback) {
  // The exchange empties the offer as it is taken, so one sheet begins one session and a second
  // call answers false. `ReloadAuthUser` has to come after `BeginSession`, because it reads the
  // current session.
  if (!offeredSession) return callback(false);
  Service<Cloud>().BeginSession(*std::exchange(offeredSession, std::nullopt));
  ReloadAuthUser();
  callback(true);
}

// Without a session `authUser` keeps its former value. The provider is the same fixed value for
// whatever account the session names.
void DBServiceCloud::ReloadAuthUser() {
  if (const std::optional<Session>& session = Service<Cloud>().CurrentSession()) {
    authUser = AuthUserInfo{LoginProvider::Facebook, session->userId, session->accountName};
  }
}

void DBServiceCloud::Logout() {
  DBService::Logout();
  // An offer not yet taken up is dropped too, or a later `AuthenWithAccount` could still begin it
  // after the logout.
  offeredSession.reset();
  Service<Cloud>().SignOut();
}

// The request is captured by value, because signing in may wait for the player long after the
// caller has returned. If it fails, nothing is sent and the callback gets false.
void DBServiceCloud::WriteSignedIn(std::string_view logName, BackendRequest request, Done callback) {
  Authenticate({this, [=](bool isSignedIn) { isSignedIn ? Write(logName, request, callback) : callback(false); }});
}

// Answers at once from `cache` while it holds the same week and is younger than `lifetime`: with a
// lifetime of 60, a board fetched at 100 still serves at 159 but not at 160. Administrators always
// fetch, and their reply renews the cache as well. `cache` is captured by reference, so it must be
// a member of the service and not a local.
template <class Record>
void DBServiceCloud::ReadBoard(BoardCache& cache, float lifetime, const std::string& weekRange, BackendRequest request,
                               ListRead<Record> callback) {
  const bool isFresh = cache.weekRange == weekRange && Time::RealNow() - cache.fetchTime < lifetime;
  if (isFresh && !IsAdmin()) return callback(RecordsOf<Record>(cache.documents));
  Send("GetRanking", std::move(request), [&cache, weekRange, callback](const BackendReply& reply) {
    // A failed reply leaves the cache and its time alone, so the next call asks again once the old
    // board is stale.
    if (reply.IsOk()) cache = {weekRange, Time::RealNow(), reply.result};
    callback(RecordsOf<Record>(reply.result));
  });
}

void DBServiceCloud::GetUserData(const std::string& userId, DocumentRead callback, bool showLog) {
  // The summary is shown before the callback runs, and only to an administrator who asked for it
  // and got a document.
  Send("GetUserData", {Operation::Get, {collectionUserData, userId}}, [=, this](const BackendReply& reply) {
    const std::string text = TextOf(reply);
    if (showLog && IsAdmin() && !text.empty()) ShowSummary(text);
    callback(reply.IsOk(), text);
  });
}

void DBServiceCloud::GetUserDataByName(const std::string& userName, ListRead<std::shared_ptr<UserData>> callback) {
  // The `where` field has to be the collection's `searchField`, and the rules let only
  // administrators query the saves.
  Send("GetUserDataByName", Find({collectionUserData}, {.where = "profile.userName", .equals = userName}),
       [callback](const BackendReply& reply) {
         auto saves = Mapped(RecordsOf<Json>(reply.result), UserData::Deserialize);
         // A save that could not be deserialized comes out of the mapping as null, and is removed
         // so that callers need not test the pointers.
         std::erase(saves, nullptr);
         callback(saves);
       });
}

void DBServiceCloud::SaveUserData(Done callback) {
  // The save is serialized here, before authentication, so changes made while the player signs in
  // are not part of it.
  WriteSignedIn("SaveUserData", {Operation::Set, {collectionUserData, GetUserId()}, GameData::userData->Serialize()},
                callback);
}

// The outcome goes to the log alone, as with the other deletions; the rules allow this one to
// administrators.
void DBServiceCloud::DeleteUserData(const std::string& userId) {
  Delete("DeleteUserData", {collectionUserData, userId});
}

// The user's id is the document's id, so blocking someone twice leaves one document.
void DBServiceCloud::Block(const std::string& userId, const std::string& userName, Done callback) {
  Write("BlockUser", {Operation::Set, {collectionBlockedUser, userId}, ToJson(BlockedUserData{userId, userName})},
        callback);
}

void DBServiceCloud::Unblock(const std::string& userId) { Delete("Unblock", {collectionBlockedUser, userId}); }

// The first flag tells whether the check was answered and the second whether the account is
// blocked. Without a session, or when the request fails, the answer is (false, false), so the
// second flag means nothing unless the first is true.
void DBServiceCloud::CheckBlocked(Callback<bool, bool> callback) {
  if (!isAuthenticated()) return callback(false, false);
  UIManager::ShowWaiting(true);
  Send("CheckBlocked", {Operation::Get, {collectionBlockedUser, GetUserId()}}, [callback](const BackendReply& reply) {
    UIManager::ShowWaiting(false);
    // The existence of the document is the block itself; what it holds is not looked at.
    const bool isBlocked = !TextOf(reply).empty();
    if (isBlocked) UIManager::ShowToastMessageError(MessageErrorType::SUSPENDED_ACCOUNT_AND_BLOCK_DEVICE);
    callback(reply.IsOk(), isBlocked);
  });
}

void DBServiceCloud::GetAllBlocks() {
  Send("GetAllBlocks", Find({collectionBlockedUser}), [](const BackendReply& reply) {
    if (reply.IsOk()) DebugCustom::Log("AllBlockUsers={0}", RecordsOf<BlockedUserData>(reply.result).size());
  });
}

void DBServiceCloud::GetWorldBossRanking(int numberPlayers, const std::string& weekRange, const std::string& league,
                                         ListRead<PlayerWorldBossData> callback) {
  ReadBoard(cachedWorldBossRanking, INTERVAL_QUERY_RANK_WORLD_BOSS, weekRange,
            Find({collectionWorldBoss, weekRange, league},
                 {.orderBy = {{fieldWorldBossScore, true}}, .limit = numberPlayers}),
            callback);
}

void DBServiceCloud::GetPlayerWorldBossData(const std::string& userId, const std::string& weekRange,
                                            const std::string& league, DocumentRead callback) {
  Read("GetPlayerWorldBossData", {collectionWorldBoss, weekRange, league, userId}, callback);
}

void DBServiceCloud::SavePlayerWorldBossData(Done callback) {
  ModeWorldBossProgression& progression = SavePart<UserChallengeData>().worldBoss;
  // The week comes from the client's side, but the server takes only the running season, or one
  // that ended within the last hour.
  const DocumentPath entry = {collectionWorldBoss, ModeWorldBossData::GetCurrentWeek(),
                              progression.GetCurrentLeagueString(), GetUserId()};
  WriteSignedIn("SaveWorldBossPlayerData",
                {Operation::Set, entry, ToJson(progression.ConvertToPlayerWorldBossData(GetUserId()))}, callback);
}

void DBServiceCloud::DeleteWorldBossData(const std::string& userId, const std::string& weekRange,
                                         const std::string& league) {
  Delete("DeleteWorldBossPlayer", {collectionWorldBoss, weekRange, league, userId});
}

void DBServiceCloud::GetArenaRanking(int numberPlayers, const std::string& weekRange,
                                     ListRead<PlayerArenaData> callback) {
  ReadBoard(cachedArenaRanking, INTERVAL_QUERY_RANK_ARENA, weekRange,
            Find(ArenaEntries(weekRange), {.orderBy = {{fieldArenaElo, true}}, .limit = numberPlayers}), callback);
}

void DBServiceCloud::GetPlayerArenaData(const std::string& userId, const std::string& weekRange,
                                        DocumentRead callback) {
  Read("GetPlayerArenaData", ArenaEntry(userId, weekRange), callback);
}

void DBServiceCloud::SavePlayerArenaData(PlayerArenaData& data, const std::string& weekRange, Done callback) {
  // Has to come before `ToJson`, so that the new value is the one written; the caller's `data`
  // keeps it too.
  data.RandomSeed();
  WriteSignedIn("SavePlayerArenaData", {Operation::Set, ArenaEntry(data.userId, weekRange), ToJson(data)}, callback);
}

void DBServiceCloud::GetArenaElo(const std::string& userId, const std::string& weekRange,
                                 Callback<bool, int> callback) {
  Send("GetArenaElo-Response", {Operation::Get, ArenaEntry(userId, weekRange)}, [callback](const BackendReply& reply) {
    // A missing or non-numeric Elo reads as 0, and the flag tells that from a failure. A fraction
    // is cut off: 1205.7 gives 1205.
    const Json& elo = reply.result[fieldArenaElo];
    callback(reply.IsOk(), elo.IsNumber() ? TruncateToInt(elo.AsNumber()) : 0);
  });
}

void DBServiceCloud::SaveArenaElo(const std::string& userId, const std::string& weekRange, int eloChange,
                                  Done callback) {
  // Sends the change and not a new total, so that matches finished side by side add up. The rules
  // allow at most 25 either way. On another player's entry they also need an attack on that player
  // in the caller's own records, so `SaveArenaRecord` has to come first, and the sign must fit the
  // match: after a won attack -12 passes and +12 is refused.
  WriteSignedIn("SaveArenaElo-Response",
                {Operation::Increment, ArenaEntry(userId, weekRange), eloChange, fieldArenaElo}, callback);
}

void DBServiceCloud::FindArenaOpponents(int elo, const std::string& weekRange, ListRead<PlayerArenaData> callback) {
  // For an Elo of 1500 this reads from 1500 upwards and `below` from 1499 downwards, each nearest
  // first and 30 at most, so the two ranges share no Elo and give up to 60 opponents.
  const Query above = {.orderBy = {{fieldArenaElo, false}}, .atLeast = elo, .limit = NUMBER_PLAYERS_INDEXES};
  const Query below = {.orderBy = {{fieldArenaElo, true}}, .below = elo, .limit = NUMBER_PLAYERS_INDEXES};
  Send("FindArenaOpponents", Find(ArenaEntries(weekRange), above), [=](const BackendReply& higher) {
    // Copying `higher` into the inner callback keeps the first reply until the second has come.
    // The second request goes out even if the first failed, and a failed half adds no opponents.
    Send("FindArenaOpponents", Find(ArenaEntries(weekRange), below), [=](const BackendReply& lower) {
      std::vector<PlayerArenaData> opponents = RecordsOf<PlayerArenaData>(higher.result);
      Append(opponents, RecordsOf<PlayerArenaData>(lower.result));
      callback(opponents);
    });
  });
}

void DBServiceCloud::GetArenaRecords(const std::string& userId, const std::string& weekRange,
                                     ListRead<ArenaRecordData> callback) {
  Send("GetArenaRecords",
       Find(ArenaRecords(userId, weekRange), {.orderBy = {{fieldArenaRecordTime, true}}, .limit = kArenaRecordsRead}),
       [callback](const BackendReply& reply) { callback(RecordsOf<ArenaRecordData>(reply.result)); });
}

// `userId` owns the list and need not be the caller. One's own list takes attacks, which count
// towards the 30 battles a day; another's takes the defence, and needs the matching attack to be
// stored already.
void DBServiceCloud::SaveArenaRecord(const std::string& userId, const std::string& weekRange,
                                     const ArenaRecordData& data, Done callback) {
  WriteSignedIn("SaveArenaRecord", {Operation::Add, ArenaRecords(userId, weekRange), ToJson(data)}, callback);
}

void DBServiceCloud::DeleteArenaData(const std::string& userId, const std::string& weekRange) {
  Delete("DeleteArenaData", ArenaEntry(userId, weekRange));
}

void DBServiceCloud::GetCampaignRanking(ListRead<CampaignRankingData> callback) {
  // The highest stage comes first and the shorter time breaks a tie: stage 1205 in 80 ranks above
  // 1205 in 95, and both rank above 1204 in 10.
  const Query best = {.orderBy = {{fieldCampaignStageId, true}, {fieldCampaignTime, false}},
                      .limit = kCampaignEntriesRead};
  // This board has no weeks, so the empty string serves as the constant key of its cache.
  ReadBoard(cachedCampaignRanking, INTERVAL_QUERY_RANK_CAMPAIGN, "", Find({collectionCampaignRanking}, best), callback);
}

void DBServiceCloud::SaveCampaignRanking(const CampaignRankingData& data, Done callback) {
  WriteSignedIn("SaveCampaignRanking", {Operation::Set, {collectionCampaignRanking, GetUserId()}, ToJson(data)},
                callback);
}

void DBServiceCloud::DeleteCampaignRanking(const std::string& userId) {
  Delete("DeleteCampaignRanking", {collectionCampaignRanking, userId});
}

void DBServiceCloud::MinimizeCampaignRanking() {
  // `below` excludes its bound, so the 1 is added to take in stage 500 itself: 420 and 500 match,
  // 501 stays.
  const Query unranked = {.orderBy = {{fieldCampaignStageId, true}, {fieldCampaignTime, false}},
                          .below = kHighestUnrankedStage + 1};
  Send("MinimizeCampaignRanking", Find({collectionCampaignRanking}, unranked), [this](const BackendReply& reply) {
    // Sends one deletion for each entry, by the user id in the document. An entry that cannot be
    // parsed is passed over and stays.
    for (const CampaignRankingData& entry : RecordsOf<CampaignRankingData>(reply.result))
      DeleteCampaignRanking(entry.userId);
  });
}

// Reads the code without counting a use; an empty text means a failure or no such code.
void DBServiceCloud::InputGiftcode(const std::string& code, Callback<const std::string&> callback) {
  Send("InputGiftcode", {Operation::Get, {collectionGiftcode, code}},
       [callback](const BackendReply& reply) { callback(TextOf(reply)); });
}

// This step counts the use, and the server checks the limit and the expiry here: with a limit of
// 100, a code used 99 times passes and one used 100 times is refused.
void DBServiceCloud::UseGiftcodeDone(const std::string& code, Done callback) {
  Write("UseGiftcodeDone",
        {.operation = Operation::Increment, .path = {collectionGiftcode, code}, .field = fieldGiftcodeUse}, callback);
}

}  // namespace qm
