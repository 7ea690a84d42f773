#pragma once

#include <string>
#include <vector>

#include "data/online/HeroDataModel.h"
#include "data/online/ProfileDataModel.h"

namespace qm {

/// A player's best campaign result.
struct CampaignRankingData {
  std::string userId;
  ProfileDataModel profile;
  int stageId = 0;
  int time = 0;  ///< The battle's length in seconds.
  int power = 0;
  std::vector<HeroDataModelMinimized> heroes;
  FIELDS(userId, profile, stageId, time, power, heroes)
};

}  // namespace qm
