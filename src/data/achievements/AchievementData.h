/*
 * Describes the achievements as table rows: each has an id, text keys and a list of steps that are
 * claimed in order, the player's claim count serving as the index of the next one.
 */
#pragma once

#include <string>
#include <vector>

#include "data/items/RewardData.h"

namespace qm {

// An entry without a number takes the previous one plus one, so `HeroRarity` is 202. Records are
// saved under these ids, so inserting an entry inside such a run would shift those after it.
NAMED_ENUM(AchievementID, None = 0, DailyLogin = 1, JoinCommunityGroup = 5, AccountLevel = 10, CombatPower = 15,
           HeroAcquisition = 200, HeroLevel, HeroRarity, HeroRetire, SummonNormalX10 = 210, SummonFactionX10,
           ObtainLegendaryGears = 220, ObtainMythicalGears, EnhanceGearToLv12 = 230, EnhanceGearToLv15,
           CampaignCompleteMap = 400, MazeComplete = 410, KillMazeWatcher, KillMazeGhoul, KillMazeGladiator,
           MazeRingOfPower = 420, DamageToWorldBoss = 440, ConquestPassDifficulty = 450, ConquestClearanceDifficulty,
           ArenaWins = 460, ArenaTier, EarnAfkGold = 600, BuyStoreItem = 620, FountainHeroes = 630, BountyElite = 650,
           BountyLegendary, BountyMythical, BountyAscended);

struct AchievementStep {
  // The least progress that makes the step ready, in the unit of its achievement.
  int requirement = 0;
  std::vector<RewardData> rewards;
  FIELDS(requirement, rewards)
};

struct AchievementData {
  AchievementID id = AchievementID::None;
  std::string Name;
  std::string formatDesc;
  std::vector<AchievementStep> steps;  ///< At least one.
  bool isLocked = false;               ///< Keeps the achievement out of the game.
  FIELDS(id, Name, formatDesc, steps, isLocked)

  std::string GetName() const;
  /// The last step stands for any beyond it.
  const AchievementStep& GetStep(int stepIndex) const;
  std::string GetDescription(int stepIndex) const;
};

class StaticAchievementData : public std::vector<AchievementData> {
 public:
  const AchievementData* GetData(AchievementID id) const;
};

}  // namespace qm
