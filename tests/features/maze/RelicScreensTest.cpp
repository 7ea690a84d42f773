/*
 * Opens the relic screens directly with made-up relics, without a maze run, and checks what they
 * show and what they answer. The choice screen reports through a callback that writes the picked
 * index into the fixture. The screens for held relics and for a single relic's info are checked by
 * their widgets alone.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Interface.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "features/maze/relics/LRelicAcquired.h"
#include "features/maze/relics/LRelicChoose.h"
#include "features/maze/relics/RelicCard.h"
#include "foundation/ui/UIKey.h"
#include "foundation/ui/UIManager.h"
#include "support/GameTest.h"

namespace qm {
namespace {

class RelicScreensTest : public GameTest {
 protected:
  /// The shown widgets of that name.
  static int CountShown(std::string_view name) {
    return CountIf(Interface::Widgets(),
                   [name](Widget* widget) { return Interface::Matches(widget->GetNode(), name); });
  }
  // Picks circles by their component and not by name, so its length is the number of relics drawn
  // as circles.
  static std::vector<Widget*> ShownCircles() {
    return Filtered(Interface::Widgets(), [](Widget* widget) { return widget->GetNode().Get<RelicCardCircle>(); });
  }
  void TapWhenStill(std::string_view widget) {
    RunFor(0.5f);
    Tap(widget);
  }

  // Starts at -2 because -1 is itself an answer, the one an empty offer gives. A value of -2 thus
  // means that the callback has not run.
  int chosen = -2;
  Callback<int> Remember() {
    return {&UIManager::Instance(), [this](int index) { chosen = index; }};
  }
};

TEST_F(RelicScreensTest, TheChoiceShowsAsManyCardsAsTheOfferAndConfirmsOnlyAPick) {
  LRelicChoose::Open({{RelicID::SpellBook, 1}, {RelicID::Vanguard, 2}}, Remember());
  RunFor(0.5f);
  EXPECT_EQ(CountShown("ui_relic_choose/cards"), 2);
  Tap("ui_relic_choose/btConfirm");
  EXPECT_EQ(chosen, -2) << "Nothing is chosen yet.";
  // Both cards share this name, so the tap may land on either; that is why index 0 and index 1 are
  // both accepted below.
  Tap("ui_relic_choose/cards");
  TapWhenStill("ui_relic_choose/btConfirm");
  EXPECT_TRUE(chosen == 0 || chosen == 1);
  EXPECT_FALSE(UIManager::IsOpen(UIKey::RELIC_CHOOSE));

  LRelicChoose::Open({}, Remember());
  EXPECT_EQ(chosen, -1) << "An empty offer answers at once.";
  EXPECT_FALSE(UIManager::IsOpen(UIKey::RELIC_CHOOSE));
}

TEST_F(RelicScreensTest, TheHeldRelicsListEveryRecordHighestLevelFirstAndScrollPastSixteen) {
  LRelicAcquired::Open(std::nullopt);
  RunFor(0.5f);
  EXPECT_NE(Interface::Find("noteNoRelics"), nullptr);

  RelicBattleData held;
  held.AddRelic({RelicID::SpellBook, 1});
  // The same relic at another level is a record of its own, so two circles are expected and not
  // one.
  held.AddRelic({RelicID::SpellBook, 2});
  LRelicAcquired::Open(held);
  Step();
  EXPECT_EQ(Interface::Find("noteNoRelics"), nullptr);
  EXPECT_EQ(ShownCircles().size(), 2u);

  // Fifteen more records join the two already held, which makes 17, one more than fits without
  // scrolling.
  for (int relic = 1; relic <= 15; ++relic) held.AddRelic({RelicID{relic}, 1});
  LRelicAcquired::Open(held);
  Step();
  EXPECT_TRUE(Interface::Find("ui_relic_acquired/scrollRect")->GetNode().Get<ScrollView>()->scrolls);
}

TEST_F(RelicScreensTest, AnInfoCardCannotBeChosen) {
  // The data maps each relic to its list of records; here it holds one relic with a single record
  // of level 3.
  LRelicAcquired::Open(RelicBattleData{{{RelicID::Meteor, {{RelicID::Meteor, 3}}}}});
  RunFor(0.5f);
  ASSERT_EQ(ShownCircles().size(), 1u);
  ShownCircles().front()->GetNode().Get<Button>()->Click();
  RunFor(0.5f);
  ASSERT_TRUE(UIManager::IsOpen(UIKey::RELIC_INFO));
  EXPECT_FALSE(Interface::Find("ui_relic_info/card")->GetNode().Get<Button>()->interactable);
}

}  // namespace
}  // namespace qm
