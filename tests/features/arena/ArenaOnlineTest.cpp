/*
 * Plays the arena from its screen against a server that the test can stop, and checks what ends up
 * in the save, on the server and on screen. The tests create a player, open the arena, and mostly
 * drive it by script; several then start a battle and wait for its result screen. Server values
 * are read back through the fixture's helpers, while the player's own entry is read from
 * DynamicValue, which is shared and changes with the account. The failure cases stop the server or
 * swap the Cloud service after the battle has begun, so that the earlier requests are still
 * answered.
 */
#include <gmock/gmock.h>

#include "battle/core/unit/BaseHero.h"
#include "battle/play/BaseMode.h"
#include "battle/play/GameController.h"
#include "battle/play/results/LWin.h"
#include "data/GameData.h"
#include "data/UserData.h"
#include "data/challenges/BaseModeData.h"
#include "data/challenges/arena/ModeArenaData.h"
#include "data/challenges/arena/PlayerArenaData.h"
#include "data/challenges/arena/UserModeArenaData.h"
#include "data/items/ItemUtils.h"
#include "data/online/DBService.h"
#include "data/profile/PlayerProfile.h"
#include "driver/Driver.h"
#include "engine/scene/World.h"
#include "engine/text/RichText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Text.h"
#include "features/arena/LArena.h"
#include "foundation/DynamicValue.h"
#include "foundation/enums/GameMode.h"
#include "foundation/ui/UIManager.h"
#include "platform/Cloud.h"
#include "support/OnlinePlayersTest.h"

namespace qm {
namespace {

using testing::ElementsAre;

DBService& Online() { return DBService::Instance(); }
// Fetched on each call instead of being kept, because the tests switch players and the current
// save changes with them.
UserModeArenaData& Arena() { return SavePart<UserModeArenaData>(); }
std::string Season() { return ModeArenaData::GetCurrentSeason(); }

/// The real server, but the player's own entry of the arena cannot be read once, from when it is told to.
class OwnEntryUnreadableOnce final : public Cloud {
 public:
  // The same folder and address go to the base and to the inner cloud, which does the real
  // sending.
  OwnEntryUnreadableOnce(const std::filesystem::path& dataFolder, const std::string& url)
      : Cloud(dataFolder, url), server(dataFolder, url) {}

  std::string unreadableUserId;

 private:
  // Requests arrive here as JSON text and are parsed back to see what they ask for. Anything but
  // the chosen read goes on to the real server, writes of the same entry included, so a score can
  // still be stored after its read has failed.
  void Transmit(std::string requestText, Callback<BackendReply> onReply) override {
    const BackendRequest request = TryFromJsonText<BackendRequest>(requestText).value();
    // The size is tested before back(), so an empty path is never looked into.
    const bool isOwnEntry =
        request.operation == Operation::Get && request.path.size() == 4 && request.path.back() == unreadableUserId;
    if (!isOwnEntry) return server.Send(request, onReply);
    // Cleared before the answer goes out, so a repeated read of the same entry reaches the server.
    unreadableUserId.clear();
    // The empty reply is posted rather than handed over inside this call, so the caller gets it
    // later, as it would an answer from the network.
    World::Post({this, [onReply] { onReply(BackendReply{}); }});
  }

