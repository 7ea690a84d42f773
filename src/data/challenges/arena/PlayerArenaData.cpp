/*
 * Works out an arena entry's day key, power and rank tier from its stored fields and shared game
 * data.
 */
#include "data/challenges/arena/PlayerArenaData.h"

#include "data/challenges/arena/ModeArenaData.h"
#include "data/stats/TeamData.h"
#include "engine/core/Random.h"
#include "foundation/DynamicValue.h"
#include "foundation/Extensions.h"
#include "foundation/time/TimeManager.h"

namespace qm {

std::string PlayerArenaData::GetTodayKey() {
  return std::to_string(RoundToLong(Extensions::ToMiliseconds(TimeManager::GetTimeNow().Date())));
}

bool PlayerArenaData::IsBot() const { return userId.starts_with(ModeArenaData::BOT_ID); }

int PlayerArenaData::GetPower() const {
  // The stored power serves only until the bot has heroes; after that it is computed from the
  // team, as for players.
  if (IsBot() && heroes.empty()) return power;
  const auto& local = DynamicValue::localPlayerArenaData;
  return RoundToInt(TeamData(local && local->userId == userId, heroes).GetBattlePower());
}

int PlayerArenaData::GetRankTier() const { return ModeArenaData::Get().GetTier(elo); }

// The upper bound is exclusive.
void PlayerArenaData::RandomSeed() { random = Random::Range(1, 101); }

}  // namespace qm
