/*
 * Builds small canvases from markup, feeds them pointer, key, wheel and text input, and checks
 * what buttons, toggles, sliders, inputs, scroll views, lists and joysticks make of it. Widgets
 * are looked up by name, mostly "x", in the canvas built last. A widget that is not pinned lies in
 * the middle of the screen, which is why so many tests press at kMiddle.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/InterfaceFixture.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"

namespace qm {
namespace {

constexpr Vec2 kMiddle{360, 640};

class ControlsTest : public InterfaceFixture {
 protected:
  // Must follow each Build, since the listener belongs to the "x" of the canvas built last; the
  // count starts again at 0.
  void CountClicks() {
    clicks = 0;
    The<Button>("x").OnClick(root, [this] { ++clicks; });
  }

  int clicks = 0;
};

// Each row puts "x" under kMiddle, and what lies over or around it decides whether the tap
// arrives. In the last row the tap area would reach down to y = 1050, but its mask ends at y =
// 100, so a tap at 640 misses it.
TEST_F(ControlsTest, ATapReachesOnlyAnUncoveredEnabledButton) {
  const struct {
    const char* name;
    const char* widgets;
    int clicks;
  } cases[] = {
      {"plain", R"(<button name="x"/>)", 1},
      {"under a decoration", R"(<button name="x"/><icon picture="UI/star"/>)", 1},
      {"hidden", R"(<button name="x" hidden="true"/>)", 0},
      {"in a disabled group", R"(<box interactable="false"><button name="x"/></box>)", 0},
      {"under a dim", R"(<button name="x"/><dim/>)", 0},
      {"under a dim that ignores the pointer", R"(<button name="x"/><dim ignoresPointer="true"/>)", 1},
      {"lifted above a dim", R"(<button name="x" component="Canvas" sortingOrder="1"/><dim/>)", 1},
      {"in a spotlight", R"(<button name="x"/><spotlight target="x"/>)", 1},
      {"beside a spotlight", R"(<button name="x"/><button name="y" top="0"/><spotlight target="y"/>)", 0},
      {"masked away", R"(<box top="0" size="100" mask="true"><tapArea name="x" size="2000"/></box>)", 0},
  };
  for (const auto& row : cases) {
    Build(row.widgets);
    CountClicks();
    Tap(kMiddle);
    EXPECT_EQ(clicks, row.clicks) << row.name;
  }
}

// The canvas around it draws in layer UI at order 0. Layers are compared before orders: "Default"
// at 9 still gives way to UI at 0, while "ScreenOverlay" at -3 wins and keeps its -3.
TEST_F(ControlsTest, ACanvasInsideAnotherIsDrawnInTheHigherOfTheirPlaces) {
  const struct {
    const char* inner;
    SortingLayer layer;
    int order;
  } cases[] = {
      {R"(sortingLayer="UI" sortingOrder="1")", SortingLayer::UI, 1},
      {R"(sortingLayer="UI" sortingOrder="-1")", SortingLayer::UI, 0},
      {R"(sortingLayer="UI" sortingOrder="0")", SortingLayer::UI, 0},
      {R"(sortingLayer="Default" sortingOrder="9")", SortingLayer::UI, 0},
      {R"(sortingLayer="ScreenOverlay" sortingOrder="-3")", SortingLayer::ScreenOverlay, -3},
  };
  for (const auto& row : cases) {
    Build(std::string(R"(<box name="x" component="Canvas" )") + row.inner + "/>");
    EXPECT_EQ(The<Canvas>("x").DrawnSorting(), std::tuple(row.layer, row.order)) << row.inner;
  }
}

// The interruptions look "x" up only when they are called, so each acts on the button that its own
// round has built. Some of them may end the press before the pointer goes up, yet the release must
// be heard exactly once.
TEST_F(ControlsTest, APressThatIsCutShortIsReleasedButIsNoClick) {
  const std::function<void()> interruptions[] = {
      [&] { Move({10, 10}); },
      [&] { The("x").Hide(); },
      [&] { The("x").interactable = false; },
      [&] { world.StepFor(Button::kHoldSeconds + 0.1f); },
  };
  for (const auto& interrupt : interruptions) {
    Build(R"(<button name="x"/>)");
    CountClicks();
    int releases = 0;
    The<Button>("x").onRelease.Connect(root, [&] { ++releases; });
    The<Button>("x").onHold.Connect(root, [] {});
    Press(kMiddle);
    interrupt();
    Release();
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(clicks, 0);
  }
}

TEST_F(ControlsTest, AGroupKeepsOneToggleOn) {
  Build(R"(<tabs name="tabs"><tab name="a" isOn="true"/><tab name="b"/></tabs>)");
  std::vector<int> heard;
  The<ToggleGroup>("tabs").onSelected.Connect(root, [&](int index) { heard.push_back(index); });
  Tap("b");
  // Tapping the toggle that is already on adds no second 1 to what is heard.
  Tap("b");
  EXPECT_FALSE(The<Toggle>("a").IsOn());
  The<Toggle>("a").SetOnWithoutNotify(true);
  EXPECT_FALSE(The<Toggle>("b").IsOn());
  The<ToggleGroup>("tabs").Select(0);
  // The first tap on "b" gives the 1. The silent switch to "a" and Select(0) together add a single
  // 0.
  EXPECT_EQ(heard, (std::vector{1, 0}));
}

TEST_F(ControlsTest, ASliderFollowsThePointerWithinItsRange) {
  Build(R"(<slider name="x" width="400" maxValue="10" wholeNumbers="true"/>)");
  // The slider spans x from 160 to 560, about 40 for each whole value, so a press at 365 comes to
  // about 5.1 and rounds to 5.
  Press(kMiddle + Vec2(5, 0));
  EXPECT_EQ(The<Slider>("x").Value(), 5);
  // Far above the slider and past its right end: the press still steers it, and the value stops at
  // the maximum.
  Move({700, 100});
  EXPECT_EQ(The<Slider>("x").Value(), 10);
}

TEST_F(ControlsTest, AnInputEditsWholeCharactersAndTakesNoMarkup) {
  Build(R"(<input name="x" width="400" characterLimit="6"/><input name="digits" top="0" content="Integer"/>)");
  Tap("x");
  // The line break is dropped, and the limit of six counts characters rather than bytes: the last
  // one that fits is 士, and the "!" is left out. Left and Backspace then remove 騎 as a whole.
  Input::FeedText("<i>\nя騎士!");
  Input::FeedKey(Key::Left, true);
  Input::FeedKey(Key::Backspace, true);
  // No Step comes between the keys for "x" and this tap, so each field must still get what was
  // meant for it.
  Tap("digits");
  Input::FeedText("1a2");
  Step();
  EXPECT_EQ(The<TextInput>("x").GetText(), "<i>я士");
  // What is shown must differ from what was typed, or the "<i>" would be read as markup.
  EXPECT_NE(The<Text>("x/inputText").GetText(), "<i>я士");
  EXPECT_EQ(The<TextInput>("digits").GetText(), "12");
}

TEST_F(ControlsTest, DraggingAScrollViewCancelsTheTapCoastsAndComesToRestInside) {
  Build(R"(<scroll name="view" inset="0"><tapArea name="x" width="700" height="1600"/></scroll>)");
  CountClicks();
  auto& view = The<ScrollView>("view");
  Press(kMiddle);
  // The content is 1600 tall in a view of 1280, so it scrolls from 0 to 320. The drag covers 120
  // of that, and coasting brings the rest, stopping exactly at the end.
  for (float y : {600, 560, 520}) Move({360, y});
  Release();
  EXPECT_EQ(clicks, 0);
  world.StepFor(3);
  EXPECT_FALSE(view.IsMoving());
  EXPECT_EQ(view.Scroll(), 320);
  Input::FeedWheel(1);
  world.StepFor(2);
  // One notch of the wheel goes back by 120, from 320 to 200.
  EXPECT_EQ(view.Scroll(), 200);
}

TEST_F(ControlsTest, AListKeepsOnlyTheCellsInSight) {
  Prefab::Define("Test/cell", R"(<text height="90"/>)");
  Build(R"(<list name="x" cell="Test/cell" columns="2" width="400" height="300"/>)");
  auto& list = The<ListView>("x");
  const auto show = [&](int count) {
    list.Show<Text>(root, count, [](Text& cell, int index) { cell.SetText(std::to_string(index)); });
  };
  show(20'000);
  // With two columns, index 15001 is in row 7500, which comes to rest in the middle of the list. A
  // height of 300 then touches at most five rows of 90, which makes the ten cells allowed below.
  list.ScrollToIndex(15'001);
  Text& cell = *Ref(list.CellAt(15'001))->Get<Text>();
  EXPECT_EQ(cell.GetText(), "15001");
  EXPECT_NEAR(cell.ScreenCenter().y, kMiddle.y, 0.5f);
  EXPECT_LE(list.GetNode().ChildCount(), 10);
  // The list was scrolled far down, so cell 0 exists only if the shorter list brings the scroll
  // back into its range.
  show(3);
  EXPECT_NE(list.CellAt(0), nullptr);
  EXPECT_FALSE(The("whenEmpty").IsActive());
  show(0);
  EXPECT_TRUE(The("whenEmpty").IsActive());
}

TEST_F(ControlsTest, AJoystickIsSteeredByPointerOrKeysAndRestsWhenHidden) {
  Build(R"(<joystick name="x" usesKeys="true"/>)");
  auto& stick = The<Joystick>("x");
  Press(kMiddle + Vec2(50));
  // The press is off the joystick's middle, yet it gives no direction: the stick is steered from
  // where the press began. Moving straight up from there gives {0, 1}, as y grows downwards on the
  // screen but upwards in a direction.
  EXPECT_EQ(stick.Direction(), Vec2(0));
  Move({410, 100});
  EXPECT_LT(Distance(stick.Direction(), {0, 1}), 0.001f);
  Input::FeedKey(Key::A, true);
  Release();
  EXPECT_EQ(stick.Direction(), Vec2(-1, 0));
  // Key A is still down and no frame has passed, so hiding alone must put the stick to rest.
  stick.Hide();
  EXPECT_EQ(stick.Direction(), Vec2(0));
}

}  // namespace
}  // namespace qm
