#include "data/achievements/UserAchievementData.h"

#include <algorithm>
#include <tuple>

#include "data/GameData.h"
#include "data/bounty/UserBountyData.h"
#include "data/campaign/UserCampaignData.h"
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
#include "data/profile/UserProfileData.h"
#include "data/shop/UserPurchaseData.h"
#include "engine/core/Lists.h"

namespace qm {

const AchievementData* UserAchievement::data() const { return GameData::staticData->achievements->GetData(id); }

std::int64_t UserAchievement::GetProgress() const {
  const UserData& save = *GameData::userData;
  using enum AchievementID;
  switch (id) {
    case DailyLogin: return save.profile->GetDayClaimedLogin();
    case JoinCommunityGroup: return save.profile->joinedCommunity;
    case AccountLevel: return save.profile->GetAccountLevel();
    case CombatPower: return save.heroes->GetHighestDualTeamPower();
    case HeroAcquisition: return save.heroes->totalAcquiredHeroes;
    case HeroLevel: return save.heroes->highestLevelHero;
    case HeroRarity: return ToInt(save.heroes->highestRarity);
    case HeroRetire: return save.heroes->totalRetire;
    case SummonNormalX10: return save.heroes->summonNormalX10;
    case SummonFactionX10: return save.heroes->summonFactionX10;
    case ObtainLegendaryGears: return save.gears->GetObtainRarity(Rarity::Legendary);
    case ObtainMythicalGears: return save.gears->GetObtainRarity(Rarity::Mythical);
    case EnhanceGearToLv12: return save.gears->GetObtainLevel(12);
    case EnhanceGearToLv15: return save.gears->GetObtainLevel(15);
    case CampaignCompleteMap: return CampaignUtils::GetLastCompletedMap();
    case MazeComplete: return save.maze->completedTimes;
    case KillMazeWatcher: return save.maze->GetElimitedMonsters(MazeBlockType::Watcher);
    case KillMazeGhoul: return save.maze->GetElimitedMonsters(MazeBlockType::Ghoul);
    case KillMazeGladiator: return save.maze->GetElimitedMonsters(MazeBlockType::Gladiator);
    case MazeRingOfPower: return save.maze->fullRings;
    case DamageToWorldBoss: return save.challenges->worldBoss.bestScore;
    case ConquestPassDifficulty: return save.conquest->levelHighest;
    case ConquestClearanceDifficulty: return save.conquest->GetHighestLevelClearances();
    case ArenaWins: return save.arena->totalWins;
    case ArenaTier: return ModeArenaData::Get().GetTier(save.arena->bestElo);
    case EarnAfkGold: return save.items->idleGold;
    case BuyStoreItem: return save.purchases->totalPurchase;
    case FountainHeroes: return save.heroes->GetFountainHeroes();
    case BountyElite: return save.bounty->GetCompleteByRarity(BountyRarity::Elite);
    case BountyLegendary: return save.bounty->GetCompleteByRarity(BountyRarity::Legendary);
    case BountyMythical: return save.bounty->GetCompleteByRarity(BountyRarity::Mythical);
    case BountyAscended: return save.bounty->GetCompleteByRarity(BountyRarity::Ascended);
    default: return 0;
  }
}

std::string UserAchievement::GetDescription() const { return data() ? data()->GetDescription(claims) : std::string(); }

bool UserAchievement::IsCompleted() const { return data() && claims >= Count(data()->steps); }

bool UserAchievement::IsReady() const {
  return data() && !IsCompleted() && GetProgress() >= data()->GetStep(claims).requirement;
}

void UserAchievement::Claim() {
  if (data() && !IsCompleted()) ++claims;
  GameData::userData->achievements->isDataChanged = true;
}

REGISTER(UserAchievementData)

std::string_view UserAchievementData::GetDataKey() const { return UserData::DATA_KEY_ACHIEVEMENTS; }

void UserAchievementData::ValidateData() {
  for (const AchievementData& achievement : *GameData::staticData->achievements) {
    UserAchievement& record = *GetData(achievement.id);
    const int claims = std::clamp(record.claims, 0, Count(achievement.steps));
    if (claims != record.claims || record.id != achievement.id) isDataChanged = true;
    record = {achievement.id, claims};
  }
}

UserAchievement* UserAchievementData::GetData(AchievementID id) {
  if (!progression.contains(id) && GameData::staticData->achievements->GetData(id)) {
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
  SortBy(records, [](const auto& record) { return std::tuple(record.IsCompleted(), !record.IsReady(), record.id); });
  return records;
}

bool UserAchievementData::IsNotify() const {
  return AnyOf(progression, [](const auto& entry) { return entry.second.IsReady(); });
}

bool UserAchievementData::Collect(AchievementID id) {
  UserAchievement* record = GetData(id);
  if (!record || !record->IsReady()) return false;
  const AchievementStep& step = record->data()->GetStep(record->claims);
  record->Claim();
  ItemUtils::Receive(step.rewards, true, true, "achievements", std::to_string(ToInt(id)));
  return true;
}

}  // namespace qm
