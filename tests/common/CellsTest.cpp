/*
 * Loads rewards and heroes into cells built from their prefabs, then reads the widgets back to see
 * what a player would see. Make gives each cell a new canvas to live in, and a test usually loads
 * the same cell again and again, so whatever an earlier load left behind would show up as a
 * failure. Clicks are checked through the popups they open or the callbacks they reach. The
 * faction filter and the pulse animation are tested here in the same way.
 */
#include "common/cells/CellReward.h"

#include <algorithm>

#include "common/cells/CellGear.h"
#include "common/cells/CellHero.h"
#include "common/cells/CellHeroFragment.h"
#include "common/widgets/FactionFilter.h"
#include "common/widgets/Motions.h"
#include "data/GameConfig.h"
#include "data/campaign/CampaignUtils.h"
#include "driver/Driver.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Text.h"
#include "foundation/Extensions.h"
#include "foundation/enums/HeroID.h"
#include "foundation/ui/UIManager.h"
#include "foundation/ui/popups/Tooltips.h"
#include "support/GameTest.h"

namespace qm {
namespace {

class CellsTest : public GameTest {
 protected:
  template <class Cell>
  Cell& Make(std::string_view path) {
    return Prefab(path).Instantiate<Cell>(Prefab::Define("Holder", "<canvas/>").Instantiate());
  }

