/*
 * Answers what a conquest level requires and pays, and draws the missions and enemies of its
 * stages. Unlocking and stage creation read the player's save, while amounts and mission rows come
 * from the static table. A stage's pay is a share of the level's whole pay, with a separate
 * resource for each star. New stages are filled here and returned by value, so the caller has to
 * store them.
 */
#include "data/maze_conquest/conquest/ModeConquestData.h"

#include <array>

#include "data/GameData.h"
#include "data/Tables.h"
#include "data/campaign/CampaignUtils.h"
#include "data/maze_conquest/conquest/UserModeConquestData.h"
#include "data/online/DBService.h"
#include "data/vip/VipUtils.h"
#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "foundation/DebugCustom.h"
#include "foundation/enums/GameMode.h"

namespace qm {
namespace {

/// Paid with the third star of each chapter's last stage.
constexpr std::array kChapterGemShares{0.15f, 0.25f, 0.5f};

// Computes whole × rate × (1 + bonus) and rounds once at the end: 1000 at 0.15 gives 150, and a
// bonus of 0.2 raises that to 180.
int ShareOf(int whole, float rate, float bonus = 0) {
  return RoundToInt(rate * static_cast<float>(whole) * (1 + bonus));
}

}  // namespace

REGISTER(ModeConquestData)

bool ConquestLevelData::IsUnlocked() const {
  // For testers the other two checks are not evaluated at all.
  return DBService::Instance().IsTesters() || (IsCampaignReached() && HasClearances());
}

bool ConquestLevelData::IsCampaignReached() const { return CampaignUtils::GetCurrentStageId() >= campaignStageUnlock; }

// Level 3 asks for clearances of level 2. Level 1 asks about level 0, which is no playable level,
// so its own `clearanceUnlock` decides whether it starts open.
bool ConquestLevelData::HasClearances() const {
  return SavePart<UserModeConquestData>().GetNumberClearances(level - 1) >= clearanceUnlock;
}

std::vector<RewardData> ConquestLevelData::GetBannerDisplayRewards() const {
  return {{ItemType::GEMS, gems},
          {ItemType::GOLD, gold},
          {ItemType::EXP_HERO, expHero},
          {ItemType::TOKEN_CONQUEST, tokens}};
}

// Pays for that one star, not for all stars up to it, so three stars take three calls. An index
// outside the rate table, or another star number, gives an empty list.
std::vector<RewardData> ConquestLevelData::GetStageRewards(int index, int stars) const {
  const float* rate = ItemAt(ModeConquestData::Get().stageRateRewards, index);
  std::vector<RewardData> rewards;
  if (!rate) return rewards;
  if (stars == 1) {
    rewards.emplace_back(ItemType::GOLD, ShareOf(gold, *rate));
  } else if (stars == 2) {
    // VIP bonuses raise hero experience and tokens; gold and gems are paid without one.
    rewards.emplace_back(ItemType::EXP_HERO, ShareOf(expHero, *rate, VipUtils::GetChallengeResourceBonus()));
  } else if (stars == 3) {
    rewards.emplace_back(ItemType::TOKEN_CONQUEST, ShareOf(tokens, *rate, VipUtils::GetChallengeTokenBonus()));
    // Indices start at 0, so chapters of five stages end at 4, 9 and 14.
    const bool endsChapter = (index + 1) % ModeConquestData::STAGE_PER_CHAPTERS == 0;
    // The rate lookup above has already limited the index to 0 to 14, which keeps the chapter
    // within the three shares. With 100 gems, the chapter ends pay 15, 25 and 50.
    const int chapterGems = ShareOf(gems, kChapterGemShares[index / ModeConquestData::STAGE_PER_CHAPTERS]);
    if (endsChapter && chapterGems > 0) rewards.emplace_back(ItemType::GEMS, chapterGems);
  }
  return rewards;
}

const ModeConquestData& ModeConquestData::Get() {
  return *StaticTable<StaticGameModeData>().GetModeData<ModeConquestData>(GameMode::Conquest);
}

const ConquestLevelData* ModeConquestData::GetLevelData(int level) const {
  return FindBy(difficultyLevels, &ConquestLevelData::level, level);
}

// The index is set first because the mission draw uses it to recognise the boss stage, and the
// team uses it to find its chapter. If the saved level has no row, the stage comes back without
// heroes.
ConquestStageProgression ModeConquestData::CreateStageData(int index) const {
  ConquestStageProgression stage{.index = index};
  stage.CreateMissions();
  stage.CreateTeam(SavePart<UserModeConquestData>().level);
  return stage;
}

// The table keeps ownership; callers get a plain pointer, or null for an unknown id.
const ConquestMissionData* ModeConquestData::GetMissionData(ConquestMissionID id) const {
  const auto* mission = FindRow(missions, &ConquestMissionData::id, id, "Conquest mission null=");
  return mission ? mission->get() : nullptr;
}

const ConquestMissionData* ModeConquestData::RandomMission(int poolIndex, bool isStageBoss,
                                                           std::optional<ConquestMissionID> presentMissionId) const {
  OrderedMap<int, std::vector<const ConquestMissionData*>> categories;
  for (const auto& mission : missions) {
    // An empty `presentMissionId` equals no id, so a first draw excludes nothing.
    if (mission->poolIndex == poolIndex && mission->id != presentMissionId)
      categories[mission->categoryIndex].push_back(mission.get());
  }
  // The category comes first, so that a large family does not crowd out a small one.
  if (!categories.empty()) {
    std::vector<const ConquestMissionData*> candidates = Random::Pick(categories).second;
    if (isStageBoss) std::erase_if(candidates, [](const auto* mission) { return mission->isNotAvailableStageBoss; });
    if (!candidates.empty()) return Random::Pick(candidates);
  }
  DebugCustom::Log("poolIndex={0}, stageBoss={1}, poolByCategory={2}", poolIndex, isStageBoss, Count(categories));
  return nullptr;
}

}  // namespace qm
