/*
 * Checks the arena's rules as plain calculations first, then the screen that shows them. The first
 * fixture reads its expected values from the same rank table the rules use, so a rebalanced table
 * moves both sides together. Offers are built from a table, a list of found players and a seeker,
 * with bots filling the places that real players leave. The second fixture adds a driven game and
 * an open arena screen, whose popups are checked through their texts and through what they leave
 * in the save.
 */
#include <gmock/gmock.h>

#include <set>

#include "data/challenges/arena/ModeArenaData.h"
#include "data/challenges/arena/UserModeArenaData.h"
#include "driver/Driver.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Text.h"
#include "features/arena/ArenaOpponents.h"
#include "features/arena/ArenaPopups.h"
#include "features/arena/LArena.h"
#include "foundation/DynamicValue.h"
#include "foundation/Extensions.h"
#include "foundation/ui/UIManager.h"
#include "support/FeatureTest.h"

namespace qm {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Ge;

class ArenaRulesTest : public FeatureTest {
 protected:
  static const ModeArenaData& Table() { return ModeArenaData::Get(); }
  // The tier must exist in the table, because the row is read without a check. Tests name elos
  // relative to a tier's floor instead of writing the numbers out.
  static int MinElo(int tier) { return Table().GetRankData(tier)->minElo; }

