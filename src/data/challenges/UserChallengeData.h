/*
 * Gathers the progress records of the challenge modes and their total plays into one saved object.
 * The records are held by value, and a private map of base pointers lets common code treat them
 * alike.
 */
#pragma once

#include <string>
#include <vector>

#include "data/BaseUserData.h"
#include "data/challenges/BaseModeChallengeProgression.h"
#include "data/challenges/faction_boss/ModeFactionBossData.h"
#include "data/challenges/raids/RaidProgressions.h"
#include "data/challenges/world_boss/ModeWorldBossProgression.h"
#include "engine/core/OrderedMap.h"
#include "foundation/enums/GameModeType.h"

namespace qm {

class UserChallengeData final : public BaseUserData {
 public:
  ModeGoldProgression gold;
  ModeGemsProgression gems;
  ModeGearProgression gears;
  ModeHeroExpProgression heroExp;
  ModeWorldBossProgression worldBoss;
  ModeFactionBossProgression factionBoss;
  // Saved with the others but not listed in `Progressions`, so `GetDailyPlayed` gives 0 for it.
  ModeTowerProgression tower;
  // Grows with each call of `Play` and is not touched by the daily or weekly reset.
  OrderedMap<GameMode, int> totalPlayed;
  FIELDS(gold, gems, gears, heroExp, worldBoss, factionBoss, tower, totalPlayed)

  void ValidateData() override;
  void RefreshNewDay() override;
  void RefreshNewWeek() override;

  void Play(GameMode mode);
  /// 0 for a mode without a daily limit here.
  int GetDailyPlayed(GameMode mode);
  int GetTotalPlay(GameMode mode) const { return totalPlayed.GetOr(mode); }
  static std::string GetLeagueString(int leagueIndex);

 private:
  /// The records that count plays and are renewed.
  OrderedMap<GameMode, BaseModeChallengeProgression*> Progressions();
};

}  // namespace qm
