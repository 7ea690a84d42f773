#include "data/online/GameCollections.h"

#include "engine/core/Strings.h"
#include "platform/Clock.h"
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
void CheckGiftcodeUse(const Json& code, int64_t) {
  const Json& limit = code["limitUses"];
  if (limit.IsNumber() && limit.AsNumber() > 0 && code["totalUses"].IsNumber() &&
      code["totalUses"].AsNumber() >= limit.AsNumber()) {
    throw Refusal(ReplyStatus::NameTaken, "This gift code has been used up.");
  }
  const Json& expiry = code["expiryDate"];
  const double now = SystemClock().UtcNow().SinceEpoch().TotalMilliseconds();
  if (expiry.IsNumber() && expiry.AsNumber() > 0 && now > expiry.AsNumber())
    throw Refusal(ReplyStatus::NameTaken, "This gift code has expired.");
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
       .order = {{"score", true}},
       .fields = {{"userId", kIdBytes},
                  {"profile", kProfileBytes},
                  {"score", kNumberBytes},
                  {"isClaimedRewards", kNumberBytes},
                  {"teamData", kTeamBytes}},
       .requiresUserId = true},
      // An attacker moves the defender's Elo by what one match can, and leaves a record of the battle.
      {.pattern = {collectionArena, "*", collectionArenaRanking},
       .ownerSegment = 3,
       .rights = {{Get, Anyone}, {Query, Anyone}, {Set, Owner}, {Increment, Player}, {Delete, Admin}},
       .changeableField = "elo",
       .largestIncrement = kLargestEloChange,
       .largestDecrement = kLargestEloChange,
       .order = {{"elo", true}},
       .fields = {{"userId", kIdBytes},
                  {"profile", kProfileBytes},
                  {"random", kNumberBytes},
                  {"elo", kNumberBytes},
                  {"power", kNumberBytes},
                  {"dailyBattles", kProfileBytes},
                  {"heroes", kTeamBytes}},
       .requiresUserId = true},
      {.pattern = {collectionArena, "*", collectionArenaRanking, "*", collectionArenaRecords},
       .ownerSegment = 3,
       .rights = {{Query, OwnerOrAdmin}, {Add, Player}},
       .order = {{"time", true}},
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
       .order = {{"stageId", true}, {"time", false}},
       .fields = {{"userId", kIdBytes},
                  {"profile", kProfileBytes},
                  {"stageId", kNumberBytes},
                  {"time", kNumberBytes},
                  {"power", kNumberBytes},
                  {"heroes", kProfileBytes * 4}},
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
