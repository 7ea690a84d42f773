/*
 * Keeps the challenge modes' records in one save part and passes plays and the daily and weekly
 * resets on to them. These all reach a record through `Progressions`, while total plays are
 * counted separately by mode.
 */
#include "data/challenges/UserChallengeData.h"

#include "data/GameData.h"
#include "engine/core/Format.h"
#include "foundation/enums/GameMode.h"

namespace qm {

REGISTER_SAVE_PART(UserChallengeData, 120, "challenges", "key_user_challenges", "load_challenges_error",
                   Localizable("Challenge"))

void BaseModeChallengeProgression::MarkChanged() { SavePart<UserChallengeData>().isDataChanged = true; }

// The pointers lead to members of this object, so the map must not outlive it. The tower is
// absent, so its record gets no plays or resets from here.
OrderedMap<GameMode, BaseModeChallengeProgression*> UserChallengeData::Progressions() {
  return {{GameMode::Gold, &gold},       {GameMode::Gems, &gems},           {GameMode::Gears, &gears},
          {GameMode::HeroExp, &heroExp}, {GameMode::WorldBoss, &worldBoss}, {GameMode::FactionBoss, &factionBoss}};
}

void UserChallengeData::ValidateData() {
  // Fills only an empty best score: best 0 and week 500 become 500 and 500.
  if (worldBoss.bestScore != 0 || worldBoss.weekScore == 0) return;
  worldBoss.bestScore = worldBoss.weekScore;
  isDataChanged = true;
}

void UserChallengeData::RefreshNewDay() {
  BaseUserData::RefreshNewDay();
  for (const auto& [mode, progression] : Progressions()) progression->RefreshNewDay();
}

void UserChallengeData::RefreshNewWeek() {
  BaseUserData::RefreshNewWeek();
  for (const auto& [mode, progression] : Progressions()) progression->RefreshNewWeek();
}

void UserChallengeData::Play(GameMode mode) {
  if (BaseModeChallengeProgression* progression = Progressions().GetOr(mode)) progression->Play();
  // Also counts modes that have no record in `Progressions`.
  ++totalPlayed[mode];
  isDataChanged = true;
}

int UserChallengeData::GetDailyPlayed(GameMode mode) {
  const BaseModeChallengeProgression* progression = Progressions().GetOr(mode);
  return progression ? progression->dailyPlayed : 0;
}

std::string UserChallengeData::GetLeagueString(int leagueIndex) { return Format("league-{0}", leagueIndex); }

}  // namespace qm
