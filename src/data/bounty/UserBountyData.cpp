/*
 * Runs the player's bounty board, from drawing quests through dispatching heroes to claiming. A
 * quest's state is not stored as such but follows from its heroes, its start time and its claimed
 * flag. Dispatching and claiming a quest also update the board in the save, which counts them and
 * gains experience. That experience sets the board level, which in turn sets the size of the board
 * and the odds of the quests drawn at the next refresh.
 */
#include "data/bounty/UserBountyData.h"

#include <tuple>
#include <utility>

#include "data/GameData.h"
#include "data/campaign/CampaignUtils.h"
#include "data/vip/VipUtils.h"
#include "engine/core/Lists.h"
#include "foundation/DebugCustom.h"
#include "foundation/Extensions.h"
#include "foundation/StaticValue.h"
#include "foundation/time/TimeManager.h"

namespace qm {
namespace {

const StaticBountyData& Tables() { return StaticTable<StaticBountyData>(); }

std::shared_ptr<UserBounty> DrawQuest(const BountyLevelData& level) {
  auto quest = std::make_shared<UserBounty>();
  quest->rarity = level.GetRandomRarity();
  quest->rewardType = Tables().GetRandomRewardType();
  // The rarity has to be drawn first, since its row says how many faction slots the quest gets.
  quest->requiredFactions = quest->rarityData()->GetRandomRequiredFactions();
  return quest;
}

/// The log line of what makes a quest unusable; empty for a sound quest.
std::string DescribeFault(const UserBounty& quest) {
  // Tests run in order and only the first fault is reported.
  if (!quest.rarityData()) return Format("[InvalidBounty] Rarity={0}", ToInt(quest.rarity));
  if (!quest.rewardData()) return Format("[InvalidBounty] RewardType={0}", ToInt(quest.rewardType));
  if (quest.requiredFactions.empty())
    return Format("[InvalidBounty] RequiredFactions={0}", ToJson(quest.requiredFactions).Dump());
  // Heroes without a start time would have the quest counted from 1970, and so ready at once.
  if (quest.isDispatching() && quest.timeBegin <= 0)
    return Format("[InvalidBounty] isDispatching={0} | timeBegin={1} | date={2}", "True", quest.timeBegin,
                  Extensions::ToDateTime(quest.timeBegin).ToString());
  return {};
}

}  // namespace

const BountyRarityData* UserBounty::rarityData() const { return Tables().GetRarityData(rarity); }

const BountyRewardData* UserBounty::rewardData() const { return Tables().GetRewardData(rewardType); }

// Call this only on a quest that passed `IsInvalid`, as the reward row is dereferenced unchecked.
// `at` throws if the row has no quantity for the rarity.
RewardData UserBounty::GetReward() const { return {rewardType, rewardData()->quantityByRarity.at(ToInt(rarity))}; }

DateTime UserBounty::GetTimeEnd() const { return Extensions::ToDateTime(timeBegin).AddHours(rarityData()->duration); }

// A quest of 4 hours started at 10:00 is ready from 14:00 on, that moment included.
bool UserBounty::IsReady() const { return isDispatching() && !claimed && TimeManager::GetTimeNow() >= GetTimeEnd(); }

bool UserBounty::IsInvalid() const {
  const std::string fault = DescribeFault(*this);
  if (!fault.empty()) DebugCustom::Log("{0}", fault);
  return !fault.empty();
}

void UserBounty::Dispatch(std::vector<std::int64_t> heroIDs) {
  // Setting the heroes is what makes the quest count as dispatched, so an empty list would leave
  // it open although the board counts a dispatch.
  usedHeroes = std::move(heroIDs);
  timeBegin = TimeManager::GetMilisecondsNow();
  SavePart<UserBountyData>().Dispatch();
}

void UserBounty::Claim() {
  // Without heroes the quest no longer counts as dispatched, so the next refresh drops it.
  usedHeroes.clear();
  claimed = true;
  UserBountyData& board = SavePart<UserBountyData>();
  ++board.completedByRarity[rarity];
  // `AddExp` also marks the save part as changed, which covers the claim and the counter above.
  board.AddExp(rarityData()->exp);
}

REGISTER_SAVE_PART(UserBountyData, 160, "bounty", "key_user_bounty", "load_bounty_error", Localizable("Bounty Board"))

// A damaged quest must not wait for the next refresh: the lobby reads the board every second.
void UserBountyData::ValidateData() { ValidateQuest(); }

void UserBountyData::RefreshNewDay() {
  BaseUserData::RefreshNewDay();
  Refresh();
  // Reset even while the board is locked, when `Refresh` returns early.
  todayDispatched = 0;
}

void UserBountyData::Refresh() {
  if (CampaignUtils::GetCurrentStageId() < CampaignUtils::STAGE_UNLOCK_BOUNTY_QUEST) return;
  // Must come first, as the filter below dereferences each quest and this removes the null ones.
  ValidateQuest();
  // Keeps quests that still have heroes, including finished ones not yet claimed, so no reward is
  // lost overnight. With a capacity of 6 and two such quests, four new ones are drawn.
  quests = Filtered(quests, &UserBounty::isDispatching);
  const int capacity = GetDailyLimit();
  DebugCustom::Log("[Bounty] Refresh: Dispatching={0} | Capacity={1} | New={2}", Count(quests), capacity,
                   capacity - Count(quests));
  if (const BountyLevelData* level = Tables().GetLevelData(GetBoardLevel())) {
    if (Count(quests) < capacity) {
      while (Count(quests) < capacity) quests.push_back(DrawQuest(*level));
      DebugCustom::Log("[Bounty] NewData={0}", ToJson(quests).Dump());
    }
  }
  isDataChanged = true;
}

void UserBountyData::ValidateQuest() {
  std::erase_if(quests, [](const auto& quest) { return !quest || quest->IsInvalid(); });
}

std::vector<std::shared_ptr<UserBounty>> UserBountyData::GetSorted() const {
  auto sorted = quests;
  // Open quests all have a start time of 0, so rarity decides among them, negated to put the
  // highest first. Claimed ones keep their start time and are ordered by it at the end.
  SortBy(sorted, [](const auto& quest) {
    return std::tuple(quest->claimed, quest->timeBegin <= 0, quest->timeBegin, -ToInt(quest->rarity),
                      quest->rewardType);
  });
  return sorted;
}

int UserBountyData::GetDailyLimit() const {
  const BountyLevelData* level = Tables().GetLevelData(GetBoardLevel());
  return (level ? level->dailyLimit : StaticValue::BOUNTY_DEFAULT_DAILY_QUESTS) + VipUtils::GetDailyBountyBonus();
}

int UserBountyData::GetBoardLevel() const {
  // Experience is a running total that levelling does not use up. If levels 1 to 3 need 0, 100 and
  // 300, a total of 150 gives level 2. The last match is the right one only because the table is
  // sorted by level.
  const BountyLevelData* reached = FindLastIf(Tables().levels, [this](const auto& level) { return level.exp <= exp; });
  return reached ? reached->level : 1;
}

void UserBountyData::Dispatch() {
  ++todayDispatched;
  isCompletedGuide = true;
  isDataChanged = true;
}

void UserBountyData::AddExp(int value) {
  exp += value;
  isDataChanged = true;
}

bool UserBountyData::IsNotify() const {
  // Counts open quests as well as finished ones; running and claimed quests do not raise the
  // notice.
  return AnyOf(quests,
               [](const auto& quest) { return !quest->claimed && (!quest->isDispatching() || quest->IsReady()); });
}

}  // namespace qm
