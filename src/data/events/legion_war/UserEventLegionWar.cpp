/*
 * Keeps the player's side of a run in which two legions are worn down round by round. Each attack
 * is counted by BattleLegionWar, its damage goes through LegionTakeDamage, and SettleFallenLegions
 * then closes the round if either legion is at 0. Picks, health and levels are reached through
 * LegionOf, so one body of code serves both sides.
 */
#include "data/events/legion_war/UserEventLegionWar.h"

#include <algorithm>

#include "data/events/legion_war/EventLegionWarData.h"
#include "engine/core/Lists.h"

namespace qm {

void UserEventLegionWar::Reset() {
  // Assigning a fresh object also resets the base class's fields, so the last played time has to
  // be carried over first. The pass and items follow the assignment, which would otherwise
  // overwrite them.
  UserEventLegionWar fresh;
  fresh.lastPlayedTime = lastPlayedTime;
  *this = fresh;
  ResetPassAndItems(STARTING_ITEMS);
}

void UserEventLegionWar::BattleLegionWar() {
  isBattling = true;
  ++totalAttacks;
  MarkChanged();
}

void UserEventLegionWar::LegionTakeDamage(bool isAngel, int damage) {
  // A block changes nothing, so it does not mark the save as changed.
  if (damage == 0) return;
  const Legion legion = LegionOf(isAngel);
  legion.hp = std::max(0, legion.hp - damage);
  MarkChanged();
}

std::vector<RewardData> UserEventLegionWar::SettleFallenLegions() {
  std::vector<RewardData> rewards;
  if (angelCurHp > 0 && devilCurHp > 0) return rewards;
  // Both legions can fall in one call, which yields up to two rewards but still ends a single
  // round. A survivor keeps its health, level and pick.
  for (bool isAngel : {true, false}) {
    const Legion legion = LegionOf(isAngel);
    if (legion.hp > 0) continue;
    // The reward is read and counted before LevelUpLegion, which clears the pick that both steps
    // need.
    if (const auto reward = EventLegionWarData::Get().GetRewardByIndex(legion.pick)) rewards.push_back(*reward);
    ClaimLegionReward(isAngel);
    LevelUpLegion(isAngel);
  }
  EndRoundLegionWar();
  return rewards;
}

void UserEventLegionWar::EndRoundLegionWar() {
  isBattling = false;
  ++roundIndex;
  MarkChanged();
}

void UserEventLegionWar::LevelUpLegion(bool isAngel) {
  const Legion legion = LegionOf(isAngel);
  // The level is raised before the lookup, so the health is that of the new level: going from 2 to
  // 3 gives 15.
  legion.hp = EventLegionWarData::GetLegionMaxHp(++legion.level);
  SelectLegionReward(isAngel, kNoPick);
}

void UserEventLegionWar::SelectLegionReward(bool isAngel, int rewardIndex) {
  LegionOf(isAngel).pick = rewardIndex;
  MarkChanged();
}

void UserEventLegionWar::ClaimLegionReward(bool isAngel) {
  ++rewardClaimed[LegionOf(isAngel).pick];
  MarkChanged();
}

int UserEventLegionWar::GetLegionRewardRemaining(bool isAngel, int index) const {
  const LegionWarRewardData* reward = ItemAt(EventLegionWarData::Get().poolRewards, index);
  // With a limit of 3, one already won and the other legion's pick on the same reward, 1 remains.
  const int reserved = index == (isAngel ? devilRewardIndex : angelRewardIndex) ? 1 : 0;
  return reward ? std::max(0, reward->limit - rewardClaimed.GetOr(index) - reserved) : 0;
}

// Milestones are claimed in order, since only their number is stored: with 2 claimed, indexes 0
// and 1 are done. An index outside the table throws.
RewardState UserEventLegionWar::GetMilestoneState(int index) const {
  return RewardStateOf(index < milestoneClaimed,
                       totalAttacks >= EventLegionWarData::Get().milestoneRewards.at(index).requirements);
}

void UserEventLegionWar::ClaimLegionMilestoneReward() {
  ++milestoneClaimed;
  MarkChanged();
}

// The members are references, so writing through even a const Legion changes this object's fields.
UserEventLegionWar::Legion UserEventLegionWar::LegionOf(bool isAngel) {
  return isAngel ? Legion{angelLevel, angelCurHp, angelRewardIndex} : Legion{devilLevel, devilCurHp, devilRewardIndex};
}

}  // namespace qm
