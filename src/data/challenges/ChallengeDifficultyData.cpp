#include "data/challenges/ChallengeDifficultyData.h"

#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/campaign/CampaignUtils.h"
#include "engine/core/Lists.h"

namespace qm {

int ChallengeDifficultyData::GetDefaultIndex() {
  const auto* hardest = FindLastIf(GameConfig::Instance().challengeDifficulties, &ChallengeDifficultyData::IsUnlocked);
  return hardest ? hardest->index : -1;
}

bool ChallengeDifficultyData::IsUnlocked() const { return CampaignUtils::GetCurrentStageId() >= stageUnlock; }

}  // namespace qm
