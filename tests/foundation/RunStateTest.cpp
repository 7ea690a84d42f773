/*
 * Checks that values declared as PerRun belong to the run that is current. The first test nests
 * two runs by hand and follows the end of their values through a list of names. The second changes
 * what the screens remember, lets the game run, restarts it and compares snapshots.
 */
#include "foundation/RunState.h"

#include "features/progression/quests/LQuest.h"
#include "features/shop/merchant/ViewLobbyMerchant.h"
#include "features/shop/summon/LSummon.h"
#include "features/shop/summon/LTavern.h"
#include "heroes/management/ViewLobbyHero.h"
#include "heroes/management/dismissal/LHeroDismissal.h"
#include "heroes/management/evolution/LEvolution.h"
#include "lobby/LobbyManager.h"
#include "lobby/bag/LBag.h"
#include "lobby/settings/LSettings.h"
#include "support/GameTest.h"

namespace qm {
namespace {

// An ordinary global, because it must outlive the runs whose end it records; the test clears it
// before use.
std::vector<std::string> dropped;

struct Noted {
  std::string name;
  ~Noted() { dropped.push_back(name); }
};

// Held through a shared pointer, so a copy of the value does not make a second Noted that would
// report its own end.
const auto firstNoted = PerRun<std::shared_ptr<Noted>>::MadeBy([] { return std::make_shared<Noted>("first"); });
const auto secondNoted = PerRun<std::shared_ptr<Noted>>::MadeBy([] { return std::make_shared<Noted>("second"); });
PerRun<int> counter{0};

TEST(RunStateOwnerTest, EachRunHasItsOwnValuesAndDropsThemInReverseWithItself) {
  dropped.clear();
  {
    RunState outer;
    counter = 5;
    {
      RunState inner;
      EXPECT_EQ(counter, 0);
      EXPECT_EQ(firstNoted->name, "first");
      EXPECT_EQ(secondNoted->name, "second");
    }
    EXPECT_EQ(dropped, (std::vector<std::string>{"second", "first"}));
    EXPECT_EQ(counter, 5) << "the run before is current again";
  }
  // With both runs over there is no value to give, and reading one throws.
  EXPECT_THROW(counter.Get(), std::logic_error);
}

using RunStateTest = GameTest;

TEST_F(RunStateTest, TheScreensKeepTheirTabsWithinARunAndANewRunOpensThemAfresh) {
  // The tuple holds copies, so a snapshot stays as it was when the state changes later.
  const auto remembered = [] {
    return std::tuple(LBag::curViewIndex.Get(), LTavern::curIndex.Get(), LQuest::tab.Get(),
                      LHeroDismissal::curTab.Get(), ViewLobbyHero::curViewIndex.Get(), ViewLobbyMerchant::curTab.Get(),
                      LobbyManager::navigation.Get(), LSettings::isOpening.Get(), LSummon::isOpening.Get(),
                      LEvolution::isGuideQuestNavigation.Get(), LEvolution::navigationHeroId.Get(),
                      ViewDismissalReset::selectingHeroId.Get());
  };
  const auto first = remembered();
  // A value added to the snapshot above needs a change here too, or its reset would go unproved.
  LBag::curViewIndex = LBag::kGearTab;
  LTavern::curIndex = 1;
  LQuest::tab = TabQuest::Achievement;
  LHeroDismissal::curTab = DismissalTab::Retire;
  ViewLobbyHero::curViewIndex = ViewLobbyHero::kGallery;
  ViewLobbyMerchant::curTab = MerchantTab::Passes;
  LobbyManager::navigation = LobbyNavigation::Tavern;
  LSettings::isOpening = true;
  LSummon::isOpening = true;
  LEvolution::isGuideQuestNavigation = true;
  LEvolution::navigationHeroId = 7;
  ViewDismissalReset::selectingHeroId = 8;
  const auto changed = remembered();
  RunFor(1);
  EXPECT_EQ(remembered(), changed);

  Restart();
  EXPECT_EQ(remembered(), first);
  // Compares with written-out values as well, since the check above would also pass if both runs
  // began wrongly in the same way.
  EXPECT_EQ(first,
            std::tuple(0, 0, TabQuest::Daily, DismissalTab::Reset, ViewLobbyHero::kInventory, MerchantTab::Featured,
                       LobbyNavigation::None, false, false, false, std::nullopt, std::nullopt));
}

}  // namespace
}  // namespace qm
