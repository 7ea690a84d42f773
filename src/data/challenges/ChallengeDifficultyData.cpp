#include "data/challenges/ChallengeDifficultyData.h"

#include "data/ConfigTables.h"
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/campaign/CampaignUtils.h"
#include "engine/core/Lists.h"

namespace qm {

REGISTER_CONFIG_TABLE(challengeDifficulties, 20, "Scriptable Objects/ChallengeDifficulties.json")

int ChallengeDifficultyData::GetDefaultIndex() {
  const auto& difficulties = GameConfig::Instance().challengeDifficulties;
  const auto* hardest = FindLastIf(difficulties, &ChallengeDifficultyData::IsUnlocked);
  // The buttons and the cart read the choice by place in the list, so the choice is a place too.
  return hardest ? static_cast<int>(hardest - difficulties.data()) : -1;
}

bool ChallengeDifficultyData::IsUnlocked() const { return CampaignUtils::GetCurrentStageId() >= stageUnlock; }

}  // namespace qm
