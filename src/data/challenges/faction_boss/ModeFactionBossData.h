#pragma once

#include <string>
#include <vector>

#include "data/challenges/BaseModeChallengeProgression.h"
#include "data/challenges/BaseModeData.h"
#include "data/items/RewardData.h"
#include "data/units/EnemyData.h"
#include "engine/render/Picture.h"

namespace qm {

struct FactionBossData : EnemyData {
  std::string Name;
  Picture cardEnable;
  Picture cardDisable;
  Picture icBoss;
  std::vector<int> openDays;  ///< Sunday is 0.
  FIELDS(Name, cardEnable, cardDisable, icBoss, openDays)

  bool IsOpenToday() const;
};

class ModeFactionBossData final : public BaseModeData {
 public:
  std::vector<FactionBossData> dataBosses;  ///< In the order of the factions.
  // What a win pays, by difficulty.
  std::vector<int> gold;
  std::vector<int> exp;
  std::vector<int> dust;
  std::vector<int> fragments;

  std::vector<FactionType> GetFactionBossToday() const;
  /// The fragments are those of one random SSR hero of the faction; Dark and Light pay half as many.
  std::vector<RewardData> GetRewards(int difficultyIndex, FactionType faction) const;

  FIELDS(dataBosses, gold, exp, dust, fragments)
};

/// Only wins count as plays.
class ModeFactionBossProgression final : public BaseModeChallengeProgression {};

}  // namespace qm