  // Counts over the whole interface, not within one cell, so the number belongs to a cell only
  // while no other cell with stars exists.
  static auto ShownStars() {
    return std::ranges::count_if(Interface::Widgets(), [](Widget* widget) { return widget->Name() == "stars"; });
  }
};

TEST_F(CellsTest, ARewardShowsItsCountAndNote) {
  struct Case {
    RewardData reward;
    std::string count;
    bool hasNote = false;
  };
  // A single hero shows no number while a single fragment shows "1"; from two heroes on the count
  // appears. The idle gold text is computed through CampaignUtils, so the row follows the stage
  // data instead of a fixed amount.
  const Case cases[] = {
      {{ItemType::TIME_MACHINE_DUST_8, 1}, "1", true},
      {{ItemType::GOLD_IDLE, 2}, Extensions::ToStringNumberShort(CampaignUtils::GetIdleGold(2))},
      {RewardData::Hero(HeroID::Lucius, Rarity::Rare), ""},
      {RewardData::Hero(HeroID::Lucius, Rarity::Rare, 2), "2"},
      {RewardData::Fragments({}, 1), "1"},
      {RewardData::RandomGear(GearSlotType::Weapon, Rarity::Elite), ""},
  };
  CellReward& cell = Make<CellReward>("UI/Cells/CellReward");
  // One cell takes all rows in turn, so the "8 Hours" of the first row must be gone again by the
  // second.
  for (const Case& row : cases) {
    cell.Load(row.reward);
    EXPECT_EQ(cell.txQuantity->GetText(), row.count) << ToString(row.reward.type);
    EXPECT_EQ(IsTextShown("8 Hours"), row.hasNote) << ToString(row.reward.type);
  }

  // With VIP switched off, a reward of VIP points hides the whole cell rather than showing a 5.
  GameConfig::Instance().enableVip = false;
  cell.Load(RewardData(ItemType::VIP_POINT, 5));
  EXPECT_FALSE(cell.IsActive());
}

TEST_F(CellsTest, ACellsNoteAndLevelAreWrittenAgainInANewLanguage) {
  CellReward& reward = Make<CellReward>("UI/Cells/CellReward");
  reward.Load(RewardData(ItemType::TIME_MACHINE_DUST_2, 1));
  CellHero& hero = Make<CellHero>("UI/Cells/CellHero");
  hero.Load(CellHeroData(HeroID::Lucius, Rarity::Elite, 40));
  // Neither cell is loaded again after the switch, so the cells themselves have to rewrite their
  // text. The second switch shows that this works more than once.
  Driver().Run("language Japanese");
  EXPECT_EQ(reward.txNote->GetText(), "2時間");
  Driver().Run("language Russian");
  EXPECT_EQ(reward.txNote->GetText(), "2 ч.");
  EXPECT_TRUE(IsTextShown("Ур.40"));
}

TEST_F(CellsTest, AClickOnARewardExplainsItOrOpensItsGear) {
  enum class Answer { Nothing, Tooltip, GearInfo };
  struct Case {
    RewardData reward;
    Answer answer;
  };
  // This gear has a main option set. The row made from the same GearID without these changes
  // expects no answer to a click.
  RewardData drawnGear = RewardData::Gear(GearID::STR_RARE_WEAPON, 3);
  drawnGear.gear->data.idMainOpt = 1;
  const Case cases[] = {
      {{ItemType::GOLD, 5}, Answer::Tooltip},
      {RewardData::Fragments({}, 10), Answer::Tooltip},
      {RewardData::RandomGear(GearSlotType::Weapon, Rarity::Elite), Answer::Tooltip},
      {drawnGear, Answer::GearInfo},
      {RewardData::Gear(GearID::STR_RARE_WEAPON), Answer::Nothing},
      {{ItemType::GEAR, 1}, Answer::Nothing},
      {RewardData::Hero(HeroID::Lucius, Rarity::Rare), Answer::Nothing},
  };
  CellReward& cell = Make<CellReward>("UI/Cells/CellReward");
  UIManager& manager = UIManager::Instance();
  // Both popups are checked on each row, so opening the wrong one fails too. Going back until
  // nothing is left keeps one row's popup from counting for the next.
  for (const Case& row : cases) {
    cell.Load(row.reward, true);
    cell.OnClick();
    EXPECT_EQ(manager.tooltips->IsActive(), row.answer == Answer::Tooltip) << ToString(row.reward.type);
    EXPECT_EQ(UIManager::IsOpen(UIKey::GEAR_INFO), row.answer == Answer::GearInfo) << ToString(row.reward.type);
    while (UIManager::CanBack()) UIManager::Back();
  }
}

TEST_F(CellsTest, ARewardOfAnySizeShowsTheHeroGearOrFragmentAtItsOwnSize) {
  const RewardData rewards[] = {RewardData::Hero(HeroID::Lucius, Rarity::Legendary),
                                RewardData::Fragments({HeroID::Lucius}, 120),
                                RewardData::RandomGear(GearSlotType::Weapon, Rarity::Elite)};
  for (const int size : {76, 104, 128}) {
    // Each size gets a prefab path of its own, such as Sized76, so the definitions do not replace
    // one another.
    const std::string path = Format("Sized{0}", size);
    Prefab::Define(path, Format(R"(<use template="UI/Cells/CellReward" size="{0}"/>)", size));
    CellReward& cell = Make<CellReward>(path);
    for (const RewardData& reward : rewards) {
      cell.Load(reward);
      const Rect outer = cell.Get<Widget>()->ScreenRect();
      // The nested cell is chosen by the record the reward holds; with neither hero nor gear it is
      // the fragment cell.
      Widget* inner = reward.hero   ? cell.cellHero->Get<Widget>()
                      : reward.gear ? cell.cellGear->Get<Widget>()
                                    : cell.cellHeroFragment->Get<Widget>();
      const Rect area = inner->ScreenRect();
      // The offsets of two opposite corners are added, so both a shift and a wrong size push the
      // sum over the limit.
      EXPECT_LT(Distance(area.min, outer.min) + Distance(area.max, outer.max), 0.1f)
          << size << ' ' << ToString(reward.type) << ": " << area.Width() << " in " << outer.Width();
    }
  }
}

TEST_F(CellsTest, AHeroShowsAscendedStarsAndHandsItsRecordToTheClick) {
  CellHero& cell = Make<CellHero>("UI/Cells/CellHero");
  cell.Load(CellHeroData(HeroID::Lucius, Rarity::MythicalPlus, 1));
  EXPECT_EQ(ShownStars(), 0);

  CellHeroData hero(HeroID::Lucius, Rarity::Ascended_3, 250);
  // The click gets the record by reference and only changes it. The selection mark is looked for
  // after RefreshCellView has drawn the cell from that record.
  hero.clickAction = {&cell, [](CellHeroData& clicked) { clicked.isSelected = true; }};
  cell.Load(hero);
  EXPECT_EQ(ShownStars(), 3);
  EXPECT_TRUE(IsTextShown("Lv.250"));
  Tap("icHero");
  cell.RefreshCellView();
  EXPECT_TRUE(cell.objSelected->IsActive());
}

TEST_F(CellsTest, TheFactionFilterReportsOnlyChanges) {
  std::vector<FactionType> chosen;
  FactionFilter& filter = Make<FactionFilter>("UI/Widgets/FactionFilter");
  filter.Init({&filter, [&](FactionType faction) { chosen.push_back(faction); }});
  // Four taps give two reports: All is already chosen at the start, the second Beast changes
  // nothing, and the last All reports None.
  for (const char* button : {"btFactionAll", "btFactionBeast", "btFactionBeast", "btFactionAll"}) Tap(button);
  EXPECT_EQ(chosen, (std::vector{FactionType::Beast, FactionType::None}));
}

TEST_F(CellsTest, ASinglePulseEndsWhereItBegan) {
  Node& node = Node::Create("pulse");
  node.Add<PingPongScale>().PlayAnimation(false);
  // The comparison is exact, so one frame has to land on the peak of 1.3 itself. The second that
  // follows is time enough to return to 1.
  EXPECT_TRUE(RunUntil([&] { return node.LocalScale().x == 1.3f; }));
  RunFor(1);
  EXPECT_EQ(node.LocalScale(), Vec2(1));
}

}  // namespace
}  // namespace qm
