/*
 * Keeps the player's quest records and pays out what they earn. A record holds only its id,
 * progress and claim; target, points and rewards are looked up in the static table at each call.
 * Points are not stored either: they are summed from the claimed quests, and they in turn open the
 * chests. Changes made here flag the one save part.
 */
#include "data/quests/UserQuestData.h"

#include <algorithm>
#include <utility>

#include "data/GameData.h"
#include "data/Tables.h"
#include "data/items/ItemUtils.h"
#include "engine/core/Lists.h"
#include "foundation/DebugCustom.h"
#include "foundation/EventDispatcher.h"

namespace qm {
namespace {

/// The notify mark assumes this spacing of the chests, whatever the table says.
constexpr int kPointsPerChest = 20;

void MarkChanged() { SavePart<UserQuestData>().isDataChanged = true; }

}  // namespace

const QuestData* UserQuest::data() const { return StaticQuestData::OfPeriod(isDaily).GetData(id); }

int UserQuest::target() const { return data() ? data()->target : 0; }

int UserQuest::point() const { return data() ? data()->point : 0; }

std::string UserQuest::GetDescription() const { return data() ? data()->GetDescription() : std::string(); }

// The table row is tested before the target, because a quest without a row has target 0 and would
// otherwise count as ready.
bool UserQuest::IsReady() const { return !isClaimed && data() && progress >= target(); }

void UserQuest::Complete() {
  if (!IsReady()) return;
  isClaimed = true;
  MarkChanged();
}

std::shared_ptr<UserQuest> QuestProgression::GetData(QuestID id) const {
  const auto* quest = FindRow(quests, &UserQuest::id, id, "Not found type=");
  return quest ? *quest : nullptr;
}

void QuestProgression::ValidateData() {
  // Null records go first, since the next step reads the id of each one that is left.
  std::erase(quests, nullptr);
  std::erase_if(quests, [this](const auto& quest) {
    if (StaticQuestData::OfPeriod(isDaily).GetData(quest->id)) return false;
    DebugCustom::LogError("Mission Invalid={0}", ToInt(quest->id));
    return true;
  });
}

void QuestProgression::SortByCompleted() {
  // Pairs compare by claim first, then by readiness: ready is (false, false), unfinished (false,
  // true), claimed (true, true).
  SortBy(quests, [](const auto& quest) { return std::pair(quest->isClaimed, !quest->IsReady()); });
}

int QuestProgression::GetNumberReadyMission() const { return CountIf(quests, &UserQuest::IsReady); }

int QuestProgression::GetCompletedPoints() const {
  return SumOf(Filtered(quests, &UserQuest::isClaimed), &UserQuest::point);
}

RewardState QuestProgression::GetChestState(int index) const {
  // For an index without a chest the requirement is the unreachable 1000 points.
  return RewardStateOf(Contains(claimedChests, index),
                       GetCompletedPoints() >= StaticQuestData::OfPeriod(isDaily).GetRequirePoint(index));
}

void QuestProgression::ClaimReward(int index) {
  if (AddUnique(claimedChests, index)) MarkChanged();
}

bool QuestProgression::CollectQuest(QuestID id) {
  const std::shared_ptr<UserQuest> quest = GetData(id);
  // IsReady also proves that the table row exists, which the payment below relies on.
  if (!quest || !quest->IsReady()) return false;
  ItemUtils::Receive(quest->data()->GetCompletedRewards(), true, true, "quest", std::to_string(ToInt(id)));
  quest->Complete();
  PostEvent(EventID::CompleteQuest, quest);
  return true;
}

bool QuestProgression::CollectChest(int index) {
  const std::optional<RewardData> reward = StaticQuestData::OfPeriod(isDaily).GetRewards(index);
  if (!reward || GetChestState(index) != RewardState::READY) return false;
  // The payment's label counts chests from 1, so index 0 is reported as 1.
  ItemUtils::Receive(*reward, true, true, "chest_quest", std::to_string(index + 1));
  ClaimReward(index);
  PostEvent(EventID::ClaimQuestReward, index);
  return true;
}

void GuideQuestProgression::ClaimIndex(int claimedIndex) {
  index = claimedIndex;
  MarkChanged();
}

REGISTER_SAVE_PART(UserQuestData, 50, "quests", "key_user_quests", "load_quest_error", Localizable("Quests"))

void UserQuestData::ValidateData() {
  if (daily.quests.empty()) GenerateNewMissions();
  // Runs after a possible refill, so it also covers records loaded from a save.
  daily.ValidateData();
}

void UserQuestData::GenerateNewMissions() {
  // Claims must go together with the quests, as the points behind them start again from 0.
  daily.claimedChests.clear();
  daily.quests = Mapped(StaticTable<StaticDailyQuestData>().quests, [](const QuestData& quest) {
    return std::make_shared<UserQuest>(UserQuest{.id = quest.detail});
  });
  isDataChanged = true;
}

bool UserQuestData::IsNotifyDailyQuest() const {
  const int chestsEarned =
      std::min(Count(StaticTable<StaticDailyQuestData>().chestRewards), daily.GetCompletedPoints() / kPointsPerChest);
  // With 45 points, 45 / 20 gives 2 earned chests, so one claimed chest still leaves a mark. The
  // minimum above keeps surplus points from counting chests that the table lacks.
  return daily.GetNumberReadyMission() > 0 || Count(daily.claimedChests) < chestsEarned;
}

}  // namespace qm