  RemoteCloud server;
};

/// Players who meet in the arena.
class ArenaOnlineTest : public OnlinePlayersTest {
 protected:
  /// Opens the arena and waits until the player's entry of the season is in place.
  void OpenArena() {
    // Needs a player with an account: without one the screen offers btLinkAccount, and btBattle is
    // not there to wait for.
    Driver().Run("open ui_arena\nuntil btBattle");
    RunFor(1);
  }
  static std::string RowName(int row) { return ShownText(Format("scroller/cell{0}/txUserName", row)); }
  // Returns the number alone. The success flag is dropped, so a failed read is not reported as
  // such.
  int StoredElo(const std::string& userId) {
    return Await<bool, int>([&](auto done) { Online().GetArenaElo(userId, Season(), done); });
  }
  std::vector<ArenaRecordData> Records(const std::string& userId) {
    return Await<const std::vector<ArenaRecordData>&>(
        [&](auto done) { Online().GetArenaRecords(userId, Season(), done); });
  }
};

TEST_F(ArenaOnlineTest, AnAttackMovesBothEloValuesRecordsItWithBothAndPaysTheFirstWin) {
  NewPlayer("bob", 1);
  OpenArena();
  EXPECT_FALSE(IsTextShown("No one has fought this season yet")) << "The board was read before Bob's entry was made.";
  // A copy, since the shared entry becomes Ann's once she opens the arena. It was taken before the
  // save below, so its Elo is older than the server's.
  const PlayerArenaData defender = *DynamicValue::localPlayerArenaData;
  EXPECT_FALSE(defender.heroes.empty()) << "The entry holds the defence.";
  EXPECT_TRUE(Await<bool>([&](auto done) { Online().SaveArenaElo(defender.userId, Season(), 20, done); }));

  NewPlayer("ann", 200);
  OpenArena();
  const std::string attackerId = Online().GetUserId();
  const std::string attackerName = PlayerProfile::GetUserName();
  PlayerArenaData opponent = defender;
  // Brings the copy in line with the 20 stored above; the result screen and the record are both
  // checked against this value.
  opponent.elo = 20;
  Arena().SaveOpponents({opponent});
  // Read just before the battle, so that the 30 gems checked later can come from nothing earlier.
  const std::int64_t gems = ItemUtils::GetQuantityHave(ItemType::GEMS);
  Driver().Run(
      "tap btBattle\ntap elements/btBattle\ntap ui_prepare_battle/scroller/cell0\ntap "
      "ui_prepare_battle/scroller/cell1\n"
      "tap ui_prepare_battle/scroller/cell2\ntap ui_prepare_battle/btBattle");
  ASSERT_TRUE(RunUntil([] { return UIManager::IsOpen(UIKey::ARENA_WIN); }, 200));
  RunFor(1);

  const ModeArenaData& arena = ModeArenaData::Get();
  // Ann starts at 0 and gains 20; Bob goes from 20 to 16, a loss of 4. The server's values and the
  // texts on the result screen must agree on both.
  EXPECT_EQ(StoredElo(attackerId), 20) << "Two players of tier 0 win its " << arena.GetRankData(0)->winElo;
  EXPECT_EQ(StoredElo(defender.userId), 16);
  EXPECT_TRUE(IsTextShown("20(+20)"));
  EXPECT_TRUE(IsTextShown("16(-4)"));
  EXPECT_EQ(Ref(Interface::Find("ui_arena_win"))->Get<Canvas>()->sortingOrder, RESULT_SORTING_ORDER)
      << "not the stack's";
  EXPECT_EQ(ItemUtils::GetQuantityHave(ItemType::GEMS), gems + 30);
  EXPECT_EQ(ItemUtils::GetQuantityHave(ItemType::TOKEN_ARENA), 100 + arena.GetWinTokens(0));
  EXPECT_FALSE(Arena().isPlayingArena);
  EXPECT_THAT(Arena().winOpponents, ElementsAre(defender.userId));

  const auto attacks = Records(attackerId);
  ASSERT_EQ(attacks.size(), 1U);
  EXPECT_EQ(attacks[0].type, ArenaRecordData::kAttack);
  EXPECT_EQ(attacks[0].oppId, defender.userId);
  EXPECT_EQ(attacks[0].oppElo, 20);
  EXPECT_TRUE(attacks[0].isWin);
  EXPECT_EQ(attacks[0].eloChange, 20);

  Driver().Run("tap btHome\nuntil ui_arena/btBattle 20\ntap ui_arena/btBack\nwait 0.5");
  // One battle uses one entry: a daily limit of 5 would show as "Entry: 4/5". The limit comes from
  // the table, so changing it there does not break the test.
  const int entries = StaticTable<StaticGameModeData>().GetModeData(GameMode::Arena)->GetDailyLimitPlayed();
  EXPECT_EQ(ShownText("bannerArena/TxEntry"), Format("Entry: {0}/{1}", entries - 1, entries));

  FirstPlayer();
  // Bob has already loaded the board once. Passing the query interval makes the arena ask again
  // instead of showing the board from before the battle.
  SkipTime(TimeSpan::FromSeconds(DBService::INTERVAL_QUERY_RANK_ARENA));
  OpenArena();
  EXPECT_EQ(DynamicValue::localPlayerArenaData->userId, defender.userId) << "Ann's entry is not Bob's.";
  // Ann's 20 now stands above Bob's 16.
  EXPECT_EQ(RowName(0), attackerName);
  EXPECT_EQ(RowName(1), defender.profile.userName);
  EXPECT_FALSE(IsTextShown("?")) << "Bob's own row shows his place on the board.";
  Driver().Run("tap btRecords\nuntil elements/txName");
  EXPECT_TRUE(IsTextShown(attackerName));
  EXPECT_TRUE(IsTextShown("-4"));
  EXPECT_NE(Interface::Find("objDefLose"), nullptr);
}

TEST_F(ArenaOnlineTest, WithoutAnAccountOrAServerThePlayerLosesNothingAndIsOfferedNoBattle) {
  // A new, empty data folder stands for a device without an account. The restart comes after the
  // option is set, so that the game starts from that folder.
  devices.emplace_back();
  options.dataFolder = devices.back().Path();
  Restart();
  Driver().Run("newgame\nstage 320\nopen ui_arena\nuntil btLinkAccount");
  EXPECT_EQ(Interface::Find("ui_arena/btBattle"), nullptr);

  NewPlayer("cara", 50);
  // The whole save is compared as text, so a spent entry, a lost item or a changed flag would all
  // show up.
  const std::string before = GameData::userData->Serialize().Dump();
  server.Kill();
  Driver().Run("open ui_arena\nuntil noteNoData\nwait 1");
  EXPECT_EQ(Interface::Find("ui_arena/btBattle"), nullptr);
  EXPECT_FALSE(IsTextShown("Unable to connect")) << "an unanswered check leaves the arena as it is";
  EXPECT_EQ(DynamicValue::localPlayerArenaData.Get(), nullptr);
  EXPECT_EQ(GameData::userData->Serialize().Dump(), before);
}

TEST_F(ArenaOnlineTest, ASeasonsRewardsArePaidOnceHoweverOftenTheArenaOpens) {
  NewPlayer("dan", 50);
  OpenArena();
  const std::string userId = Online().GetUserId();
  // Two saves of 20 lift the player to the lowest Elo of tier 1, which the assertion below
  // confirms before the rewards are measured.
  for (int step = 0; step < 2; ++step)
    ASSERT_TRUE(Await<bool>([&](auto done) { Online().SaveArenaElo(userId, Season(), 20, done); }));
  const ArenaRankData& tier1 = *ModeArenaData::Get().GetRankData(1);
  ASSERT_EQ(StoredElo(userId), tier1.minElo);

  // The arena is closed before the clock moves on to a new season, so the reward is still unpaid
  // when the gems are counted.
  Driver().Run("key Back\nclock +336");
  const std::int64_t gems = ItemUtils::GetQuantityHave(ItemType::GEMS);
  EXPECT_FALSE(Arena().isRewardedSeason);
  // Coming back to the game reloads the open screen while its first load still waits for its answers.
  UIManager::LoadUI(UIKey::ARENA);
  // Two loads are now under way together, and the gem count below shows that just one of them
  // paid.
  game->SetInBackground(true);
  game->SetInBackground(false);
  Driver().Run("until btBattle\nwait 2");
  EXPECT_EQ(ItemUtils::GetQuantityHave(ItemType::GEMS), gems + tier1.seasonGems);
  EXPECT_TRUE(Arena().isRewardedSeason);
  EXPECT_EQ(DynamicValue::localPlayerArenaData->elo, 0) << "Tier 1 returns to tier 0.";
  // This opening starts with the reward already marked as paid, unlike the two overlapping loads
  // above.
  Driver().Run("key Back\nopen ui_arena\nuntil btBattle\nwait 2");
  EXPECT_EQ(ItemUtils::GetQuantityHave(ItemType::GEMS), gems + tier1.seasonGems);
}

// Without its own Elo the match is scored on the values that the arena showed, and still counts once.
TEST_F(ArenaOnlineTest, AWinWhoseEloCannotBeReadIsStillCompletedWithItsFirstWinRewards) {
  NewPlayer("fay", 200);
  OpenArena();
  Arena().SaveOpponents({{.userId = "bot-T00-00", .profile = {.userName = "Straw"}, .elo = 10, .power = 500}});
  const std::int64_t gems = ItemUtils::GetQuantityHave(ItemType::GEMS);
  Driver().Run(
      "tap btBattle\ntap elements/btBattle\ntap ui_prepare_battle/scroller/cell0\ntap ui_prepare_battle/btBattle\n"
      "until txVersus");
  ASSERT_TRUE(Arena().isPlayingArena);
  // Stopped after the match has started, so opening the arena and entering battle had their
  // answers and just the scoring goes without.
  server.Kill();
  ASSERT_TRUE(RunUntil([] { return UIManager::IsOpen(UIKey::ARENA_WIN); }, 200));
  EXPECT_FALSE(Arena().isPlayingArena) << "The arena would score it again as a loss.";
  EXPECT_EQ(Arena().dailyWins, 1);
  EXPECT_EQ(ItemUtils::GetQuantityHave(ItemType::GEMS), gems + 30);
  EXPECT_THAT(Arena().winOpponents, ElementsAre("bot-T00-00"));
}

// Every popup behind the battle group reads the player's entry, which a first visit makes only once it has read the
// last season's Elo.
TEST_F(ArenaOnlineTest, OnASeasonsFirstVisitTheBattleGroupWaitsForTheNewEntry) {
  NewPlayer("ivy", 50);
  ASSERT_EQ(DynamicValue::localPlayerArenaData.Get(), nullptr);
  UIManager::LoadUI(UIKey::ARENA);
  // Stops as soon as the group is active, and the entry is checked with no further running in
  // between. Waiting longer here would hide a group that appears too early. The screen and its
  // node may not exist yet, hence the null checks.
  ASSERT_TRUE(RunUntil(
      [] {
        const LArena* arena = World::FindActive<LArena>();
        const Node* group = arena ? arena->GetNode().Find("groupBattle") : nullptr;
        return group && group->IsActive();
      },
      30));
  ASSERT_NE(DynamicValue::localPlayerArenaData.Get(), nullptr);
  EXPECT_EQ(DynamicValue::localPlayerArenaData->userId, Online().GetUserId());
  // A new player has no earlier season to carry over, so the entry begins at the bottom of tier 0.
  EXPECT_EQ(DynamicValue::localPlayerArenaData->elo, ModeArenaData::Get().GetRankData(0)->minElo);
}

// Without its own Elo the loss is scored on the values that the arena showed, and closed once that score is stored.
TEST_F(ArenaOnlineTest, ALossWhoseEloCannotBeReadIsCompletedOnceItsEloIsWritten) {
  NewPlayer("joy", 1);
  OpenArena();
  Arena().SaveOpponents({{.userId = "bot-T00-00", .profile = {.userName = "Straw"}, .elo = 10, .power = 500}});
  Driver().Run(
      "tap btBattle\ntap elements/btBattle\ntap ui_prepare_battle/scroller/cell0\ntap ui_prepare_battle/btBattle\n"
      "until txVersus");
  ASSERT_TRUE(Arena().isPlayingArena);
  // Put in place during the battle, so the arena's own loading has already read the entry and the
  // one failure is left for the scoring. The server stays up, because this loss is closed by a
  // successful write.
  game->services.Provide<Cloud, OwnEntryUnreadableOnce>(options.dataFolder, server.Url()).unreadableUserId =
      Online().GetUserId();
  // Ends the match as a loss at once, without depending on how the fight would go.
  for (BaseHero* hero : CurrentMode().GetAliveHeroes(TeamID::A)) hero->Die();
  ASSERT_TRUE(RunUntil([] { return UIManager::IsOpen(UIKey::ARENA_LOSE); }, 60));
  RunFor(1);
  EXPECT_FALSE(Arena().isPlayingArena) << "The arena would score it again.";
  EXPECT_EQ(Arena().dailyWins, 0);
}

TEST_F(ArenaOnlineTest, AnotherAccountNeverSeesTheEntryOfTheLastOne) {
  NewPlayer("gil", 50);
  OpenArena();
  // Kept as a string of its own, because the entry it comes from is gone after the logout.
  const std::string first = DynamicValue::localPlayerArenaData->userId;
  Driver().Run(
      "key Back\nopen ui_settings\ntap btLogout\ntap btnYes\nwait 1\nopen ui_settings\ntap btLoginFacebook\n"
      "tap inputAccountName\ntype \"hal\"\ntap inputPassword\ntype \"long enough\"\ntap btCreateAccount\n"
      "dismiss ui_create_name/btConfirm\nuntil btLogout\ntap btClose");
  // Without a real change of account the checks below would prove nothing.
  ASSERT_NE(Online().GetUserId(), first);
  UIManager::LoadUI(UIKey::ARENA);  // The board is still cached, so the own row is filled at once.
  // Checked before the game runs on, when no answer for the new account can have filled the entry
  // yet. A value here would be left over from the first account.
  EXPECT_EQ(DynamicValue::localPlayerArenaData.Get(), nullptr);
  Driver().Run("until btBattle");
  EXPECT_EQ(DynamicValue::localPlayerArenaData->userId, Online().GetUserId());
}

}  // namespace
}  // namespace qm