  static PlayerArenaData RealPlayer(std::string userId, int elo, int level = 0) {
    return {.userId = std::move(userId), .profile = {.userName = "real", .level = level}, .elo = elo};
  }
  /// The band offset of each pick, in the order of the offer.
  static std::multiset<int> Bands(const std::vector<PlayerArenaData>& picks, int tier) {
    // A multiset keeps duplicates and ignores order, so a comparison counts the picks per band.
    // Picks of tiers 9, 8 and 8 for a tier 8 seeker give {0, 0, 1}.
    std::multiset<int> bands;
    for (const PlayerArenaData& pick : picks) bands.insert(pick.GetRankTier() - tier);
    return bands;
  }
};

TEST_F(ArenaRulesTest, ADefeatKeepsAProtectedTierButNotAnUnprotectedOne) {
  // The table stores the loss as a positive amount, while ApplyEloChange takes a signed change.
  // The case 20 points above the floor of tier 5 expects the full loss, so it holds only while
  // eloLose is at most 20.
  const int lose = -Table().eloLose;
  const struct {
    int elo, change, expected;
  } cases[] = {
      {MinElo(10), lose, MinElo(10)},         // The highest protected tier.
      {MinElo(11), lose, MinElo(11) + lose},  // The lowest one without a floor.
      {MinElo(5) + 2, -4, MinElo(5)},         // Only the two points above the floor are lost.
      {MinElo(5) + 20, lose, MinElo(5) + 20 + lose},
      {0, lose, 0},
      {MinElo(3), 20, MinElo(3) + 20},
  };
  for (const auto& test : cases)
    EXPECT_EQ(Table().ApplyEloChange(test.elo, test.change), test.expected) << test.elo << " " << test.change;
}

TEST_F(ArenaRulesTest, ATierZeroPlayerMeetsOneOpponentAboveAndFourOfTheirOwnTier) {
  const OpponentSeeker seeker{.userId = "me", .elo = 10, .teamPower = 10000, .accountLevel = 40};
  const auto picks = ArenaOpponents::MakeOffer(Table(), {}, seeker);
  ASSERT_EQ(picks.size(), 5U);
  // Tier 0 has no tiers below it, so the lower bands fall away and their places go to the player's
  // own tier.
  EXPECT_EQ(Bands(picks, 0), (std::multiset<int>{0, 0, 0, 0, 1}));
  // The strongest opponent comes first. Neighbours with equal elo still count as sorted.
  EXPECT_TRUE(std::ranges::is_sorted(picks, std::greater{}, &PlayerArenaData::elo));
  for (const PlayerArenaData& bot : picks) {
    EXPECT_TRUE(bot.IsBot()) << bot.userId;
    EXPECT_TRUE(bot.heroes.empty());
    EXPECT_THAT(bot.profile.level, testing::AllOf(Ge(34), testing::Le(46)));  // Drawn around the player's own 40.
  }
}

TEST_F(ArenaRulesTest, TheTopTiersMeetNobodyAboveThem) {
  // Tier 16 still has a higher tier in the table and tier 18 is tested too, so the rule covers a
  // range of top tiers and not just the last row.
  for (const int tier : {16, 18}) {
    const OpponentSeeker seeker{.userId = "me", .elo = MinElo(tier), .teamPower = 50000, .accountLevel = 100};
    const auto picks = ArenaOpponents::MakeOffer(Table(), {}, seeker);
    ASSERT_EQ(picks.size(), 5U);
    EXPECT_EQ(Bands(picks, tier), (std::multiset<int>{-2, -2, -1, -1, 0}));
  }
}

TEST_F(ArenaRulesTest, ABandsBotsStayWithinItsEloAndItsShareOfThePlayersPower) {
  const OpponentSeeker seeker{.userId = "me", .elo = MinElo(8), .teamPower = 10000};
  for (const int offset : {-2, -1, 0, 1}) {
    const int tier = 8 + offset;
    const auto bots = ArenaOpponents::BandCandidates(Table(), {}, seeker, offset);
    ASSERT_EQ(bots.size(), 20U);
    // The id carries the tier in two digits and then a running number: offset -2 from tier 8
    // starts with bot-T06-00.
    EXPECT_EQ(bots.front().userId, Format("bot-T{0:00}-00", tier));
    for (const PlayerArenaData& bot : bots) {
      EXPECT_GE(bot.elo, MinElo(tier));
      // The upper bound is strict, since the next tier's floor already belongs to that tier.
      EXPECT_LT(bot.elo, MinElo(tier + 1));
    }
  }
  const auto stronger = ArenaOpponents::BandCandidates(Table(), {}, seeker, 1);
  // The band above has 105 to 110 percent of the seeker's power, here 10500 to 11000 out of 10000.
  EXPECT_THAT(Mapped(stronger, &PlayerArenaData::power), Each(testing::AllOf(Ge(10500), testing::Le(11000))));
  // For tier 18 the ceiling is a tenth above its own floor, in place of a next tier's floor.
  const auto top = ArenaOpponents::BandCandidates(Table(), {}, {.elo = MinElo(18)}, 0);
  for (const PlayerArenaData& bot : top) EXPECT_LT(bot.elo, RoundToInt(MinElo(18) * 1.1f));
}

TEST_F(ArenaRulesTest, NeitherThePlayerNorAnEntryWithoutEloIsOffered) {
  const OpponentSeeker seeker{.userId = "me", .elo = MinElo(3) + 5, .teamPower = 10000};
  // The entry "me" has the seeker's own elo, so only its id can keep it out.
  const std::vector<PlayerArenaData> found = {RealPlayer("me", seeker.elo), RealPlayer("idle", 0),
                                              RealPlayer("rival", MinElo(3) + 1)};
  const auto candidates = ArenaOpponents::BandCandidates(Table(), found, seeker, 0);
  EXPECT_EQ(candidates.front().userId, "rival");
  // Real players stand ahead of the bots, and with one valid rival the second place is already a
  // bot.
  EXPECT_TRUE(candidates[1].IsBot());
  // A seeker at elo 5 is in tier 0, where an elo of 0 would fit the band. Only here does the rule
  // against zero elo alone keep "idle" out.
  EXPECT_EQ(ArenaOpponents::BandCandidates(Table(), found, {.userId = "me", .elo = 5}, 0).front().userId, "bot-T00-00");
}

// One real player of level 60 among the five picks gives the bots a centre of 60 / 5.
TEST_F(ArenaRulesTest, TheBotsLevelsComeFromTheRealPlayersSharedByAllPicks) {
  std::vector<PlayerArenaData> found;
  for (int copy = 0; copy < 20; ++copy) found.push_back(RealPlayer(Format("real{0}", copy), MinElo(5) + 1, 60));
  // The account level of 90 is there to be ignored: bots drawn around it would be far above the
  // expected 15.
  const OpponentSeeker seeker{.userId = "me", .elo = MinElo(5), .teamPower = 10000, .accountLevel = 90};
  for (int draw = 0; draw < 20; ++draw) {
    const auto picks = ArenaOpponents::MakeOffer(Table(), found, seeker);
    const auto real = Filtered(picks, [](const PlayerArenaData& pick) { return !pick.IsBot(); });
    // The number of real players differs from draw to draw, and the worked numbers need exactly
    // one. Other offers are skipped, and the test fails if none of the twenty fits.
    if (real.size() != 1) continue;
    for (const PlayerArenaData& pick : picks) {
      if (pick.IsBot()) EXPECT_EQ(pick.profile.level, 15) << "12 at most, raised to the floor of 15";
    }
    return;
  }
  FAIL() << "No offer held exactly one real player.";
}

TEST_F(ArenaRulesTest, ARecordSaysHowLongAgoItWasPlayed) {
  const DateTime now{2025, 3, 12, 12};
  const auto ago = [&](TimeSpan span) {
    return ElementArenaRecord::TimeSince(Extensions::ToMiliseconds(now - span), now);
  };
  EXPECT_EQ(ago(TimeSpan::FromMinutes(90)), "1h ago");
  // Only the largest whole unit is shown, rounded down: 36 hours are one and a half days and read
  // as 1d.
  EXPECT_EQ(ago(TimeSpan::FromHours(36)), "1d ago");
  EXPECT_EQ(ago(TimeSpan::FromSeconds(59)), "59s ago");
  EXPECT_EQ(ago(TimeSpan::FromMinutes(5)), "5m ago");
  // A negative span puts the record three seconds into the future, which gives an empty text.
  EXPECT_EQ(ago(TimeSpan::FromSeconds(-3)), "");
}

class ArenaScreenTest : public ArenaRulesTest {
 protected:
  ArenaScreenTest() {
    Driver().Run("newgame\nstage 320");
    // Signed out, the session's entry is the one of nobody.
    DynamicValue::localPlayerArenaData = std::make_shared<PlayerArenaData>(PlayerArenaData{.elo = 0});
    arena = UIManager::LoadUI<LArena>(UIKey::ARENA);
  }
  // The path must lead to an existing Text widget.
  static std::string Shown(std::string_view path) { return dynamic_cast<Text*>(Interface::Find(path))->GetText(); }

