#pragma once

#include <string_view>

#include "platform/backend/Backend.h"
#include "platform/backend/CollectionRules.h"

// The documents that the game keeps online, and who may do what with them: served alike by the back end inside the
// game and by `quillmoor-server`.
namespace qm {

/// A path alternates between a collection and a document's id.
namespace Collections {
inline constexpr const char* collectionUserData = "users";
inline constexpr const char* collectionBlockedUser = "blocked_users";
inline constexpr const char* collectionWorldBoss = "world_boss";
inline constexpr const char* collectionArena = "arena";
inline constexpr const char* collectionArenaRanking = "ranking";
inline constexpr const char* collectionArenaRecords = "records";
inline constexpr const char* collectionCampaignRanking = "campaign_ranking";
inline constexpr const char* collectionGiftcode = "giftcodes";
}  // namespace Collections

/// The most that one arena match moves either side's Elo: the best win against a higher tier.
inline constexpr int kLargestEloChange = 25;
/// The arena's battles a day, free and paid together.
inline constexpr int kArenaDailyMaxEntries = 30;
/// The highest Elo that an entry may hold: some five times what a season of won battles brings from the top tier.
inline constexpr int kHighestArenaElo = 1 << 16;

const CollectionCatalog& GameCollections();

/// For the operator. Refuses a code that exists, so that its counter is never reset by mistake.
void AddGiftcode(Backend& backend, std::string_view code, Json document);

}  // namespace qm
