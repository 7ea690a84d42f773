/*
 * Answers lookups in the quest tables: the wording of a quest kind, the quests of a period, and
 * the points and rewards of its chests. The daily and weekly tables share one base class, so
 * callers choose with OfPeriod and then use the same methods.
 */
#include "data/quests/StaticQuestData.h"

#include <algorithm>

#include "data/GameData.h"
#include "data/Tables.h"
#include "engine/core/Lists.h"
#include "foundation/DebugCustom.h"
#include "foundation/localize/Localize.h"

namespace qm {
namespace {

// Stands in for the price of a missing chest, so a comparison with earned points fails as long as
// a period yields fewer than 1000.
constexpr int kUnreachablePoints = 1000;

const RewardQuestData* FindChest(const StaticQuestData& table, int index) {
  const RewardQuestData* chest = ItemAt(table.chestRewards, index);
  if (!chest) DebugCustom::LogError("Invalid index={0}", index);
  return chest;
}

}  // namespace

std::string QuestDetail::GetFormat(QuestID id, int count) {
  const QuestDetail* detail = FindBy(StaticTable<std::vector<QuestDetail>>(), &QuestDetail::id, id);
  if (!detail) return {};
  // Counts of 0 and 1 take the singular wording, 2 and above the other.
  return Localize(count < 2 ? detail->formatDescriptionSingular : detail->formatDescriptionFormular);
}

std::string QuestData::GetDescription() const { return Format(QuestDetail::GetFormat(detail, target), target); }

const StaticQuestData& StaticQuestData::OfPeriod(bool isDaily) {
  if (isDaily) return StaticTable<StaticDailyQuestData>();
  return StaticTable<StaticWeeklyQuestData>();
}

const QuestData* StaticQuestData::GetData(QuestID id) const {
  return FindRow(quests, &QuestData::detail, id, "Not found mission=");
}

int StaticQuestData::GetMaxPoint() const {
  int most = 0;
  for (const RewardQuestData& chest : chestRewards) most = std::max(most, chest.requirePoint);
  // Takes the highest requirement wherever it stands, so the chests need no order; without chests
  // the result is 0.
  return most;
}

int StaticQuestData::GetRequirePoint(int index) const {
  const RewardQuestData* chest = FindChest(*this, index);
  return chest ? chest->requirePoint : kUnreachablePoints;
}

// An empty result means that no such chest exists, which differs from a chest whose reward is
// empty.
std::optional<RewardData> StaticQuestData::GetRewards(int index) const {
  const RewardQuestData* chest = FindChest(*this, index);
  return chest ? std::optional(chest->rewards) : std::nullopt;
}

REGISTER_TABLE(StaticDailyQuestData, "Scriptable Objects/Quests/DailyQuests")
REGISTER_TABLE(StaticWeeklyQuestData, "Scriptable Objects/Quests/WeeklyQuests")
REGISTER_TABLE(std::vector<QuestDetail>, "Scriptable Objects/Quests/Details")

}  // namespace qm
