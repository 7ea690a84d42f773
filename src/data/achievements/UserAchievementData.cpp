#include "data/achievements/UserAchievementData.h"

#include <algorithm>
#include <tuple>

#include "data/GameData.h"
#include "data/UserData.h"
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

const AchievementData* UserAchievement::data() const { return StaticTable<StaticAchievementData>().GetData(id); }

std::int64_t UserAchievement::GetProgress() const {
  const UserData& save = *GameData::userData;
  using enum AchievementID;
  switch (id) {
    case DailyLogin: return save.Get<UserProfileData>().GetDayClaimedLogin();
    case JoinCommunityGroup: return save.Get<UserProfileData>().joinedCommunity;
    case AccountLevel: return save.Get<UserProfileData>().GetAccountLevel();
    case CombatPower: return save.Get<UserHeroData>().GetHighestDualTeamPower();
    case HeroAcquisition: return save.Get<UserHeroData>().totalAcquiredHeroes;
    case HeroLevel: return save.Get<UserHeroData>().highestLevelHero;
    case HeroRarity: return ToInt(save.Get<UserHeroData>().highestRarity);
    case HeroRetire: return save.Get<UserHeroData>().totalRetire;
    case SummonNormalX10: return save.Get<UserHeroData>().summonNormalX10;
    case SummonFactionX10: return save.Get<UserHeroData>().summonFactionX10;
    case ObtainLegendaryGears: return save.Get<UserGearData>().GetObtainRarity(Rarity::Legendary);
    case ObtainMythicalGears: return save.Get<UserGearData>().GetObtainRarity(Rarity::Mythical);
    case EnhanceGearToLv12: return save.Get<UserGearData>().GetObtainLevel(12);
    case EnhanceGearToLv15: return save.Get<UserGearData>().GetObtainLevel(15);
    case CampaignCompleteMap: return CampaignUtils::GetLastCompletedMap();
    case MazeComplete: return save.Get<UserModeMazeData>().completedTimes;
    case KillMazeWatcher: return save.Get<UserModeMazeData>().GetElimitedMonsters(MazeBlockType::Watcher);
    case KillMazeGhoul: return save.Get<UserModeMazeData>().GetElimitedMonsters(MazeBlockType::Ghoul);
    case KillMazeGladiator: return save.Get<UserModeMazeData>().GetElimitedMonsters(MazeBlockType::Gladiator);
    case MazeRingOfPower: return save.Get<UserModeMazeData>().fullRings;
    case DamageToWorldBoss: return save.Get<UserChallengeData>().worldBoss.bestScore;
    case ConquestPassDifficulty: return save.Get<UserModeConquestData>().levelHighest;
    case ConquestClearanceDifficulty: return save.Get<UserModeConquestData>().GetHighestLevelClearances();
    case ArenaWins: return save.Get<UserModeArenaData>().totalWins;
    case ArenaTier: return ModeArenaData::Get().GetTier(save.Get<UserModeArenaData>().bestElo);
    case EarnAfkGold: return save.Get<UserItemData>().idleGold;
    case BuyStoreItem: return save.Get<UserPurchaseData>().totalPurchase;
    case FountainHeroes: return save.Get<UserHeroData>().GetFountainHeroes();
    case BountyElite: return save.Get<UserBountyData>().GetCompleteByRarity(BountyRarity::Elite);
    case BountyLegendary: return save.Get<UserBountyData>().GetCompleteByRarity(BountyRarity::Legendary);
    case BountyMythical: return save.Get<UserBountyData>().GetCompleteByRarity(BountyRarity::Mythical);
    case BountyAscended: return save.Get<UserBountyData>().GetCompleteByRarity(BountyRarity::Ascended);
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
  SavePart<UserAchievementData>().isDataChanged = true;
}

REGISTER_SAVE_PART(UserAchievementData, 60, "achievements", "key_user_achievements", "load_achievement_error")

void UserAchievementData::ValidateData() {
  for (const AchievementData& achievement : StaticTable<StaticAchievementData>()) {
    UserAchievement& record = *GetData(achievement.id);
    const int claims = std::clamp(record.claims, 0, Count(achievement.steps));
    if (claims != record.claims || record.id != achievement.id) isDataChanged = true;
    record = {achievement.id, claims};
  }
}

UserAchievement* UserAchievementData::GetData(AchievementID id) {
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
