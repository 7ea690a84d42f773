/*
 * Checks collision shapes and the trigger reports, sweeps and sliding built on them. The fixture
 * makes colliders from XML attributes, records every entry and exit of an area as text, and hands
 * back the reports of one physics step at a time. Moving, hiding or showing a collider reports
 * nothing by itself; the next step does. The shape tests need no world and compare overlaps with
 * distances worked out by hand.
 */
#include "engine/physics/Physics.h"

#include <gmock/gmock.h>

#include "engine/physics/Body.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PhysicsTest : public testing::Test {
 protected:
  static Collider& Make(std::string_view attributes) {
    return Prefab::Define("Collider", Format("<collider {0}/>", attributes)).Instantiate<Collider>();
  }
  static Collider& MakeUnit(std::string_view name, Vec2 position) {
    return Make(Format(R"(name="{0}" layer="Unit" radius="0.1" position="{1} {2}")", name, position.x, position.y));
  }
  // Connects listeners that note an entry as + and an exit as - before the other collider's name,
  // so one list shows both the events and their order.
  Collider& MakeArea(std::string_view attributes) {
    Collider& area = Make(attributes);
    area.onEnter.Connect(&area, [this](Collider& other) { reports.push_back("+" + other.Name()); });
    area.onExit.Connect(&area, [this](Collider& other) { reports.push_back("-" + other.Name()); });
    return area;
  }
  std::vector<std::string> Step() {
    world.Step(Time::FixedDelta());
    // Emptying the list here means that each call returns just the reports made since the last
    // one.
    return std::exchange(reports, {});
  }

  // Declared before the world and therefore destroyed after it, so a listener that fires while the
  // world is torn down still finds the list.
  std::vector<std::string> reports;
  World world;
};

TEST_F(PhysicsTest, ReportsInThePhysicsStepAndAnExitWhenEitherSideGoes) {
  Collider& a = MakeUnit("a", {0, 0});
  Collider& b = MakeUnit("b", {0.5f, 0});
  Collider& area = MakeArea(R"(radius="1")");
  EXPECT_THAT(reports, IsEmpty());
  EXPECT_THAT(Step(), ElementsAre("+a", "+b"));
  // A unit that stays inside is not reported again.
  EXPECT_THAT(Step(), IsEmpty());

  b.Hide();
  EXPECT_THAT(Step(), ElementsAre("-b"));
  area.Hide();
  EXPECT_THAT(Step(), ElementsAre("-a"));
  area.Show();
  EXPECT_THAT(Step(), ElementsAre("+a"));
  // Although the area is open again by the time of the step, the closing is not lost: the unit
  // leaves and enters anew.
  area.Hide();
  area.Show();
  EXPECT_THAT(Step(), ElementsAre("-a", "+a"));
  a.GetNode().Destroy();
  EXPECT_THAT(Step(), ElementsAre("-a"));
}

