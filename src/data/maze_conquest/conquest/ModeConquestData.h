#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/challenges/BaseModeData.h"
#include "data/items/RewardData.h"
#include "data/maze_conquest/conquest/ConquestMissionData.h"
#include "engine/render/Picture.h"

namespace qm {

struct ConquestStageProgression;

struct ConquestLevelData {
  int level = 0;
  Picture imgBanner;
  Picture imgBannerGray;
  Picture imgHeroArt;
  float power = 0;  ///< Of the last chapter's teams.
  int campaignStageUnlock = 401;
  int clearanceUnlock = 1;  ///< Full-star clearances of the level below.
  int levelBoss = 1;
  // The level's whole pay, which the stages share out.
  int gems = 0;
  int gold = 0;
  int expHero = 0;
  int tokens = 0;
  FIELDS(level, imgBanner, imgBannerGray, imgHeroArt, power, campaignStageUnlock, clearanceUnlock, levelBoss, gems,
         gold, expHero, tokens)

  bool IsCampaignReached() const;
  bool HasClearances() const;
  /// Testers see every level open.
  bool IsUnlocked() const;
  std::vector<RewardData> GetBannerDisplayRewards() const;
  /// What earning a stage's star number `stars` pays.
  std::vector<RewardData> GetStageRewards(int index, int stars) const;
};

class ModeConquestData final : public BaseModeData {
 public:
  static constexpr double START_DATE = 1'670'284'800'000;  ///< 6 December 2022, a day after the maze's.
  static constexpr int DURATION_DAY = 2;
  static constexpr int TOTAL_CHAPTERS = 3;
  static constexpr int STAGE_PER_CHAPTERS = 5;
  static constexpr int kMissionsPerStage = 3;
  static constexpr int totalStages = TOTAL_CHAPTERS * STAGE_PER_CHAPTERS;
  static constexpr int maxStars = totalStages * kMissionsPerStage;
  static constexpr int STAGE_INDEX_BOSS = totalStages - 1;
  static constexpr int MAX_CLOCK_RENEWAL = 99;
  static constexpr int LIMIT_DAILY_AD_RENEWAL = 3;
  static constexpr std::array CHAPTER_POWER_SCALE{0.7f, 0.85f, 1.0f};

  /// The figure of the player's marker when the profile's avatar has none.
  std::string heroMarkerDefault;
  std::vector<std::shared_ptr<const ConquestMissionData>> missions;
  std::vector<ConquestLevelData> difficultyLevels;  ///< From level 1.
  std::array<float, totalStages> stageRateRewards{};
  std::vector<RewardDataMilestone> starRewards;

  static const ModeConquestData& Get();

  const ConquestLevelData* GetLevelData(int level) const;
  /// With missions and a team for the level that the player has chosen.
  ConquestStageProgression CreateStageData(int index) const;
  const ConquestMissionData* GetMissionData(ConquestMissionID id) const;
  /// Null if the pool has no eligible mission other than the present one.
  const ConquestMissionData* RandomMission(int poolIndex, bool isStageBoss,
                                           std::optional<ConquestMissionID> presentMissionId = {}) const;

  FIELDS(heroMarkerDefault, missions, difficultyLevels, stageRateRewards, starRewards)
};

}  // namespace qm
