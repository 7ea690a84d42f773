/*
 * Tests how labyrinth floors are generated from a layout, and what the labyrinth screen shows of
 * the layout and of the stages in the save. Tests of the data lay out floors of their own through
 * a small component placed in a prefab, while tests of the screen use the game's pattern. Records
 * must be written to the save before the screen opens, since it is from them that a block knows
 * its monsters. Without records the blocks are drawn but do nothing.
 */
#include <vector>

#include "data/GameData.h"
#include "data/maze_conquest/labyrinth/ModeLabyrinthData.h"
#include "data/maze_conquest/labyrinth/UserModeLabyrinthData.h"
#include "engine/scene/Node.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "features/labyrinth/LLabyrinth.h"
#include "features/labyrinth/PopupLabyrinthMonsterInfo.h"
#include "foundation/DynamicValue.h"
#include "foundation/ui/UIKey.h"
#include "foundation/ui/UIManager.h"
#include "support/FeatureTest.h"

namespace qm {

/// A layout of its own, for floors that the tests lay out.
class FixedLabyrinthLayout final : public Component, public LabyrinthLayout {
 public:
  std::vector<LabyrinthBlockType> GetListBlockLabyrinthType() const override { return types; }

  std::vector<LabyrinthBlockType> types;
  // Makes the list readable from the node's attribute of the same name, so a test can write a
  // floor as text.
  FIELDS(types)
};

// Lets a prefab name the component in its markup, as FloorLaidOutBy does.
REGISTER(FixedLabyrinthLayout)

namespace {

using enum LabyrinthBlockType;

class LabyrinthTest : public FeatureTest {
 protected:
  static UserModeLabyrinthData& Labyrinth() { return SavePart<UserModeLabyrinthData>(); }

  // Wraps the names in a prefab with a single node: "Beginner, Shop" gives a floor whose layout
  // returns those two types in that order.
  static LabyrinthFloorData FloorLaidOutBy(std::string_view types) {
    LabyrinthFloorData floor;
    floor.labyrinthController = Prefab::Define(
        "Tests/labyrinth-layout", Format("<node component=\"FixedLabyrinthLayout\" types=\"{0}\"/>", types));
    return floor;
  }

  void OpenLabyrinth() {
    UIManager::LoadUI(UIKey::LABYRINTH);
    RunFor(0.5f);
  }