TEST_F(PhysicsTest, AUnitOpenedAgainBeforeTheNextStepKeepsItsPlaceButOneClosedThroughAStepComesLast) {
  Collider& a = MakeUnit("a", {0, 0});
  MakeUnit("b", {0, 0});
  MakeUnit("c", {0, 0});
  Collider& area = MakeArea("");
  EXPECT_THAT(Step(), ElementsAre("+a", "+b", "+c"));
  // Makes the area report every unit inside as leaving and entering again, which reveals the order
  // in which the units are kept.
  const auto reopenArea = [&] {
    area.Hide();
    area.Show();
  };

  a.Hide();
  a.Show();
  reopenArea();
  EXPECT_THAT(Step(), ElementsAre("-a", "-b", "-c", "+a", "+b", "+c"));

  // This time a step passes while the unit is closed, so it loses its place and enters after b and
  // c.
  a.Hide();
  EXPECT_THAT(Step(), ElementsAre("-a"));
  a.Show();
  reopenArea();
  EXPECT_THAT(Step(), ElementsAre("-b", "-c", "+b", "+c", "+a"));
  EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(PhysicsTest, ClosingAnAreaInItsCallbackDropsItsRemainingEntries) {
  MakeUnit("a", {0, 0});
  MakeUnit("b", {0, 0});
  Collider& area = MakeArea("");
  // Closes the area on the entry of a. The entry of b, due in the same step, is dropped, and the
  // exit of a is not reported within this step either.
  area.onEnter.Connect(&area, [&](Collider&) { area.Hide(); });
  EXPECT_THAT(Step(), ElementsAre("+a"));
}

TEST_F(PhysicsTest, AnAreaOpenedWhileTriggersReportIsFilledBeforeAWaitForTheNextStepEnds) {
  MakeUnit("a", {0, 0});
  Collider& first = MakeArea("");
  Collider& second = MakeArea(R"(name="second")");
  second.Hide();
  // The second area opens while the reports are already being made, so its entry falls in the next
  // step. The wait must end after that entry, so that code waiting for a step finds the area
  // filled.
  first.onEnter.Connect(&first, [&](Collider&) {
    second.Show();
    first.Delay(NextPhysicsStep(), [&] { reports.push_back("filled"); });
  });
  EXPECT_THAT(Step(), ElementsAre("+a"));
  EXPECT_THAT(Step(), ElementsAre("+a", "filled"));
}

TEST_F(PhysicsTest, AFastMoverDoesNotTunnel) {
  MakeUnit("a", {0.7f, 0});
  Collider& bullet = MakeArea(R"(radius="0.05")");
  // Gives the bullet a step at its starting place, from which the next move is swept.
  Step();
  // The unit and the bullet meet within 0.1 + 0.05 = 0.15. The bullet starts 0.7 away and ends 0.8
  // away, so only the path between shows the hit.
  bullet.SetPosition({1.5f, 0});
  EXPECT_THAT(Step(), ElementsAre("+a"));
}

TEST_F(PhysicsTest, ShapesFollowTheirNode) {
  // The units have a radius of 0.1, so each outside point lies further than that from the shape.
  // The turned box covers x from -0.5 to 0.5 and y from 0 to 4. The cone opens 30 degrees to
  // either side: (2, 1) lies at about 27 degrees and (1, 1) at 45.
  const struct {
    const char* attributes;
    Vec2 inside;
    Vec2 outside;
  } kCases[] = {
      {R"(radius="1" scale="2")", {1.9f, 0}, {1.6f, 1.6f}},
      {R"(radius="1" scale="2 1")", {1.9f, 0}, {0, 1.3f}},
      {R"(shape="Ellipse" size="4 2")", {0, 0.9f}, {1.8f, 0.9f}},
      {R"(shape="Box" size="4 1" offset="2 0" rotation="90")", {0, 3.9f}, {1, 0}},
      {R"(shape="Cone" radius="3" angle="60")", {2, 1}, {1, 1}},
      {R"(shape="HalfCircle" radius="2" scale="-1 1")", {-1, 1}, {0.5f, 0}},
  };
  Collider& in = MakeUnit("in", {0, 0});
  Collider& out = MakeUnit("out", {0, 0});
  for (const auto& [attributes, inside, outside] : kCases) {
    in.SetPosition(inside);
    out.SetPosition(outside);
    EXPECT_THAT(Physics::Overlap(Make(attributes).WorldShape()), ElementsAre(&in)) << attributes;
  }
}

TEST_F(PhysicsTest, AShapeIsMadeAgainWhenAParentMovesOrItsOwnNumbersChange) {
  Collider& unit = MakeUnit("unit", {2, 0});
  Node& holder = Node::Create("holder");
  // The unit at 2 has a radius of 0.1. With the holder at 1.8 the gap is 0.2: a radius of 0.5
  // reaches it, 0.05 does not (0.15 in all), and 0.05 scaled by 4 does (0.3 in all). A shape kept
  // from before a change would give the old answer.
  Collider& area = Make(R"(radius="0.5")");
  area.GetNode().SetParent(&holder);
  EXPECT_THAT(Physics::Overlap(area.WorldShape()), IsEmpty());
  holder.SetPosition({1.8f, 0});
  EXPECT_THAT(Physics::Overlap(area.WorldShape()), ElementsAre(&unit));
  area.radius = 0.05f;
  EXPECT_THAT(Physics::Overlap(area.WorldShape()), IsEmpty());
  holder.SetLocalScale(4);
  EXPECT_THAT(Physics::Overlap(area.WorldShape()), ElementsAre(&unit));
}

TEST(ShapeTest, APointMeetsABoxWithinItsReachHoweverTheBoxIsTurned) {
  // Spans -1 to 1 across and -0.5 to 0.5 up. Off the corner, (1.06, 0.56) is about 0.085 away and
  // (1.08, 0.58) about 0.113, on either side of the reach of 0.1.
  const Rect box = Rect::FromCenter({0, 0}, {2, 1});
  const struct {
    Vec2 point;  // In the box's own space.
    bool overlaps;
  } kCases[] = {
      {{0.5f, 0.2f}, true},     // Inside.
      {{0.5f, 0.55f}, true},    // Beyond an edge, within the reach.
      {{0.5f, 0.65f}, false},   // Beyond the reach, though within the box's bounds widened by it.
      {{1.06f, 0.56f}, true},   // Beyond a corner, within the reach.
      {{1.08f, 0.58f}, false},  // Beyond a corner by more than the reach, though within both bounds.
      {{-1.0999f, 0}, true},    // So near the reach that the general distance decides.
  };
  // Turning, shifting and mirroring all keep distances, so the same answers must hold under each
  // transform.
  const Transform2D kTransforms[] = {{}, Transform2D::FromPose({3, -1}, 30), Transform2D::FromPose({0, 0}, 0, {-1, 1})};
  for (const Transform2D& transform : kTransforms) {
    const Shape outline = Shape::Box(box, transform);
    for (const auto& [point, overlaps] : kCases) {
      const Shape circle = Shape::Circle(transform.Apply(point), 0.1f);
      // Asked both ways round, since the answer must not depend on which shape does the asking.
      EXPECT_EQ(circle.Overlaps(outline), overlaps) << point.x << " " << point.y << " " << transform.origin.x;
      EXPECT_EQ(outline.Overlaps(circle), overlaps) << point.x << " " << point.y << " " << transform.origin.x;
    }
  }
  // A box squashed flat is a line, and still met by what comes near it.
  const Shape line = Shape::Box(Rect::FromCenter({0, 0}, {2, 0}));
  EXPECT_TRUE(Shape::Circle({0.5f, 0.05f}, 0.1f).Overlaps(line));
  EXPECT_FALSE(Shape::Circle({0.5f, 0.2f}, 0.1f).Overlaps(line));
}

TEST(ShapeTest, ASweptCircleOrASectorMeetsABoxAsItsDistanceSaysHoweverTheBoxIsTurned) {
  const Rect box = Rect::FromCenter({0, 0}, {2, 1});
  // The last two sweeps pass the corner at (1, 0.5) at distances of about 0.04 and 0.17, against a
  // reach of 0.1.
  const struct {
    Vec2 from, to;  // A circle of radius 0.1 swept between them, in the box's own space.
    bool overlaps;
  } kSweeps[] = {
      {{0.5f, 0.2f}, {3, 0.2f}, true},      // One end inside.
      {{0, 0.8f}, {0.5f, 0.9f}, false},     // Beyond the top.
      {{1.5f, 0.6f}, {1.2f, 1.2f}, false},  // Beyond the right side.
      {{-2, 0.3f}, {2, 0.3f}, true},        // Through it, both ends outside.
      {{1.2f, 0.3f}, {0.9f, 0.7f}, true},   // Past a corner, within the reach.
      {{1.4f, 0.3f}, {0.8f, 1}, false},     // Past a corner, beyond the reach, though beyond no one side.
  };
  const struct {
    Vec2 tip;
    float degrees;  // Where the quarter circle of radius 0.5 opens.
    // The box's left side is at -1. From -1.3 the sector reaches -0.8 and enters the box, from
    // -1.6 it stops at -1.1, and turned by 180 degrees it opens away.
    bool overlaps;
  } kSectors[] = {{{-1.3f, 0}, 0, true}, {{-1.6f, 0}, 0, false}, {{-1.3f, 0}, 180, false}};
  const Transform2D kTransforms[] = {{}, Transform2D::FromPose({3, -1}, 30), Transform2D::FromPose({0, 0}, 0, {-1, 1})};
  for (const Transform2D& transform : kTransforms) {
    const Shape outline = Shape::Box(box, transform);
    for (const auto& [from, to, overlaps] : kSweeps) {
      Shape swept;
      // The circle is built where the motion ends, and Sweep takes the movement that led there,
      // not the one to come.
      Shape::Circle(transform.Apply(to), 0.1f).Sweep(transform.Apply(to) - transform.Apply(from), swept);
      EXPECT_EQ(swept.Overlaps(outline), overlaps) << from.x << " " << from.y << " " << transform.origin.x;
      EXPECT_EQ(outline.Overlaps(swept), overlaps) << from.x << " " << from.y << " " << transform.origin.x;
    }
    for (const auto& [tip, degrees, overlaps] : kSectors) {
      const Shape sector = Shape::Sector(90, transform * Transform2D::FromPose(tip, degrees, Vec2(0.5f)));
      EXPECT_EQ(sector.Overlaps(outline), overlaps) << tip.x << " " << degrees << " " << transform.origin.x;
    }
  }
}

TEST_F(PhysicsTest, AWallStopsABodyAndLetsItSlide) {
  Make(R"(layer="Wall" shape="Box" size="1 20" position="2.5 0")");
  Body& body = Node::Create("body").Add<Body>();
  body.TweenTo({30, 4}, 0.1f);
  world.StepFor(0.2f);
  // The wall's left face is at 2.5 - 0.5 = 2. The body stops there across but still covers the
  // full 4 upwards, and the 0.2 seconds outlast the tween.
  EXPECT_EQ(body.Position(), Vec2(2, 4));
}

}  // namespace
}  // namespace qm
