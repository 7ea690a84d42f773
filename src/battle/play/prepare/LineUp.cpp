/*
 * Ranks the heroes that may fight in a mode, edits a team as a map from slot to hero id, and
 * enters an arena battle online. The constructor copies the stored team, and edits work on that
 * copy. Each edit ends in `ShowInStoredTeam`, which copies the result back in memory, while `Save`
 * hands it to `SaveTeam`. `PlayArena` is a chain of callbacks: it prepares an entry, reads the
 * stored one, uploads, and counts the battle only on success.
 */
#include "battle/play/prepare/LineUp.h"

#include "data/GameData.h"
#include "data/UserData.h"
#include "data/campaign/CampaignUtils.h"
#include "data/challenges/UserChallengeData.h"
#include "data/challenges/arena/ModeArenaData.h"
#include "data/challenges/arena/PlayerArenaData.h"
#include "data/challenges/arena/UserModeArenaData.h"
#include "data/heroes/UserHeroData.h"
#include "data/items/ItemUtils.h"
#include "data/maze_conquest/maze/ModeMazeData.h"
#include "data/online/DBService.h"
#include "data/stats/TeamData.h"
#include "data/vip/VipUtils.h"
#include "foundation/DynamicValue.h"
#include "foundation/StaticValue.h"
#include "foundation/enums/GameMode.h"

