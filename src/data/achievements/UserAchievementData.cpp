/*
 * Tracks how many steps of each achievement the player has claimed and works out the rest on
 * demand. Progress is read from other parts of the save and measured against the step that
 * `claims` points to, which decides whether that step can be collected. Collecting goes from the
 * readiness test through the payment to the increment of `claims`, which makes the next step
 * current. Validation gives every table row a record with a claim count that fits its steps, while
 * records without a row stay stored but are passed over.
 */
#include "data/achievements/UserAchievementData.h"

#include <algorithm>
#include <tuple>

#include "data/GameData.h"
#include "data/bounty/UserBountyData.h"
#include "data/campaign/CampaignUtils.h"
#include "data/challenges/UserChallengeData.h"
#include "data/challenges/arena/ModeArenaData.h"
#include "data/challenges/arena/UserModeArenaData.h"
#include "data/challenges/world_boss/ModeWorldBossProgression.h"
#include "data/gears/UserGearData.h"
#include "data/heroes/UserHeroData.h"
#include "data/items/ItemUtils.h"
#include "data/items/UserItemData.h"
#include "data/maze_conquest/conquest/UserModeConquestData.h"
#include "data/maze_conquest/maze/UserModeMazeData.h"
#include "data/profile/PlayerProfile.h"
#include "data/shop/PurchaseRecord.h"
#include "engine/core/Lists.h"

