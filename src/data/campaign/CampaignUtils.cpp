/*
 * Converts between stage ids, indexes and names, steps through the campaign, and derives from the
 * player's current stage which maps are completed. An id holds the map number times 100 plus the
 * stage number, both counted from one, whereas indexes count from zero. Steps inside a map are
 * plain arithmetic, but crossing into another map goes through the campaign table, because maps
 * may differ in length.
 */
#include "data/campaign/CampaignUtils.h"

#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/campaign/StaticCampaignData.h"
#include "data/campaign/UserCampaignData.h"
#include "data/challenges/BaseModeData.h"
#include "engine/core/Strings.h"
#include "foundation/AudioManager.h"
#include "foundation/DebugCustom.h"
#include "foundation/localize/Localize.h"
#include "foundation/ui/UIManager.h"

namespace qm::CampaignUtils {
namespace {

// Leaves room for stage numbers up to 99 in a map.
constexpr int kIdsPerMap = 100;

const StaticCampaignData& Campaign() { return StaticTable<StaticCampaignData>(); }

const UserCampaignData& Progress() { return SavePart<UserCampaignData>(); }

/// -1 for anything but a number that could be part of a stage id.
int ParseIdPart(std::string_view text, int limit) {
  const std::int64_t number = ParseInteger(text).value_or(-1);
  return number >= 0 && number < limit ? static_cast<int>(number) : -1;
}

}  // namespace

// Stage 1205 gives 12 - 1 = 11 here and 5 - 1 = 4 as its stage index.
int GetMapIndex(int stageId) { return stageId / kIdsPerMap - 1; }

int GetStageIndex(int stageId) { return stageId % kIdsPerMap - 1; }

int GetStageId(int mapIndex, int stageIndex) { return (mapIndex + 1) * kIdsPerMap + stageIndex + 1; }

int GetStageId(std::string_view nameId) {
  // The limit on the map number keeps the finished id within the range of `int`.
  const int map = ParseIdPart(nameId.substr(0, nameId.find('-')), std::numeric_limits<int>::max() / kIdsPerMap);
  const int stage = ParseIdPart(nameId.substr(nameId.rfind('-') + 1), kIdsPerMap);
  // The name counts from one: "12-5" becomes indexes 11 and 4, and then 12 * 100 + 4 + 1 = 1205.
  return map < 0 || stage < 0 ? -1 : GetStageId(map - 1, stage - 1);
}

std::string GetStageNameId(int stageId) {
  return stageId < 1 ? "" : Format("{0}-{1}", stageId / kIdsPerMap, stageId % kIdsPerMap);
}

std::string GetMessageUnlockStage(int stageId) {
  return Localize("Unlock at campaign stage {0}", GetStageNameId(stageId));
}

int GetStageUnlockMode(GameMode mode) {
  const BaseModeData* data = StaticTable<StaticGameModeData>().GetModeData(mode);
  // A mode without data counts as unlocked from the first stage.
  return data ? data->stageUnlock : DEFAULT_CAMPAIGN_STAGE_ID;
}

bool IsLastStageInMap(int stageId) {
  const CampaignMapData* map = Campaign().GetMapDataByStageId(stageId);
  // In a map of 20 stages, 120 has index 19 and is the last. A stage whose map is not in the table
  // is never the last.
  return map && GetStageIndex(stageId) + 1 >= map->numberStages;
}

bool IsLastMap(int stageId) { return GetMapIndex(stageId) + 1 >= GameConfig::Instance().totalCampaignMaps; }

// In a map of 20 stages, 119 leads to 120, and 120 to the first stage of the second map. If that
// map is missing or empty, the error is logged and the player stays put; an id below the first
// stage gives 0.
int GetNextStageId(int curStageId) {
  const bool isStage = curStageId >= DEFAULT_CAMPAIGN_STAGE_ID;
  if (isStage) {
    if (!IsLastStageInMap(curStageId)) return curStageId + 1;
    // Tested before the table lookup, so the end of the campaign is not logged as an error.
    if (IsLastMap(curStageId)) return curStageId;
    const CampaignMapData* next = Campaign().GetMapData(GetMapIndex(curStageId) + 1);
    if (next && !next->stages().empty()) return next->stages().front().id;
  }
  DebugCustom::LogError("[GetNextStageId] Invalid={0}", curStageId);
  return isStage ? curStageId : 0;
}

int GetPreviousStageId(int curStageId) {
  if (curStageId > DEFAULT_CAMPAIGN_STAGE_ID) {
    // Only the first stage of a map needs the table, to learn where the previous map ends. The
    // first stage of the campaign skips this block, so it is logged and gives 0.
    if (GetStageIndex(curStageId) > 0) return curStageId - 1;
    const CampaignMapData* previous = Campaign().GetMapData(GetMapIndex(curStageId) - 1);
    if (previous && !previous->stages().empty()) return previous->stages().back().id;
  }
  DebugCustom::LogError("[GetPreviousStageId] Invalid={0}", curStageId);
  return 0;
}

int GetCurrentStageId() { return SavePart<UserCampaignData>().stageId; }

bool IsTownOpen() { return GetCurrentStageId() >= STAGE_UNLOCK_TOWN; }

// Holds only until the current stage moves on to the second map.
bool HasJustWonFirstMap() { return GetMapIndex(Progress().stageId) == 0 && IsCompletedMap(0); }

bool IsCompletedMap(int mapIndex) {
  const int current = GetMapIndex(Progress().stageId);
  // Maps before the current one are completed and later ones are not. The current one counts only
  // when its last stage is both reached and passed.
  if (mapIndex != current) return mapIndex < current;
  return IsLastStageInMap(Progress().stageId) && Progress().isPassedStage;
}

bool IsCompletedAllMaps() { return IsLastMap(Progress().stageId) && IsCompletedMap(GetMapIndex(Progress().stageId)); }

int GetLastCompletedMap() {
  if (IsCompletedAllMaps()) return GameConfig::Instance().totalCampaignMaps;
  const int current = GetMapIndex(Progress().stageId);
  // On map index 2, the maps 0 and 1 are done, giving 2; passing the last stage of that map makes
  // it 3.
  return IsCompletedMap(current) ? current + 1 : current;
}

}  // namespace qm::CampaignUtils

namespace qm {

void UIManager::ShowToastMessageUnlock(int stageID) {
  ShowToastMessage(CampaignUtils::GetMessageUnlockStage(stageID), false);
  AudioManager::PlaySfx(SoundType::Error);
}

}  // namespace qm