  // The screen must have been opened first, as neither the lookup nor the component is checked for
  // null.
  static LLabyrinth& Screen() { return *Interface::Find("ui_labyrinth")->GetNode().Get<LLabyrinth>(); }
  // The screen holds more blocks than a pattern may use, so those switched off themselves are left
  // out. The rest keep the order of the node tree, which the tests compare with the pattern.
  static std::vector<LabyrinthBlock*> ShownBlocks() {
    std::vector<LabyrinthBlock*> shown = Screen().GetNode().GetAllInChildren<LabyrinthBlock>();
    std::erase_if(shown, [](const LabyrinthBlock* block) { return !block->IsActiveSelf(); });
    return shown;
  }
};

TEST_F(LabyrinthTest, AFloorWithoutPatrolsIsAnEmptyLabyrinthAndCountsItsOtherBlocks) {
  const LabyrinthFloorData floor = FloorLaidOutBy("Beginner, Shop, Shop, Heal, EliteEnemy, Boss, Recruit, Revival");
  // An empty list and no list differ: a value without stages is a labyrinth that was built, and a
  // missing value means that none was. The floor is const, yet this call fills in its counts.
  const std::optional<LabyrinthStages> stages = floor.GenerateLabyrinth();
  ASSERT_TRUE(stages.has_value());
  EXPECT_TRUE(stages->empty());
  EXPECT_EQ(floor.normalEnemies, 0);
  EXPECT_EQ(floor.shops, 2);
  EXPECT_EQ(floor.heals, 1);
  EXPECT_EQ(floor.eliteEnemies, 1);
  EXPECT_EQ(floor.boss, 1);
  EXPECT_EQ(floor.recruits, 1);
  EXPECT_EQ(floor.revivals, 1);
  // Counting again starts from nothing.
  EXPECT_TRUE(floor.GenerateLabyrinth().has_value());
  EXPECT_EQ(floor.shops, 2);
}

TEST_F(LabyrinthTest, AFloorWithPatrolsBuildsNoLabyrinthAndTheStoredStagesStay) {
  const LabyrinthFloorData floor = FloorLaidOutBy("Beginner, NormalEnemy, NormalEnemy, Recruit");
  // No labyrinth comes out, but the blocks are counted all the same.
  EXPECT_FALSE(floor.GenerateLabyrinth().has_value());
  EXPECT_EQ(floor.normalEnemies, 2);
  EXPECT_EQ(floor.recruits, 1);

  // The game's own floors have patrols, so a new labyrinth leaves what the save holds.
  Labyrinth().stages[3] = {.index = 3, .blocks = {{.index = 0, .type = NormalEnemy}}};
  Labyrinth().GenerateNewLabyrinth();
  ASSERT_NE(Labyrinth().GetStageData(3), nullptr);
  EXPECT_EQ(Labyrinth().GetStageData(4), nullptr);
  EXPECT_EQ(Labyrinth().GetFloorData()->normalEnemies, 5);
}

TEST_F(LabyrinthTest, TheScreenShowsThePatternRowByRowOneTwoThreeAndBlockTapsDoNothingWithoutRecords) {
  OpenLabyrinth();
  const std::vector<LabyrinthBlockType> pattern = Screen().GetListBlockLabyrinthType();
  const std::vector<LabyrinthBlockType> expected{Beginner, NormalEnemy, NormalEnemy, Recruit, NormalEnemy,
                                                 Heal,     EliteEnemy,  NormalEnemy, Shop,    EliteEnemy,
                                                 Revival,  NormalEnemy, EliteEnemy,  Boss};
  EXPECT_EQ(pattern, expected);
  std::vector<int> perRow;
  for (const LabyrinthStage* row : Screen().GetNode().GetAllInChildren<LabyrinthStage>()) {
    // Rows have a fixed set of blocks of which some are switched off, so the shown ones are
    // counted. The rows add up to 1+2+3+2+3+2+1 = 14, the length of the pattern.
    int shown = 0;
    for (const Node* block : row->objBlocks) shown += block->IsActiveSelf() ? 1 : 0;
    perRow.push_back(shown);
  }
  EXPECT_EQ(perRow, (std::vector<int>{1, 2, 3, 2, 3, 2, 1}));
  std::vector<LabyrinthBlockType> drawn;
  for (const LabyrinthBlock* block : ShownBlocks()) drawn.push_back(block->blockType);
  EXPECT_EQ(drawn, expected);
  // No stage is stored, so the tap has no monsters to show and the popup stays closed.
  Tap("ui_labyrinth/objBlocks");
  RunFor(0.5f);
  EXPECT_FALSE(Screen().popupMonsterInfo->IsActive());
}

TEST_F(LabyrinthTest, EveryBlockTakesItsKindEvenWhenAnEarlierOneHasNoPictureForIt) {
  OpenLabyrinth();
  const std::vector<LabyrinthBlockType> pattern = Screen().GetListBlockLabyrinthType();
  // Collected before the screen is hidden and used again after it is shown; this relies on the
  // screen keeping its blocks instead of making new ones.
  const std::vector<LabyrinthBlock*> shown = ShownBlocks();
  // Clears the kinds set by the first showing, which would otherwise satisfy the check without any
  // work by the second.
  for (LabyrinthBlock* block : shown) block->blockType = None;
  // Leaves the second block a single picture, too few for its kind. The blocks after it must still
  // receive theirs.
  shown[1]->objects.resize(1);
  LLabyrinth& screen = Screen();
  screen.Hide();
  screen.Show();
  std::vector<LabyrinthBlockType> kinds;
  for (const LabyrinthBlock* block : shown) kinds.push_back(block->blockType);
  EXPECT_EQ(kinds, pattern);
}

TEST_F(LabyrinthTest, AStoredMonsterShowsItsTeamAndItsBattleButtonSaysTheBattleIsComingRatherThanStartOne) {
  Labyrinth().stageIndex = 0;
  const std::optional<LabyrinthMonsterData> monsters = Labyrinth().GenerateMonsterData(0);
  ASSERT_TRUE(monsters.has_value());
  // The monsters are stored for stage 0, the current one, before the screen opens. The same tap
  // that did nothing without records now opens the popup.
  Labyrinth().stages[0] = {.index = 0, .blocks = {{.index = 0, .type = NormalEnemy, .monsters = monsters}}};
  OpenLabyrinth();
  Tap("ui_labyrinth/objBlocks");
  RunFor(0.5f);
  ASSERT_TRUE(Screen().popupMonsterInfo->IsActive());
  EXPECT_EQ(Screen().popupMonsterInfo->txName->GetText(), "Patrol");
  const GameMode before = DynamicValue::gameMode;
  Tap("popupMonsterInfo/btBattle");
  RunFor(0.5f);
  EXPECT_EQ(ToastText(), "Coming soon next updated");
  // Neither the mode nor the last challenge index may change, since a battle would begin by
  // setting them; -1 means that none was chosen.
  EXPECT_EQ(DynamicValue::gameMode.Get(), before);
  EXPECT_EQ(DynamicValue::lastChallengeLabyrinthIndex.Get(), -1);
}

}  // namespace
}  // namespace qm
