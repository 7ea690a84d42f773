/*
 * Settles a finished arena battle. CalculateResult fetches the player's current Elo and
 * ScoreAgainstOpponent the opponent's; CalculateElo then grants the rewards, works out both new
 * Elos, saves them and opens the result after the delay. The entries in DynamicValue name the two
 * sides and supply the Elos when a request fails, while endGameRewards collects what a win pays
 * along the way. All online writes go to the season stored with the match, not to the current one.
 */
#include "features/arena/ModeArena.h"

#include <cmath>
#include <utility>

#include "data/GameData.h"
#include "data/challenges/arena/ModeArenaData.h"
#include "data/challenges/arena/PlayerArenaData.h"
#include "data/challenges/arena/UserModeArenaData.h"
#include "data/items/ItemUtils.h"
#include "data/online/DBService.h"
#include "engine/scene/Prefab.h"
#include "features/arena/LArenaResult.h"
#include "foundation/DebugCustom.h"
#include "foundation/DynamicValue.h"
#include "foundation/Extensions.h"
#include "foundation/time/TimeManager.h"
#include "foundation/ui/UIManager.h"

namespace qm {
namespace {

UserModeArenaData& Arena() { return SavePart<UserModeArenaData>(); }
// Me and Opponent dereference without a check, so they may be called only where both entries are
// known to exist.
const PlayerArenaData& Me() { return *DynamicValue::localPlayerArenaData; }
const PlayerArenaData& Opponent() { return *DynamicValue::opponentArenaData; }

/// An exceptional attacker moves only the Elo of exceptional defenders.
bool MayChangeOpponent() {
  const DBService& online = DBService::Instance();
  return !Opponent().IsBot() &&
         (!online.IsExceptionalUser(online.GetUserId()) || online.IsExceptionalUser(Opponent().userId));
}

// Written from the view of the record's owner: other is the player faced, while isWin and
// eloChange are the owner's own.
ArenaRecordData RecordAgainst(const PlayerArenaData& other, int type, int otherElo, double time, bool isWin,
                              int eloChange) {
  return {.type = type,
          .oppId = other.userId,
          .oppProfile = other.profile,
          .oppName = other.profile.userName,
          .oppLevel = other.profile.level,
          .oppAvatarId = other.profile.avatarId,
          .oppElo = otherElo,
          .time = time,
          .isWin = isWin,
          .eloChange = eloChange};
}

}  // namespace

REGISTER(ModeArena)

Prefab ModeArena::GetMapPrefab() { return Prefab(PATH_MAP_ARENA); }

void ModeArena::CalculateResult(bool isWin, float delay) {
  const int myElo = DynamicValue::localPlayerArenaData ? Me().elo : 0;
  const int oppElo = DynamicValue::opponentArenaData ? Opponent().elo : 0;
  // Without both entries nothing can be saved online, but the result is still worked out and
  // shown, with 0 for the missing Elo.
  if (!DynamicValue::localPlayerArenaData || !DynamicValue::opponentArenaData) {
    DebugCustom::LogError("[CalculateResult] The match has no entry of one side.");
    return CalculateElo(myElo, oppElo, delay);
  }
  // The entry's Elo dates from when it was loaded, so the current one is requested and the older
  // one serves as the fallback.
  DBService::Instance().GetArenaElo(Me().userId, Arena().lastMatchWeekRange,
                                    {this, [this, isWin, myElo, oppElo, delay](bool success, int elo) {
                                       // A match whose own Elo is unknown is still completed here, so that the arena
                                       // does not score it again.
                                       if (isWin) {
                                         // Comes before CompleteMatch, because it depends on
                                         // dailyWins still being 0 ahead of this win.
                                         AddFirstWinRewards();
                                         Arena().CompleteMatch(true);
                                       }
                                       // A lost match is still open on this path; CalculateElo
                                       // closes it after its cost has been saved.
                                       if (!success) return CalculateElo(myElo, oppElo, delay);
                                       if (!isWin) Arena().CompleteMatch(false);
                                       ScoreAgainstOpponent(elo, oppElo, delay);
                                     }});
}

void ModeArena::AddFirstWinRewards() {
  if (Arena().dailyWins == 0) Append(endGameRewards, ModeArenaData::Get().dailyFirstWinRewards);
}

void ModeArena::ScoreAgainstOpponent(int myElo, int oppElo, float delayPopup) {
  // A bot is scored with the Elo of its entry, without a request.
  if (Opponent().IsBot()) return CalculateElo(myElo, oppElo, delayPopup);
  DBService::Instance().GetArenaElo(Opponent().userId, Arena().lastMatchWeekRange,
                                    {this, [this, myElo, oppElo, delayPopup](bool success, int elo) {
                                       CalculateElo(myElo, success ? elo : oppElo, delayPopup);
                                     }});
}

void ModeArena::CalculateElo(int myElo, int oppElo, float delayPopup) {
  const ModeArenaData& data = ModeArenaData::Get();
  const bool isWin = isTeamAWin;
  std::vector<RewardData> rewards;
  if (isWin) {
    // The tokens follow the Elo held before this win. They join any first-win rewards already in
    // the list, and everything is received in one go.
    endGameRewards.emplace_back(ItemType::TOKEN_ARENA, data.GetWinTokens(myElo));
    rewards = ItemUtils::Receive(endGameRewards, false, false, "mode_arena");
  }
  // A win gains an amount that depends on both Elos, and a loss costs the fixed eloLose. The
  // opponent's side mirrors it: eloLose off when beaten, eloDefenceWin on for a successful
  // defence.
  const int myNewElo = data.ApplyEloChange(myElo, isWin ? data.GetWinElo(myElo, oppElo) : -data.eloLose);
  const int oppNewElo = data.ApplyEloChange(oppElo, isWin ? -data.eloLose : data.eloDefenceWin);
  if (DynamicValue::localPlayerArenaData && DynamicValue::opponentArenaData) {
    DBService& online = DBService::Instance();
    // Read before the request and checked again in its answer, so a match already completed
    // elsewhere is not completed twice.
    const bool isMatchOpen = Arena().isPlayingArena;
    // Sends the difference after ApplyEloChange rather than the nominal gain or loss, so the saved
    // change agrees with the Elo shown.
    online.SaveArenaElo(Me().userId, Arena().lastMatchWeekRange, myNewElo - myElo,
                        {this, [isMatchOpen](bool success) {
                           // A loss whose Elo could not be read is completed once its cost is paid.
                           if (success && isMatchOpen && Arena().isPlayingArena) Arena().CompleteMatch(false);
                         }});
    SaveRecords(myElo, myNewElo - myElo, oppElo, oppNewElo - oppElo);
  }
  DebugCustom::Log("[MyElo] Before={0}, After={1}", myElo, myNewElo);
  DebugCustom::Log("[OppElo] Before={0}, After={1}", oppElo, oppNewElo);
  // Everything is captured by value, as the popup opens after this call has returned.
  Delay(delayPopup, [this, myElo, myNewElo, oppElo, oppNewElo, rewards = std::move(rewards)] {
    OpenResult(myElo, myNewElo, oppElo, oppNewElo, rewards);
  });
}

void ModeArena::SaveRecords(int myElo, int myChange, int oppElo, int oppEloChange) const {
  DBService& online = DBService::Instance();
  const std::string season = Arena().lastMatchWeekRange;
  // One time for both records, so attack and defence carry the same moment.
  const double now = Extensions::ToMiliseconds(TimeManager::GetTimeNow());
  const bool isWin = isTeamAWin;
  const ArenaRecordData attack = RecordAgainst(Opponent(), ArenaRecordData::kAttack, oppElo, now, isWin, myChange);
  // Decided now rather than in the answer, since the opponent's entry may have been replaced by
  // then; the defender's id is copied for the same reason.
  const bool isDefenderChanged = MayChangeOpponent();
  // The same match seen from the other side: it names the attacker, turns the outcome round and
  // carries the defender's change.
  ArenaRecordData defence = RecordAgainst(Me(), ArenaRecordData::kDefence, myElo, now, !isWin, oppEloChange);
  // The server moves the defender's Elo, and takes the defence's record, only for a match whose attack it holds.
  online.SaveArenaRecord(Me().userId, season, attack,
                         {&online, [&online, isDefenderChanged, defenderId = Opponent().userId, season, oppEloChange,
                                    defence = std::move(defence)](bool success) {
                            if (!success || !isDefenderChanged) return;
                            online.SaveArenaElo(defenderId, season, oppEloChange);
                            online.SaveArenaRecord(defenderId, season, defence);
                          }});
}

void ModeArena::OpenResult(int myElo, int myNewElo, int oppElo, int oppNewElo, std::vector<RewardData> rewards) {
  // A defeat opens its screen directly, while a win plays the victory first and opens its screen
  // from the callback.
  if (!isTeamAWin) {
    if (const Ref<LLoseArena> lose = UIManager::LoadUI<LLoseArena>(UIKey::ARENA_LOSE))
      lose->Open(myElo, myNewElo, oppElo, oppNewElo);
    return;
  }
  ShowVictory(true, {this, [=] {
                       if (const Ref<LWinArena> win = UIManager::LoadUI<LWinArena>(UIKey::ARENA_WIN))
                         win->Open(myElo, myNewElo, oppElo, oppNewElo, rewards);
                     }});
}

}  // namespace qm