namespace qm {
namespace {

constexpr int kFrontSlots = StaticValue::HERO_BATTLE_ADVENTURE_MODES;

UserHeroData& Roster() { return SavePart<UserHeroData>(); }

void CountArenaBattle(const PlayerArenaData& uploaded) {
  *DynamicValue::localPlayerArenaData = uploaded;
  // The uploaded count already includes this battle. With 3 free battles the third gives 3 > 3 and
  // costs nothing, and the fourth gives 4 > 3 and costs a ticket.
  if (uploaded.GetDailyPlayed() > VipUtils::GetDailyArenaFreeBattles())
    ItemUtils::Consume(ItemType::ARENA_TICKET, 1, "play_arena");
  SavePart<UserModeArenaData>().Play();
  // The entry just stored is the freshest word on today's battles, which the challenge tab counts.
  SavePart<UserModeArenaData>().SetDailyPlayed(uploaded.GetDailyPlayed());
  SavePart<UserChallengeData>().Play(GameMode::Arena);
}

}  // namespace

int LineUp::AdventureSlotCount(GameMode mode, int stageId) {
  const bool hasBackRow = (mode == GameMode::Campaign || mode == GameMode::WorldBoss) &&
                          stageId >= CampaignUtils::STAGE_UNLOCK_SUB_TEAM_CAMPAIGN;
  return hasBackRow ? TeamData::kSlotCount : kFrontSlots;
}

UserHeroList LineUp::Candidates(GameMode mode, FactionType faction) {
  // A recruit fights only in the mode it belongs to, other heroes in any. The minimum level
  // applies to the maze alone.
  const auto mayFight = [mode](const auto& hero) {
    const bool isLevelled = mode != GameMode::Maze || hero->GetLevel() >= ModeMazeData::LEVEL_HERO_REQUIRE;
    return (!hero->isRecruit() || hero->mode == mode) && isLevelled;
  };
  // Tuples compare from left to right, so a later value counts only when all before it are equal.
  // At the same mode and level, a hero with a level of its own precedes one with a shared level,
  // even if the latter has more power. Each key is worked out once, before the sort.
  auto ranked = Mapped(Filtered(Roster().GetHeroByFaction(faction), mayFight), [](const auto& hero) {
    return std::pair(
        std::tuple(hero->mode, hero->GetLevel(), !hero->isSharedLevel, hero->GetCombatPower(), hero->rarity), hero);
  });
  SortByDescending(ranked, [](const auto& entry) { return entry.first; });
  return Mapped(ranked, [](const auto& entry) { return entry.second; });
}

LineUp::LineUp(GameMode mode, int slotCount, bool mayBorrow)
    : mode(mode), slotCount(slotCount), curSaveTeam(Roster().GetSavedTeam(mode)) {
  // Only an empty team borrows. The flag then keeps edits out of the stored teams, and `Save`
  // still writes to this mode and not to the campaign.
  isBorrowed = mayBorrow && curSaveTeam.heroes.empty();
  if (isBorrowed) curSaveTeam = Roster().GetSavedTeam(GameMode::Campaign);
  // A hero in a slot that this screen lacks could be neither seen nor taken out.
  curSaveTeam.heroes.EraseIf([slotCount](const auto& entry) { return entry.first >= slotCount; });
}

TeamData LineUp::GetTeamData() const {
  TeamData team(curSaveTeam, mode);
  team.teamModifiers = GameData::userData->GetTeamModifiers();
  return team;
}

std::optional<int64_t> LineUp::HeroAt(int slot) const {
  const int64_t* heroId = curSaveTeam.heroes.Find(slot);
  return heroId ? std::optional(*heroId) : std::nullopt;
}

std::optional<int> LineUp::SlotOf(int64_t heroId) const {
  const auto* found = FindIf(curSaveTeam.heroes, [heroId](const auto& entry) { return entry.second == heroId; });
  return found ? std::optional(found->first) : std::nullopt;
}

bool LineUp::HoldsKind(HeroID kind) const {
  // Each id in the team must belong to a hero of the roster, whose kind is read here.
  return AnyOf(curSaveTeam.heroes,
               [kind](const auto& entry) { return Roster().GetData(entry.second)->sourceId == kind; });
}

// Returns nothing when the team is full. It does not look for the same hero or kind, so callers
// must rule these out first, as the screen does with chosen and locked cells.
std::optional<int> LineUp::Add(int64_t heroId) {
  for (int slot = 0; slot < slotCount; ++slot) {
    if (HeroAt(slot)) continue;
    curSaveTeam.heroes[slot] = heroId;
    ShowInStoredTeam();
    return slot;
  }
  return std::nullopt;
}

void LineUp::Remove(int slot) {
  curSaveTeam.heroes.erase(slot);
  ShowInStoredTeam();
}

// With A in slot 0 and B in slot 2, moving A to 2 puts B in 0. If slot 2 is empty, slot 0 ends up
// free. The hero must be in the team, or `value` throws.
void LineUp::Move(int64_t heroId, int slot) {
  const int from = SlotOf(heroId).value();
  const std::optional<int64_t> displaced = HeroAt(slot);
  curSaveTeam.heroes.erase(from);
  if (displaced) curSaveTeam.heroes[from] = *displaced;
  curSaveTeam.heroes[slot] = heroId;
  ShowInStoredTeam();
}

void LineUp::Save() {
  if (mode == GameMode::Campaign) ValidateCampaignSlots();
  Roster().SaveTeam(mode, curSaveTeam);
}

void LineUp::ValidateCampaignSlots() {
  // Fills gaps in front from the back row. Heroes in slots 1 and 4 end up in 1 and 0. The search
  // is repeated for each slot because `Move` changes the map, and a gap stays once the back row is
  // empty.
  for (int slot = 0; slot < kFrontSlots; ++slot) {
    const auto* behind = FindIf(curSaveTeam.heroes, [](const auto& entry) { return entry.first >= kFrontSlots; });
    if (behind && !HeroAt(slot)) Move(behind->second, slot);
  }
}

void LineUp::ShowInStoredTeam() {
  if (SaveTeamData* stored = Roster().savedTeams.Find(mode); stored && !isBorrowed) *stored = curSaveTeam;
}

void PlayArena(Callback<bool> callback) {
  if (!DynamicValue::localPlayerArenaData) return callback(false);
  // Works on a copy, so a failed read or upload leaves the local entry untouched.
  const auto entry = std::make_shared<PlayerArenaData>(*DynamicValue::localPlayerArenaData);
  // Replaces the whole record with today's count: after 2 battles today it holds a single entry of
  // 3.
  entry->dailyBattles = {{PlayerArenaData::GetTodayKey(), entry->GetDailyPlayed() + 1}};
  entry->heroes = LineUpOf(*DynamicValue::teamA);

  const auto onUploaded = [entry, callback](bool success) {
    if (success) CountArenaBattle(*entry);
    callback(success);
  };
  // Defences may have changed the stored Elo since the arena's screen read it.
  const auto onRead = [entry, callback, onUploaded](bool success, const std::string& storedText) {
    if (!success) return callback(false);
    // Text that cannot be parsed leaves the local Elo in place, and the upload goes ahead.
    if (const auto stored = TryFromJsonText<PlayerArenaData>(storedText)) entry->elo = stored->elo;
    DBService::Instance().SavePlayerArenaData(*entry, ModeArenaData::GetCurrentSeason(),
                                              {callback.GetOwner(), onUploaded});
  };
  DBService::Instance().GetPlayerArenaData(entry->userId, ModeArenaData::GetCurrentSeason(),
                                           {callback.GetOwner(), onRead});
}

}  // namespace qm