  Ref<LArena> arena;
};

TEST_F(ArenaScreenTest, AnOpponentRowPromisesWhatAWinPaysThePlayer) {
  // The offer is saved before the popup opens, so the row's values are known and not drawn.
  SavePart<UserModeArenaData>().SaveOpponents({{.userId = "bot-T05-00", .elo = MinElo(5), .power = 900}});
  arena->ShowPopupOpponents();
  Step();
  EXPECT_EQ(Shown("elements/txWinToken"), Format("+{0}", Table().GetWinTokens(0)));
  // The player has elo 0 and the opponent is in tier 5. The reward comes from the player's own
  // tier 0, and the bonus is added once, not once per tier between them.
  EXPECT_EQ(Shown("elements/txWinElo"), Format("+{0}", Table().GetRankData(0)->winElo + Table().eloTierBonus));
  EXPECT_EQ(Shown("elements/txPower"), "900");
  Driver().Run("key C");
  EXPECT_TRUE(SavePart<UserModeArenaData>().opponents.empty()) << "C clears the offer.";
}

TEST_F(ArenaScreenTest, TicketsCostTheirPriceInGemsAndShortGemsBuyNothing) {
  // Emptying the purse first makes the 250 gems exact, whatever the new game gave.
  ItemUtils::Consume(ItemType::GEMS, Have(ItemType::GEMS), "");
  Give(ItemType::GEMS, 250);
  arena->ShowPopupTicket();
  Step();
  EXPECT_EQ(Shown("popupTicket/txQuantity"), "0");
  // Confirming zero tickets must buy nothing, and minus must not take the count below zero.
  Tap("popupTicket/btConfirm");
  Tap("popupTicket/btMinus");
  EXPECT_EQ(Shown("popupTicket/txQuantity"), "0");
  // Three tickets at 100 gems cost 300, more than the 250 held, so the owned amount turns red and
  // confirming is refused. The popup stays open, and one step down to 200 makes the purchase
  // possible.
  for (int press = 0; press < 3; ++press) Tap("popupTicket/btPlus");
  EXPECT_EQ(Shown("popupTicket/txPrice"), "<color=red>250</color>/300");
  Tap("popupTicket/btConfirm");
  EXPECT_EQ(ToastText(), "Not enough gems");
  Tap("popupTicket/btMinus");
  EXPECT_EQ(Shown("popupTicket/txPrice"), "<color=#6E4535>250</color>/200");
  Tap("popupTicket/btConfirm");
  EXPECT_EQ(Have(ItemType::GEMS), 50);
  EXPECT_EQ(Have(ItemType::ARENA_TICKET), 2);
}

}  // namespace
}  // namespace qm