namespace qm {

const AchievementData* UserAchievement::data() const { return StaticTable<StaticAchievementData>().GetData(id); }

// Reads the live value for the id, so nothing has to be copied here when the player advances. An
// id without a case falls to the default and stays at 0, which never reaches a requirement above
// 0.
std::int64_t UserAchievement::GetProgress() const {
  using enum AchievementID;
  switch (id) {
    case DailyLogin: return PlayerProfile::GetDayClaimedLogin();
    // The flag converts to 0 or 1, so a requirement of 1 means having joined.
    case JoinCommunityGroup: return PlayerProfile::HasJoinedCommunity();
    case AccountLevel: return PlayerProfile::GetAccountLevel();
    case CombatPower: return SavePart<UserHeroData>().GetHighestDualTeamPower();
    case HeroAcquisition: return SavePart<UserHeroData>().totalAcquiredHeroes;
    case HeroLevel: return SavePart<UserHeroData>().highestLevelHero;
    case HeroRarity: return ToInt(SavePart<UserHeroData>().highestRarity);
    case HeroRetire: return SavePart<UserHeroData>().totalRetire;
    case SummonNormalX10: return SavePart<UserHeroData>().summonNormalX10;
    case SummonFactionX10: return SavePart<UserHeroData>().summonFactionX10;
    case ObtainLegendaryGears: return SavePart<UserGearData>().GetObtainRarity(Rarity::Legendary);
    case ObtainMythicalGears: return SavePart<UserGearData>().GetObtainRarity(Rarity::Mythical);
    case EnhanceGearToLv12: return SavePart<UserGearData>().GetObtainLevel(12);
    case EnhanceGearToLv15: return SavePart<UserGearData>().GetObtainLevel(15);
    case CampaignCompleteMap: return CampaignUtils::GetLastCompletedMap();
    case MazeComplete: return SavePart<UserModeMazeData>().completedTimes;
    case KillMazeWatcher: return SavePart<UserModeMazeData>().GetElimitedMonsters(MazeBlockType::Watcher);
    case KillMazeGhoul: return SavePart<UserModeMazeData>().GetElimitedMonsters(MazeBlockType::Ghoul);
    case KillMazeGladiator: return SavePart<UserModeMazeData>().GetElimitedMonsters(MazeBlockType::Gladiator);
    case MazeRingOfPower: return SavePart<UserModeMazeData>().fullRings;
    case DamageToWorldBoss: return SavePart<UserChallengeData>().worldBoss.bestScore;
    case ConquestPassDifficulty: return SavePart<UserModeConquestData>().levelHighest;
    case ConquestClearanceDifficulty: return SavePart<UserModeConquestData>().GetHighestLevelClearances();
    case ArenaWins: return SavePart<UserModeArenaData>().totalWins;
    // The requirement is a tier, so the rating is converted before it is compared.
    case ArenaTier: return ModeArenaData::Get().GetTier(SavePart<UserModeArenaData>().bestElo);
    case EarnAfkGold: return SavePart<UserItemData>().idleGold;
    case BuyStoreItem: return PurchaseRecord::GetTotalStorePurchases();
    case FountainHeroes: return SavePart<UserHeroData>().GetFountainHeroes();
    case BountyElite: return SavePart<UserBountyData>().GetCompleteByRarity(BountyRarity::Elite);
    case BountyLegendary: return SavePart<UserBountyData>().GetCompleteByRarity(BountyRarity::Legendary);
    case BountyMythical: return SavePart<UserBountyData>().GetCompleteByRarity(BountyRarity::Mythical);
    case BountyAscended: return SavePart<UserBountyData>().GetCompleteByRarity(BountyRarity::Ascended);
    default: return 0;
  }
}

// `claims` doubles as the zero-based index of the next step. Once all steps are claimed, `GetStep`
// falls back to the last one, so a completed achievement keeps that step's text.
std::string UserAchievement::GetDescription() const { return data() ? data()->GetDescription(claims) : std::string(); }

// With three steps, claims of 0 to 2 leave one open and 3 completes the achievement. One without a
// table row never counts as completed.
bool UserAchievement::IsCompleted() const { return data() && claims >= Count(data()->steps); }

bool UserAchievement::IsReady() const {
  // The completion test is essential: past the end, `GetStep` returns the last step again, whose
  // requirement is usually still met, and its reward could be collected repeatedly.
  return data() && !IsCompleted() && GetProgress() >= data()->GetStep(claims).requirement;
}

void UserAchievement::Claim() {
  if (data() && !IsCompleted()) ++claims;
  SavePart<UserAchievementData>().isDataChanged = true;
}

REGISTER_SAVE_PART(UserAchievementData, 60, "achievements", "key_user_achievements", "load_achievement_error",
                   Localizable("Achievements"))

void UserAchievementData::ValidateData() {
  for (const AchievementData& achievement : StaticTable<StaticAchievementData>()) {
    // The pointer can be dereferenced because `GetData` adds a record for any id that the table
    // knows.
    UserAchievement& record = *GetData(achievement.id);
    // If the table now has three steps, a record with 5 claims drops to 3. If steps were added
    // instead, the count stays and the achievement is open again.
    const int claims = std::clamp(record.claims, 0, Count(achievement.steps));
    // The id inside the record must match its key, because `data` and `GetProgress` look up by the
    // inner id.
    if (claims != record.claims || record.id != achievement.id) isDataChanged = true;
    record = {achievement.id, claims};
  }
}

UserAchievement* UserAchievementData::GetData(AchievementID id) {
  // The table is consulted only when the record is missing, so an old record is still returned
  // after its row is gone.
  if (!progression.contains(id) && StaticTable<StaticAchievementData>().GetData(id)) {
    progression[id] = {.id = id};
    isDataChanged = true;
  }
  return progression.Find(id);
}

std::vector<UserAchievement> UserAchievementData::GetSorted() const {
  std::vector<UserAchievement> records;
  for (const auto& [id, record] : progression) {
    if (record.data()) records.push_back(record);
  }
  // False sorts before true: ready gives (false, false), in progress (false, true) and completed
  // (true, true). The id settles ties and keeps the order stable between calls.
  SortBy(records, [](const auto& record) { return std::tuple(record.IsCompleted(), !record.IsReady(), record.id); });
  return records;
}

bool UserAchievementData::IsNotify() const {
  return AnyOf(progression, [](const auto& entry) { return entry.second.IsReady(); });
}

bool UserAchievementData::Collect(AchievementID id) {
  UserAchievement* record = GetData(id);
  if (!record || !record->IsReady()) return false;
  // The step must be fetched before `Claim` raises the index, otherwise the reward of the
  // following step would be paid.
  const AchievementStep& step = record->data()->GetStep(record->claims);
  ItemUtils::Receive(step.rewards, true, true, "achievements", std::to_string(ToInt(id)));
  record->Claim();
  return true;
}

}  // namespace qm
