/*
 * Plays the legion war screen through scripts and compares what it shows with the war state in the
 * save and with the event's static data. The fixture first moves the event's start into the past,
 * so the war is running when a test begins. Tests then shortcut long play by writing health,
 * rounds or attack totals into the save, and the screen has to pick these up. Rounds and rewards
 * are counted from zero in the data, while the texts on screen count rounds from one.
 */
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/events/GameEventUtils.h"
#include "data/events/UserEventData.h"
#include "data/events/legion_war/EventLegionWarData.h"
#include "driver/Driver.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "foundation/Extensions.h"
#include "foundation/enums/HeroID.h"
#include "foundation/ui/UIManager.h"
#include "support/FeatureTest.h"

namespace qm {
namespace {

using enum ItemType;

constexpr int kGems150 = 0;    // The pool's first reward: 150 gems, four a run.
constexpr int kScrolls = 4;    // Open from the third round.
constexpr int kFirstHero = 8;  // The pool's two heroes, one each a run, from the tenth round.
constexpr int kSecondHero = 9;

class LegionWarTest : public FeatureTest {
 protected:
  LegionWarTest() {
    // The start has to be moved before CheckTimeEvents runs, so that the check finds an event that
    // began an hour ago.
    GameEventUtils::TIME_START_LEGION_WAR = Extensions::ToMiliseconds(Now().AddHours(-1));
    SavePart<UserEventData>().CheckTimeEvents();
  }
  static void Play(std::string_view script) { Driver().Run(script); }
  /// As the back key does.
  void Back() {
    UIManager::Back();
    RunFor(0.5f);
  }
  static UserEventLegionWar& War() { return SavePart<UserEventData>().legionWar; }
  // A path that finds nothing counts as not shown, so a negative check also passes when the widget
  // does not exist.
  static bool IsShown(std::string_view path) {
    const Widget* widget = Interface::Find(path);
    return widget && widget->IsShown();
  }
  // The path must lead to an existing Text: a missing widget is dereferenced unchecked, and one of
  // another type makes the cast throw.
  static std::string TextOf(std::string_view path) { return dynamic_cast<Text&>(*Interface::Find(path)).GetText(); }
  // The legion is the ending of the button's name, "Angel" or "Devil". The pool must be closed and
  // the legion still without a pick, since the confirm button is gone once a pick stands.
  static void Pick(std::string_view legion, int reward) {
    Play(Format("tap btSelectReward{0}\ntap reward{1}/buttonComponent\ntap btConfirm", legion, reward));
  }
};

TEST_F(LegionWarTest, AFallenLegionPaysItsPickWithTheBlowAndRisesForTheNextRound) {
  Play("open ui_event_legion_war\ntap btAttack");
  EXPECT_EQ(ToastText(), "Please select Legion's reward");
  EXPECT_TRUE(IsShown("handAngel") && IsShown("handDevil"));
  Pick("Angel", kGems150);
  Pick("Devil", 1);
  EXPECT_FALSE(IsShown("handAngel"));
  EXPECT_EQ(Have(EVENT_LEGION_WAR_ITEM), UserEventLegionWar::STARTING_ITEMS) << "Nothing was spent yet.";

  Give(EVENT_LEGION_WAR_ITEM, 40);
  // With one point left the Angel falls to the first blow that lands on it, while the Devil keeps
  // its health. Which of them a blow strikes is not fixed, hence the loop.
  War().angelCurHp = 1;
  Play("tap btAttack\ntap btnYes");
  for (int attack = 0; War().roundIndex == 0 && attack < 40; ++attack) {
    // If the Devil fell first, the round would end with the wrong pick paid.
    ASSERT_TRUE(War().isBattling && War().devilCurHp > 0);
    const int64_t gems = Have(GEMS);
    // The wait stands before the tap and not after it, so the gems are compared straight after the
    // blow, before the popup has had time to appear.
    Play("wait 2.1\ntap btAttack");
    // Blows that did not end the round are skipped; the payment is compared just for the one that
    // did.
    if (War().roundIndex == 0) continue;
    EXPECT_EQ(Have(GEMS), gems + EventLegionWarData::Get().poolRewards[kGems150].reward.quantity)
        << "Booked in the attack that felled the legion, before its popup.";
  }
  const int64_t gems = Have(GEMS);
  Play("wait 1");
  EXPECT_TRUE(IsShown("reward"));
  EXPECT_EQ(Have(GEMS), gems) << "The popup pays nothing more.";
  EXPECT_EQ(War().rewardClaimed.GetOr(kGems150), 1);
  // The risen legion has the next level, new health and no pick, which is what -1 stands for.
  EXPECT_TRUE(War().angelLevel == 2 && War().angelCurHp == 10 && War().angelRewardIndex == -1);
  EXPECT_EQ(War().devilRewardIndex, 1) << "The standing legion keeps its pick.";
  EXPECT_FALSE(War().isBattling);
  EXPECT_EQ(TextOf("txRound"), "Round 2");
  EXPECT_TRUE(IsShown("objLevelUpAngel"));
}

TEST_F(LegionWarTest, MilestonesAreClaimedInOrder) {
  const std::vector<EventAccumulateRewardData>& milestones = EventLegionWarData::Get().milestoneRewards;
  // Exactly enough for the second milestone, so its refusal below is due to the unclaimed first
  // one and not to missing attacks.
  War().totalAttacks = milestones[1].requirements;
  Play("open ui_event_legion_war\ntap milestone1/buttonComponent");
  EXPECT_EQ(ToastText(), "Claim previous rewards first!");
  const int64_t gems = Have(GEMS);
  const int64_t scrolls = Have(milestones[1].rewards.type);
  Play("tap milestone0/buttonComponent\ntap reward/btBackground\ntap milestone1/buttonComponent");
  EXPECT_EQ(Have(GEMS), gems + milestones[0].rewards.quantity);
  EXPECT_EQ(Have(milestones[1].rewards.type), scrolls + milestones[1].rewards.quantity);
  // A count from the front, not an index: 2 means that milestones 0 and 1 are claimed.
  EXPECT_EQ(War().milestoneClaimed, 2);
  EXPECT_TRUE(IsShown("milestone0/objClaimed") && !IsShown("milestone2/objNotify"));
}

TEST_F(LegionWarTest, ThePoolShowsWhatIsLeftForEachLegionAndWhatOpensLater) {
  Play("open ui_event_legion_war\ntap btSelectRewardAngel");
  EXPECT_EQ(TextOf(Format("reward{0}/txNote", kScrolls)), "Round 3");
  EXPECT_TRUE(IsShown(Format("reward{0}/objLock", kScrolls)));
  Back();

  // Index 9 is the tenth round, in which the heroes open.
  War().roundIndex = 9;
  // False picks for the Devil. A hero can be had once a run, so the pick uses up the stock: the
  // Angel's pool shows 0/1 and completed, while the Devil's own still shows 1/1.
  War().SelectLegionReward(false, kFirstHero);
  Play("tap btSelectRewardAngel");
  EXPECT_EQ(TextOf(Format("reward{0}/txNote", kFirstHero)), "0/1");
  EXPECT_TRUE(IsShown(Format("reward{0}/objCompleted", kFirstHero)));
  Back();
  Play("tap btSelectRewardDevil");
  EXPECT_EQ(TextOf(Format("reward{0}/txNote", kFirstHero)), "1/1");
  EXPECT_FALSE(IsShown("btConfirm")) << "A pick, once confirmed, stays until its legion falls.";
}

TEST_F(LegionWarTest, TheEventsHeroesTakeThePlacesOfThePoolsAsAuthoredAtEveryOpening) {
  // A reference into the shared configuration, so assigning to it changes what the game reads, and
  // the shipped list must be put back at the end.
  std::vector<HeroID>& featured = GameConfig::Instance().eventLegionWarHeroes;
  const std::vector<HeroID> shipped = featured;
  const auto heroAt = [](int index) { return EventLegionWarData::Get().GetRewardByIndex(index)->hero->id; };
  const struct {
    std::vector<HeroID> featured;
    HeroID first, second;
  } kCases[] = {{{HeroID::Selena, HeroID::Aurora}, HeroID::Selena, HeroID::Aurora},
                {{HeroID::Nephara, HeroID::Selena}, HeroID::Nephara, HeroID::Selena}};
  for (const auto& row : kCases) {
    featured = row.featured;
    // The second opening meets a pool whose heroes are already replaced and must leave them in the
    // same places.
    for (int opening = 0; opening < 2; ++opening) {
      Play("open ui_event_legion_war");
      Back();
      EXPECT_EQ(heroAt(kFirstHero), row.first);
      EXPECT_EQ(heroAt(kSecondHero), row.second);
    }
    EXPECT_EQ(EventLegionWarData::Get().GetRewardByIndex(kFirstHero)->hero->rarity, Rarity::Elite);
  }
  featured = shipped;
}

}  // namespace
}  // namespace qm
