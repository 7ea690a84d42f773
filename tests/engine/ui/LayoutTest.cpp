/*
 * Lays out markup on a screen of 720 by 1280 and checks where widgets land, how they follow
 * changes, and how texts wrap, overflow and are translated. A table covers the plain placements,
 * and the tests after it change a canvas that is already built. Most of these ask for a place or
 * size right after the change without stepping a frame, so the layout must be brought up to date
 * when it is asked for.
 */
#include "engine/text/TextBlock.h"
#include "engine/ui/Interface.h"
#include "engine/ui/InterfaceFixture.h"
#include "engine/ui/Text.h"

namespace qm {
namespace {

using LayoutTest = InterfaceFixture;

struct Case {
  const char* name;
  const char* widgets;
  /// Of the widget "x" on the screen.
  Vec2 corner, size;
};

// In the column only the boxes of 40 and 60 count: 5 + 40 + 10 + 60 + 5 = 120 tall, and 60 + 2 * 5
// = 70 wide. Hidden, empty and pinned children take neither room nor gap. In the growing row, 720
// - 100 - 2 * 10 = 600 is shared 1 to 2, so "x" is 400 wide and begins at 100 + 10 + 200 + 10 =
// 320. The grid is 210 wide, so its lone last box begins at (210 - 100) / 2 = 55. The fit box
// scales by 52 / 104, which makes 26 into 13.
const Case kCases[] = {
    {"centred unless pinned", R"(<box name="x" size="100"/>)", {310, 590}, {100, 100}},
    {"pinned to a corner", R"(<box name="x" size="100" right="10" bottom="20"/>)", {610, 1160}, {100, 100}},
    {"stretched", R"(<box name="x" inset="10" top="100"/>)", {10, 100}, {700, 1170}},
    {"a plain node counts for nothing", R"(<node><box name="x" size="50" left="0" top="0"/></node>)", {0, 0}, {50, 50}},
    {"a column fits what is shown",
     R"(<column name="x" left="0" top="0" pad="5" gap="10">
          <box size="40"/><box size="90" hidden="true"/><text/><box size="60"/><box size="500" top="0"/>
        </column>)",
     {0, 0},
     {70, 120}},
    {"growing shares what is left",
     R"(<row left="0" right="0" top="0" gap="10">
          <box size="100"/><box grow="1" height="100"/><box name="x" grow="2" height="50"/>
        </row>)",
     {320, 25},
     {400, 50}},
    {"spread",
     R"(<row inset="0" justify="Spread"><box size="80"/><box name="x" size="80"/></row>)",
     {640, 600},
     {80, 80}},
    {"a grid centres its last line",
     R"(<grid left="0" top="0" columns="2" gap="10" justify="Center">
          <box size="100"/><box size="100"/><box name="x" size="100"/>
        </grid>)",
     {55, 110},
     {100, 100}},
    {"a popup covers the screen from anywhere",
     R"(<box size="100" left="7" top="9"><popup name="x"/></box>)",
     {0, 0},
     {720, 1280}},
    {"a fit box scales its content to its own size",
     R"(<fit size="52" left="0" top="0"><box size="104"><box name="x" size="26" right="0" bottom="0"/></box></fit>)",
     {39, 39},
     {13, 13}},
    {"a scroll view gives way",
     R"(<column inset="0" gap="0"><box height="280"/><scroll name="x"><box height="5000"/></scroll></column>)",
     {0, 280},
     {720, 1000}},
};

TEST_F(LayoutTest, PlacesWidgets) {
  for (const Case& row : kCases) {
    Build(row.widgets);
    const Rect area = The("x").ScreenRect();
    EXPECT_LT(Distance(area.min, row.corner) + Distance(area.Size(), row.size), 0.01f)
        << row.name << ": " << area.min.x << ' ' << area.min.y << ' ' << area.Width() << 'x' << area.Height();
  }
}

TEST_F(LayoutTest, FollowsChangesAndKeepsAnOffset) {
  Build(R"(<column top="0" gap="0"><box name="first" size="100"/><box name="second" size="100"/></column>)");
  The("second").SetOffset({30, 0});
  The("first").Hide();
  // The second box moves up into the place of the hidden one and keeps its offset: 360 + 30 = 390
  // across, 50 down.
  EXPECT_LT(Distance(The("second").ScreenCenter(), {390, 50}), 0.01f);
  // In the world, 100 screen units make one, counted from the middle with y upwards: (390 - 360) /
  // 100 = 0.3 and (640 - 50) / 100 = 5.9.
  EXPECT_LT(Distance(The("second").Position(), {0.3f, 5.9f}), 0.001f);
}

TEST_F(LayoutTest, ACarriedWidgetStaysWhereItWasUntilARowTakesIt) {
  Build(R"(<row name="row" top="0"><box size="100"/><box name="x" size="100"/></row><box name="hand" inset="0"/>)");
  const Vec2 home = The("x").ScreenCenter();
  The("x").GetNode().SetParent(&The("hand").GetNode());
  EXPECT_LT(Distance(The("x").ScreenCenter(), home), 0.01f);
  // The row must drop this place when it takes the widget back, or "x" would not return to where
  // it began.
  The("x").MoveToScreen({5, 900});
  The("x").GetNode().SetParent(&The("row").GetNode());
  EXPECT_LT(Distance(The("x").ScreenCenter(), home), 0.01f);
}

TEST_F(LayoutTest, ALongTextWrapsThenShrinksThenReportsOverflow) {
  Build(R"(<row width="300"><text name="short" text="HP"/><text name="long" text="one two three four five six"/></row>
           <text name="boxed" width="120" height="34" text="one two three"/>)");
  // More than one and a half times the height of the one-line text means that the long one has
  // wrapped.
  EXPECT_GT(The("long").Size().y, The("short").Size().y * 1.5f);
  EXPECT_FALSE(The<Text>("long").Overflows());
  EXPECT_FALSE(The<Text>("boxed").Overflows());
  The<Text>("boxed").SetText("one two three four five six seven eight nine ten");
  EXPECT_TRUE(The<Text>("boxed").Overflows());
}

TEST_F(LayoutTest, OnlyKeysAreTranslatedAndAgainAfterAChangeOfLanguage) {
  Build(R"(<text name="key" text="Buy" hidden="true"/><text name="plain" text="Buy"/>)");
  // Text from the markup is a key, but text set by code is shown as it is, even where a key stood
  // before.
  The<Text>("plain").SetText("Sell");
  // The second language shows that translating starts from the key again: "ru:Buy", not
  // "ru:vi:Buy".
  for (const std::string language : {"vi:", "ru:"}) {
    Text::SetTranslator([language](std::string_view key) { return language + std::string(key); });
    EXPECT_EQ(The<Text>("key").GetText(), language + "Buy");
    EXPECT_EQ(The<Text>("plain").GetText(), "Sell");
  }
}

TEST_F(LayoutTest, AnUnchangedInterfaceDoesNoWork) {
  Build(R"(<popup title="Title"><text name="x"/><button text="Buy"/></popup>)");
  The<Text>("x").SetText("same");
  world.StepFor(1);
  // The counts are not tied to this canvas, so they are read once it has settled and only compared
  // with later ones. Setting the same text again must lay out and shape nothing.
  const size_t layouts = Interface::LayoutCount();
  const size_t shapings = TextBlock::ShapeCount();
  The<Text>("x").SetText("same");
  world.StepFor(1);
  EXPECT_EQ(Interface::LayoutCount(), layouts);
  EXPECT_EQ(TextBlock::ShapeCount(), shapings);
}

}  // namespace
}  // namespace qm
