#pragma once

#include <vector>

#include "data/events/UserEventBase.h"
#include "data/items/RewardData.h"
#include "data/items/RewardState.h"
#include "engine/core/OrderedMap.h"

namespace qm {

class UserEventLegionWar final : public UserEventBase {
 public:
  static constexpr int STARTING_ITEMS = 2;
  static constexpr int kNoPick = -1;

  bool isBattling = false;  ///< The round's first attack has been made, which freezes the picks.
  int roundIndex = 0;
  int totalAttacks = 0;
  int milestoneClaimed = 0;
  int angelLevel = 1;
  int angelCurHp = 10;
  int angelRewardIndex = kNoPick;
  int devilLevel = 1;
  int devilCurHp = 10;
  int devilRewardIndex = kNoPick;
  OrderedMap<int, int> rewardClaimed;  ///< How often each pool reward was won in this run.

  GameEvent GetEventID() const override { return GameEvent::LEGION_WAR; }
  void Reset() override;

  /// Counts an attack.
  void BattleLegionWar();
  void LegionTakeDamage(bool isAngel, int damage);
  /// Ends the round if a legion has fallen, raises the fallen anew, and answers with their rewards for the caller to
  /// grant.
  std::vector<RewardData> SettleFallenLegions();
  void EndRoundLegionWar();
  void LevelUpLegion(bool isAngel);

  void SelectLegionReward(bool isAngel, int rewardIndex);
  void ClaimLegionReward(bool isAngel);
  /// The other legion's pick reserves one.
  int GetLegionRewardRemaining(bool isAngel, int index) const;
  RewardState GetMilestoneState(int index) const;
  void ClaimLegionMilestoneReward();

 private:
  struct Legion {
    int& level;
    int& hp;
    int& pick;
  };
  Legion LegionOf(bool isAngel);

  FIELDS(isBattling, roundIndex, totalAttacks, milestoneClaimed, angelLevel, angelCurHp, angelRewardIndex, devilLevel,
         devilCurHp, devilRewardIndex, rewardClaimed)
};

}  // namespace qm
