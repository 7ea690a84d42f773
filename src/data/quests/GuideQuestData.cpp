/*
 * Runs a chain of guide tasks, one at a time. The save holds a position in the chain; progress is
 * not stored but measured on request from the records of other features, so deeds done before a
 * task came up can count as well. `GetCurrent` finds the task after the position, and
 * `CollectCurrent` pays its rewards and moves the position on.
 */
#include "data/quests/GuideQuestData.h"

#include <algorithm>

#include "data/GameData.h"
#include "data/Tables.h"
#include "data/bounty/UserBountyData.h"
#include "data/campaign/CampaignUtils.h"
#include "data/campaign/UserCampaignData.h"
#include "data/challenges/UserChallengeData.h"
#include "data/gears/UserGearData.h"
#include "data/heroes/UserHeroData.h"
#include "data/items/ItemUtils.h"
#include "data/maze_conquest/conquest/UserModeConquestData.h"
#include "data/maze_conquest/maze/UserModeMazeData.h"
#include "data/profile/PlayerProfile.h"
#include "data/profile/UserAdData.h"
#include "data/quests/UserQuestData.h"
#include "data/shop/PurchaseRecord.h"
#include "engine/core/Lists.h"
#include "foundation/DebugCustom.h"
#include "foundation/enums/GameMode.h"

namespace qm {
namespace {

// Earlier stages count as passed by comparing ids; the current one counts only once it is marked
// passed.
bool IsStagePassed(const UserCampaignData& campaign, int stageId) {
  return stageId < campaign.stageId || (stageId == campaign.stageId && campaign.isPassedStage);
}

bool HasEquippedGear(const UserGearData& gears) {
  return AnyOf(gears.acquiredGears, [](const auto& gear) { return gear->equippedHeroId != UserGear::kNobody; });
}

bool HasEnhancedGear(const UserGearData& gears) {
  return AnyOf(gears.acquiredGears, [](const auto& gear) { return gear->GetLevel() > 0; });
}

// Yields a running count for some tasks and 0 or 1 for others, where a bool converts to int.
int Measure(const GuideQuestData& task) {
  switch (task.detail) {
    case QuestID::PlayModeGold: return SavePart<UserChallengeData>().GetTotalPlay(GameMode::Gold);
    case QuestID::PlayModeGems: return SavePart<UserChallengeData>().GetTotalPlay(GameMode::Gems);
    case QuestID::PlayModeWorldBoss: return SavePart<UserChallengeData>().GetTotalPlay(GameMode::WorldBoss);
    case QuestID::PlayModeExp: return SavePart<UserChallengeData>().GetTotalPlay(GameMode::HeroExp);
    case QuestID::PlayModeGears: return SavePart<UserChallengeData>().GetTotalPlay(GameMode::Gears);
    case QuestID::PlayArena: return SavePart<UserChallengeData>().GetTotalPlay(GameMode::Arena);
    case QuestID::PlayFactionBoss: return SavePart<UserChallengeData>().GetTotalPlay(GameMode::FactionBoss);
    case QuestID::CompleteCampaignStage: return IsStagePassed(SavePart<UserCampaignData>(), task.require);
    case QuestID::CompleteMaze: return SavePart<UserModeMazeData>().completedTimes;
    case QuestID::CompleteConquest: return SavePart<UserModeConquestData>().completedTimes;
    case QuestID::CollectAfkRewards: return SavePart<UserCampaignData>().afkClaimed;
    case QuestID::SpinWheel: return SavePart<UserAdData>().totalSpin;
    case QuestID::ViewAdMerchant: return SavePart<UserAdData>().totalAdMerchant;
    case QuestID::BuyItemStore: return PurchaseRecord::GetTotalStorePurchases();
    case QuestID::ChangeAvatar: return PlayerProfile::IsChangedAvatar();
    case QuestID::SummonHero: return SavePart<UserHeroData>().summonTotal;
    case QuestID::StartBountyQuest: return SavePart<UserBountyData>().isCompletedGuide;
    case QuestID::HeroLevelUp: return SavePart<UserHeroData>().highestLevelHero >= task.require;
    case QuestID::HeroEvolve: return SavePart<UserHeroData>().isEvolved;
    case QuestID::HeroFountainOfLife: return SavePart<UserHeroData>().GetFountainHeroes();
    case QuestID::GearEquip: return HasEquippedGear(SavePart<UserGearData>());
    case QuestID::GearLevelUp: return HasEnhancedGear(SavePart<UserGearData>());
    // A kind without a case here stays at 0.
    default: return 0;
  }
}

// Moves a save that names its last task by id over to a position in the chain. An id not found in
// the chain falls back to the stored index.
void ConvertIdToIndex(GuideQuestProgression& position, const std::vector<GuideQuestData>& chain) {
  const int found = IndexOf(Mapped(chain, &GuideQuestData::id), position.completedId);
  // -1 means that no id is left to convert.
  position.completedId = -1;
  position.ClaimIndex(found >= 0 ? found : position.index);
  DebugCustom::Log("[Validate] id={0}, index={1}", position.completedId, position.index);
}

}  // namespace

std::string GuideQuestData::GetDescription() const {
  const bool namesStage = detail == QuestID::CompleteCampaignStage;
  const std::string goal = namesStage ? CampaignUtils::GetStageNameId(require) : std::to_string(require);
  return Format(QuestDetail::GetFormat(detail, require), goal) + ".";
}

// The cap keeps a count of 12 for a task of 10 from reading as 12 of 10.
int GuideQuestData::GetProgress() const { return std::min(Measure(*this), GetRequired()); }

int GuideQuestData::GetRequired() const {
  // These finish at 1. A hero level task with `require` 20 measures 1 once level 20 is reached,
  // which could not meet a goal of 20. Other tasks measured as 0 or 1, such as `ChangeAvatar`,
  // keep the table's `require`, so it must not exceed 1 there.
  constexpr QuestID kYesOrNo[] = {QuestID::CompleteCampaignStage, QuestID::HeroLevelUp, QuestID::GearEquip,
                                  QuestID::GearLevelUp};
  return Contains(kYesOrNo, detail) ? 1 : require;
}

// Null before the stage that unlocks the town. May write to the save, since a stored id is
// converted on the way.
const GuideQuestData* GuideQuestChain::GetCurrent() {
  if (CampaignUtils::GetCurrentStageId() < CampaignUtils::STAGE_UNLOCK_TOWN) return nullptr;
  const std::vector<GuideQuestData>& chain = StaticTable<std::vector<GuideQuestData>>();
  GuideQuestProgression& position = SavePart<UserQuestData>().guideQuest;
  DebugCustom::Log("[Guide] id={0}, index={1}", position.completedId, position.index);
  if (position.completedId != -1) ConvertIdToIndex(position, chain);
  // The index names the last task completed, so with index 2 the current task is the one at 3. It
  // is a place in the loaded chain, so reordering the table shifts which task a saved player is
  // on.
  return position.index < Count(chain) ? ItemAt(chain, position.index + 1) : nullptr;
}

bool GuideQuestChain::CollectCurrent() {
  const GuideQuestData* task = GetCurrent();
  if (!task || !task->IsDone()) return false;
  ItemUtils::Receive(task->rewards, true, true, "guide_quest", std::to_string(task->id));
  // `GetCurrent` has already converted any stored id, so the index is up to date here.
  GuideQuestProgression& position = SavePart<UserQuestData>().guideQuest;
  position.ClaimIndex(position.index + 1);
  return true;
}

REGISTER_TABLE(std::vector<GuideQuestData>, "Scriptable Objects/Quests/GuideQuests", DropLocked)

}  // namespace qm
