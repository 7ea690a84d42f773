/*
 * Pins the JSON form of the feature records by a round trip: a sample text is parsed, read into a
 * new record and written again, and the result must match the sample. ExpectWrittenAsRead does
 * this for one record type, and the tests differ only in the samples they hand it. A stored field
 * that is renamed or dropped, or written in another shape, shows up as a difference between the
 * two texts. The tests share no state.
 */
#include <gtest/gtest.h>

#include "data/bounty/UserBountyData.h"
#include "data/challenges/arena/UserModeArenaData.h"
#include "data/challenges/world_boss/ModeWorldBossProgression.h"
#include "data/events/UserEventData.h"
#include "data/maze_conquest/conquest/UserModeConquestData.h"
#include "data/maze_conquest/labyrinth/UserModeLabyrinthData.h"
#include "data/maze_conquest/maze/UserModeMazeData.h"
#include "data/quests/UserQuestData.h"
#include "data/shop/UserPurchaseData.h"

namespace qm {
namespace {

// These texts are what saves and online documents hold. A change here breaks what players have stored.

template <class Record>
void ExpectWrittenAsRead(std::string_view text) {
  // The sample is parsed and dumped again for the comparison, so its line breaks and spaces do not
  // count, only its content.
  const Json stored = Json::Parse(text);
  // The record starts with its default values. A key that FromJson passes over comes back as that
  // default, which is noticed only where the sample holds something else, so a sample for a new
  // field should use a value that differs from the default.
  Record record;
  FromJson(stored, record);
  // The comparison works both ways: a key that ToJson writes but the sample lacks fails as well,
  // so a new stored field has to be added to the sample.
  EXPECT_EQ(ToJson(record).Dump(), stored.Dump());
}

TEST(FeatureRecordsTest, ProgressionKeepsItsStoredForm) {
  // The daily quests are filled and the weekly ones empty, so both a list with entries and an
  // empty list must survive, the latter as [] and not left out.
  ExpectWrittenAsRead<UserQuestData>(R"({
    "daily": {"isDaily": true, "quests": [{"isDaily": true, "id": 21, "progress": 10, "isClaimed": true}],
              "claimedChests": [1, 0]},
    "weekly": {"isDaily": false, "quests": [], "claimedChests": []}, "guideQuest": {"completedId": -1, "index": 4}})");
  // The faction 3 stands twice in requiredFactions, and both must come back: a container that
  // drops duplicates would write [3]. The keys of completedByRarity are numbers held as text,
  // since a JSON key is a string.
  ExpectWrittenAsRead<UserBountyData>(R"({"isCompletedGuide": true, "exp": 40, "todayDispatched": 1,
    "quests": [{"rarity": 2, "rewardType": 14, "requiredFactions": [3, 3], "usedHeroes": [0, 7],
                "timeBegin": 1741780800000.0, "claimed": false}], "completedByRarity": {"2": 5, "0": 1}})");
}

TEST(FeatureRecordsTest, PurchasesAndEventsKeepTheirStoredForm) {
  // Similar fields differ in kind here: purchasedCampaignBundles lists texts, ["1"], while
  // claimedMapRewards lists numbers, [0]. Each has to keep its own kind.
  ExpectWrittenAsRead<UserPurchaseData>(R"({"isPaid": true, "totalPurchased": 2, "totalRevenue": 5.98,
    "crystalPurchased": [0], "limitPackagePurchased": {"200": 1}, "dailyPackagePurchased": {"1": 2},
    "weeklyPackagePurchased": {"100": 1}, "dailyVipPoint": 60, "dailyRechargeClaimed": [0, 60], "dailyBuyStamina": 1,
    "totalPurchase": 3, "dailyRefresh": 2,
    "storeData": {"3": [{"storeId": 3, "indexReward": 0, "soldOut": true, "heroId": 0}]}, "mazeStoreHeroes": [422, 21],
    "conquestStoreHeroes": [], "subProgressions": {"1": 29}, "todayClaimedSubs": [1], "piggyBankIndex": 1,
    "piggyBankPoint": 240.0, "timeFullPiggy": 1741780800000.0, "isPurchasedCampaignInvestment": true,
    "claimedMapRewards": [0], "activatedCampaignBundles": {"1": 1741780800000.0}, "purchasedCampaignBundles": ["1"],
    "claimedLevel": 10, "isPurchasedLevel": true})");
  // Each event has a record of its own inside this one. The free and paid claims of a pass are two
  // maps under the same key: pass "1" has claimed 0 and 1 on the free side but only 0 on the paid
  // side.
  ExpectWrittenAsRead<UserEventData>(R"({
    "slotMachine": {"lastPlayedTime": 1741780800000.0, "stars": 30, "claimedRewards": {"2": 1}},
    "treasureHunt": {"lastPlayedTime": 0.0, "ultimateRewardIndex": 3, "ultimateClaimed": {"3": 1},
                     "claimedRewards": {"17": 35}},
    "legionWar": {"lastPlayedTime": 0.0, "isBattling": true, "roundIndex": 2, "totalAttacks": 21, "milestoneClaimed": 1,
                  "angelLevel": 2, "angelCurHp": 4, "angelRewardIndex": 0, "devilLevel": 2, "devilCurHp": 9,
                  "devilRewardIndex": 1, "rewardClaimed": {"0": 2}},
    "dailyAd": {"2": 5}, "isPurchasedBattlePass": {"1": true}, "claimedFreePass": {"1": [0, 1]},
    "claimedPaidPass": {"1": [0]}})");
}

