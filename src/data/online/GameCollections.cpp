#include "data/online/GameCollections.h"

#include <fmt/format.h>

#include "data/challenges/SeasonCalendar.h"
#include "engine/core/Assets.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "platform/backend/DocumentCollection.h"
#include "platform/backend/Refusal.h"

namespace qm {
namespace {

using namespace Collections;
using enum Operation;
using enum Right;

constexpr size_t kIdBytes = 64;
constexpr size_t kNumberBytes = 32;
constexpr size_t kProfileBytes = 512;
constexpr size_t kTeamBytes = 16 << 10;
/// The whole save, which only its owner and the administrators download.
constexpr size_t kLargestSaveBytes = 4 << 20;

/// A use counts only while the code is under its limit and has not expired; a missing limit or date sets none.
void CheckGiftcodeUse(const Json& code, int64_t, const ChangeContext& context) {
  const Json& limit = code["limitUses"];
  if (limit.IsNumber() && limit.AsNumber() > 0 && code["totalUses"].IsNumber() &&
      code["totalUses"].AsNumber() >= limit.AsNumber()) {
    throw Refusal(ReplyStatus::NameTaken, "This gift code has been used up.");
  }
  const Json& expiry = code["expiryDate"];
  const double now = context.now.SinceEpoch().TotalMilliseconds();
  if (expiry.IsNumber() && expiry.AsNumber() > 0 && now > expiry.AsNumber())
    throw Refusal(ReplyStatus::NameTaken, "This gift code has expired.");
}

/// How long a season that has ended still takes what is written into it: a match begun before the change ends in the
/// season in which it began.
constexpr TimeSpan kEndedSeasonWrites = TimeSpan::FromHours(1);

/// A season's entries are written while it runs by the server's clock; the season is the path's second segment.
void CheckCurrentSeason(const SeasonCalendar& seasons, const ChangeContext& context) {
  const std::string& season = context.path[1];
  if (season != seasons.IdAt(context.now) && season != seasons.IdAt(context.now - kEndedSeasonWrites))
    throw Refusal(ReplyStatus::Malformed, "This is not the current season.");
}

void CheckWorldBossEntry(const Json&, const ChangeContext& context) { CheckCurrentSeason(kWorldBossSeasons, context); }

void CheckArenaEntry(const Json&, const ChangeContext& context) { CheckCurrentSeason(kArenaSeasons, context); }

// An arena match is its attacker's record of the attack. Each lets the attacker move the defender's Elo once and leave
// the defender one record of the defence; and a player records no more attacks a day than the arena has battles.

constexpr int kAttack = 0;
constexpr int kDefence = 1;
constexpr const char* fieldEloChanged = "isEloChanged";
constexpr const char* fieldDefenceRecorded = "isDefenceRecorded";
/// The newest of one player's attacks on another that a change can stand for.
constexpr int kAttacksLookedAt = 100;

/// A player's attacks by the server's day, which nobody reads or writes but these rules.
const CollectionRules& AttacksByDay() {
  static const CollectionRules rules{.pattern = {collectionArena, "*", collectionArenaRanking, "*", "attacks_by_day"}};
  return rules;
}

/// `path` is that of an entry, or of a list of records under it.
DocumentPath EntryPath(const DocumentPath& path, const std::string& userId) {
  return {path[0], path[1], path[2], userId};
}

void CountAttack(const ChangeContext& context) {
  DocumentPath path = EntryPath(context.path, context.callerId);
  path.push_back(AttacksByDay().pattern.back());
  DocumentCollection days(context.sql, AttacksByDay(), path);
  const std::string today = fmt::to_string(static_cast<int64_t>(context.now.Date().SinceEpoch().TotalMilliseconds()));
  // Locked, so that attacks recorded side by side are all counted.
  const Json counted = days.GetForUpdateOrAdd(today, Json::MakeObject({{"count", 0}}));
  const int64_t attacks = counted["count"].IsInteger() ? counted["count"].AsInteger() : 0;
  if (attacks >= kArenaDailyMaxEntries)
    throw Refusal(ReplyStatus::TooManyTries, "The arena's battles of the day are used up.");
  days.Set(today, Json::MakeObject({{"count", attacks + 1}}));
}

/// Marks the latest attack of the caller on `defenderId` that has not yet been put to this use, and gives it.
Json SpendAttack(const ChangeContext& context, const std::string& defenderId, const char* use) {
  DocumentPath path = EntryPath(context.path, context.callerId);
  path.push_back(collectionArenaRecords);
  DocumentCollection records(context.sql, context.collections, path);
  const auto attacks = records.FindWithIds(
      {.orderBy = {{"time", true}}, .where = "oppId", .equals = defenderId, .limit = kAttacksLookedAt});
  for (auto [id, record] : attacks) {
    if (record["type"] != Json(kAttack) || record[use] == Json(true)) continue;
    // Another request may have put it to this use meanwhile, and is then waited for.
    record = records.GetForUpdate(id);
    if (record[use] == Json(true)) continue;
    record.Set(use, true);
    records.Set(id, record);
    return record;
  }
  throw Refusal(ReplyStatus::Forbidden, "No match of the caller's stands for this.");
}

/// One's own Elo is one's own word, as every score is; another's moves only by a match, and the way that it went.
void CheckEloChange(const Json& entry, int64_t change, const ChangeContext& context) {
  CheckArenaEntry(entry, context);
  if (context.isCallerOwner) return;
  const Json attack = SpendAttack(context, context.path[3], fieldEloChanged);
  if (attack["isWin"] == Json(true) ? change > 0 : change < 0)
    throw Refusal(ReplyStatus::Forbidden, "The change goes against the match.");
}

void CheckArenaRecord(const Json& record, const ChangeContext& context) {
  CheckArenaEntry(record, context);
  if (context.isCallerOwner) {
    if (record["type"] != Json(kAttack) || !record["oppId"].IsString() || record["oppId"] == Json(context.callerId))
      throw Refusal(ReplyStatus::Forbidden, "One's own list takes one's attacks on others.");
    return CountAttack(context);
  }
  if (record["type"] != Json(kDefence) || record["oppId"] != Json(context.callerId))
    throw Refusal(ReplyStatus::Forbidden, "Another's list takes only the defences against one's own attacks.");
  SpendAttack(context, context.path[3], fieldDefenceRecorded);
}

/// The stages that each map of the campaign's tables holds, from the first map on.
std::vector<int64_t> StagesOfMaps() {
  std::vector<int64_t> stages;
  for (int map = 1;; ++map) {
    const std::string table = Format("Scriptable Objects/Campaign/Maps/Map-{0}.json", map);
    if (!Assets::Exists(table)) return stages;
    stages.push_back(ReadJsonAsset(table)["numberStages"].AsInteger());
  }
}

/// A stage is numbered by its map and its place there, both from 1: 1205 is the fifth of the twelfth map.
void CheckCampaignEntry(const Json& entry, const ChangeContext&) {
  static const std::vector<int64_t> stagesOfMaps = StagesOfMaps();
  const int64_t stageId = entry["stageId"].IsInteger() ? entry["stageId"].AsInteger() : 0;
  const int64_t map = stageId / 100;
  const int64_t stage = stageId % 100;
  if (map < 1 || map > std::ssize(stagesOfMaps) || stage < 1 || stage > stagesOfMaps[map - 1])
    throw Refusal(ReplyStatus::Malformed, "There is no such stage.");
}

CollectionCatalog MakeGameCollections() {
  return CollectionCatalog({
      {.pattern = {collectionUserData},
       .ownerSegment = 1,
       .rights = {{Get, OwnerOrAdmin}, {Set, Owner}, {Delete, Admin}, {Query, Admin}},
       .searchField = "profile.userName",
       .largestDocumentBytes = kLargestSaveBytes},
      {.pattern = {collectionBlockedUser},
       .ownerSegment = 1,
       .rights = {{Get, OwnerOrAdmin}, {Set, Admin}, {Delete, Admin}, {Query, Admin}},
       .isBlockList = true},
      {.pattern = {collectionWorldBoss, "*", "*"},
       .ownerSegment = 3,
       .rights = {{Get, Anyone}, {Query, Anyone}, {Set, Owner}, {Delete, Admin}},
       .checkWrite = CheckWorldBossEntry,
       .order = {{"score", true}},
       .fields = {{"userId", kIdBytes},
                  {"profile", kProfileBytes},
                  {"score", kNumberBytes},
                  {"isClaimedRewards", kNumberBytes},
                  {"teamData", kTeamBytes}},
       .wholeNumbers = {{"score", {}}},
       .requiresUserId = true},
      // An attacker moves the defender's Elo by what one match can, and leaves a record of the battle.
      {.pattern = {collectionArena, "*", collectionArenaRanking},
       .ownerSegment = 3,
       .rights = {{Get, Anyone}, {Query, Anyone}, {Set, Owner}, {Increment, Player}, {Delete, Admin}},
       .changeableField = "elo",
       .largestIncrement = kLargestEloChange,
       .largestDecrement = kLargestEloChange,
       .checkIncrement = CheckEloChange,
       .checkWrite = CheckArenaEntry,
       .order = {{"elo", true}},
       .fields = {{"userId", kIdBytes},
                  {"profile", kProfileBytes},
                  {"random", kNumberBytes},
                  {"elo", kNumberBytes},
                  {"power", kNumberBytes},
                  {"dailyBattles", kProfileBytes},
                  {"heroes", kTeamBytes}},
       .wholeNumbers = {{"elo", {.most = kHighestArenaElo}}},
       .requiresUserId = true},
      {.pattern = {collectionArena, "*", collectionArenaRanking, "*", collectionArenaRecords},
       .ownerSegment = 3,
       .rights = {{Query, OwnerOrAdmin}, {Add, Player}},
       .checkWrite = CheckArenaRecord,
       .order = {{"time", true}},
       .searchField = "oppId",
       .fields = {{"type", kNumberBytes},
                  {"oppId", kIdBytes},
                  {"oppProfile", kProfileBytes},
                  {"oppName", kIdBytes},
                  {"oppLevel", kNumberBytes},
                  {"oppAvatarId", kNumberBytes},
                  {"oppElo", kNumberBytes},
                  {"time", kNumberBytes},
                  {"isWin", kNumberBytes},
                  {"eloChange", kNumberBytes}}},
      {.pattern = {collectionCampaignRanking},
       .ownerSegment = 1,
       .rights = {{Get, Anyone}, {Query, Anyone}, {Set, Owner}, {Delete, Admin}},
       .checkWrite = CheckCampaignEntry,
       .order = {{"stageId", true}, {"time", false}},
       .fields = {{"userId", kIdBytes},
                  {"profile", kProfileBytes},
                  {"stageId", kNumberBytes},
                  {"time", kNumberBytes},
                  {"power", kNumberBytes},
                  {"heroes", kProfileBytes * 4}},
       .wholeNumbers = {{"stageId", {}}, {"time", {}}},
       .requiresUserId = true},
      {.pattern = {collectionGiftcode},
       .rights = {{Get, Anyone}, {Increment, Anyone}},
       .changeableField = "totalUses",
       .checkIncrement = CheckGiftcodeUse},
  });
}

}  // namespace

const CollectionCatalog& GameCollections() {
  static const CollectionCatalog collections = MakeGameCollections();
  return collections;
}

void AddGiftcode(Backend& backend, std::string_view code, Json document) {
  const std::string id = ToLower(code);
  if (!IsPathSegment(id) || id.find_first_of("# ") != std::string::npos) {
    throw Refusal(ReplyStatus::Malformed, "A gift code cannot hold \"/\", \"#\" or a space.");
  }
  document.Set("code", id);
  document.Set("totalUses", 0);
  backend.AddDocument({collectionGiftcode}, id, document);
}

}  // namespace qm