TEST(FeatureRecordsTest, TheModesKeepTheirStoredForm) {
  // An opponent is stored whole, with profile, heroes and their gears, and winOpponents refers to
  // it by its userId alone, "u1".
  ExpectWrittenAsRead<UserModeArenaData>(R"({"playingSeason": "01-191201012023", "isPlayingArena": true,
    "lastMatchWeekRange": "00-051218122022", "dailyPlayed": 2, "dailyWins": 1, "isRewardedSeason": true,
    "opponents": [{"userId": "u1", "profile": {"userName": "Ada", "avatarId": 11, "level": 9, "vipPoints": 60},
      "random": 42, "elo": 130, "power": 0, "dailyBattles": {"1670198400000": 3},
      "heroes": {"4": {"id": 11, "level": 30, "rarity": 1, "skinId": 0,
                       "gears": [{"id": 5, "level": 3, "idMainOpt": 1, "subOpts": {"15": 1, "12": 2}}],
                       "scalePower": 0.0, "hpRemaining": 0.35, "energyRemaining": 0.0}}}],
    "winOpponents": ["u1"], "totalWins": 12, "bestElo": 140})");
  // The block's key "7" is repeated as the index in the block and in its monsters. Its relics are
  // null while the record's own relics are filled, so null must be written as null, neither
  // omitted nor turned into an empty object.
  ExpectWrittenAsRead<UserModeMazeData>(R"({"dateIndex": 414, "power": 12345.5, "floorIndex": 1, "isRewarded": false,
    "monsterKills": 4, "items": [15, 18],
    "blocks": {"7": {"index": 7, "type": 6, "state": 1,
      "monsters": {"index": 7, "type": 6, "blockOpened": 1, "isFreeze": true, "shamanBuffs": 0, "ghoulBuffs": 2,
                   "heroes": {}},
      "goblinItems": [{"level": 1, "isNormal": true, "rewardIndex": 2, "isPurchased": false}], "assistHeroes": [],
      "relics": null, "isPickedRelic": false}},
    "relics": {"acquiredRelics": {"21": [{"id": 21, "level": 1}]}}, "completedTimes": 3, "fullRings": 1,
    "eliminated": {"4": 9}})");
  // The stages are a list here, whereas the labyrinth below keeps them in an object keyed by
  // index.
  ExpectWrittenAsRead<UserModeConquestData>(R"({"dateIndex": 413, "level": 2, "stageIndex": 1,
    "stages": [{"index": 0, "missions": [{"id": 110, "completed": true}], "heroes": {}}], "levelHighest": 1,
    "completedTimes": 2, "levelClearances": {"1": 2}, "claimedChests": [0], "dailyAds": 3})");
  // The blocks are a list within a stage, not keyed as in the maze, and monsters and relics are
  // tried as null.
  ExpectWrittenAsRead<UserModeLabyrinthData>(R"({"dateIndex": 0, "power": 12345.5, "floorIndex": 0, "stageIndex": 0,
    "monsterKills": 0, "items": [], "stages": {"0": {"index": 0, "state": 1, "blocks": [{"index": 0, "type": 2,
    "state": 0, "monsters": null, "assistHeroes": [], "relics": null, "isPickedRelic": false}]}}, "relics": null})");
  // A hero of this team has just id, level and rarity, without the skin, gears and remaining
  // health that an arena opponent's hero carries.
  ExpectWrittenAsRead<ModeWorldBossProgression>(R"({"dailyPlayed": 1, "weekScore": 500, "currentLeague": 0,
    "teamData": {"heroes": [{"id": 11, "level": 5, "rarity": 1}]}, "bestScore": 900})");
}

}  // namespace
}  // namespace qm
