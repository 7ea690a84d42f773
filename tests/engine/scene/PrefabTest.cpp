/*
 * Builds small prefabs from XML strings in a world of the test's own and checks the nodes,
 * component fields and errors that come out. The component classes at the top give their fields to
 * the markup by macro, so attribute and node names in the strings must match those fields. Define
 * takes the markup under a name, later markup refers to that name with a use element, and
 * Instantiate makes the nodes and binds the fields.
 */
#include "engine/scene/Prefab.h"

#include <gmock/gmock.h>

#include "engine/scene/Blueprint.h"
#include "engine/scene/World.h"

namespace qm {
namespace {

// Angry is 10 and not 1, so a value told as a number cannot be mistaken for the place in the list.
NAMED_ENUM(Mood, Calm, Angry = 10);

struct Lamp : Component {
  int watts = 0;
  std::string label;
  FIELDS(watts, label)
};
REGISTER(Lamp)
REGISTER_ELEMENT(lamp, Lamp)

struct Room : Component {
  // A Ref must find a node of the field's name, or Instantiate throws, whereas an OptionalRef such
  // as the rug may stay empty.
  Ref<Lamp> ceiling;
  OptionalRef<Node> rug;
  FIELDS(ceiling, rug)
};

struct Study final : Room {
  // Collects the lamps of this name in tree order, or those that fit a pattern such as "bulb*"
  // when the attribute gives one.
  std::vector<Ref<Lamp>> reading;
  std::vector<Vec2> corners;
  Mood mood = Mood::Calm;
  FIELDS(reading, corners, mood)
};
REGISTER(Study)

class PrefabTest : public testing::Test {
  World world;
};

TEST_F(PrefabTest, BindsOwnAndInheritedFieldsAlsoInsideHiddenNodes) {
  // These lamps carry the names of the study's fields, yet must not be bound: nodes inside a used
  // template are not the study's own. Were they, 1 and 2 would show up in the watts below.
  Prefab::Define("Shelf", R"(<node><lamp name="ceiling" watts="1"/><lamp name="reading" watts="2"/></node>)");
  const auto& study = Prefab::Define("Study", R"(
    <node component="Study" mood="Angry" corners="0 1, 2 3">
      <use template="Shelf"/>
      <node hidden="true"><node><lamp name="ceiling" watts="60"/></node></node>
      <node><lamp name="reading" watts="10"/></node>
      <lamp name="reading" watts="20"/>
    </node>)")
                          .Instantiate<Study>();

  // The lamp lies two levels down in a hidden node. Hiding makes it inactive but does not keep it
  // from being bound.
  EXPECT_EQ(study.ceiling->watts, 60);
  EXPECT_FALSE(study.ceiling->IsActive());
  EXPECT_FALSE(study.rug);
  EXPECT_THAT(Mapped(study.reading, &Lamp::watts), testing::ElementsAre(10, 20));
  EXPECT_THAT(study.corners, testing::ElementsAre(Vec2(0, 1), Vec2(2, 3)));
  EXPECT_EQ(study.mood, Mood::Angry);
}

TEST_F(PrefabTest, ExtendsATemplateWithParametersSlotsAndOverrides) {
  // The title has a default and the badge has none. Nobody passes a badge, so its node is left
  // out, which the child count below relies on.
  Prefab::Define("Frame", R"(
    <node params="title=Untitled, badge">
      <lamp name="top" label="- $title -" watts="1"/>
      <node name="badge" if="$badge"/>
      <node name="inside"><slot/><node name="footer"/></node>
      <node name="spare"/>
    </node>)");
  // Fills the slot of Frame and opens a slot of its own inside the page, so children given to
  // Framed land one level deeper.
  Prefab::Define("Framed", R"(<use template="Frame"><node name="header"/><node name="page"><slot/></node></use>)");
  // Framed does not declare the title, yet it reaches the label in Frame. The set element changes
  // the top lamp from 1 watt to 5.
  const Node& root = Prefab::Define("Letter", R"(
    <use template="Framed" title="Hello" position="1 2">
      <set node="top" watts="5"/>
      <remove node="spare"/>
      <node name="words"/>
    </use>)")
                         .Instantiate();

  EXPECT_EQ(root.Position(), Vec2(1, 2));
  EXPECT_EQ(root.GetInChildren<Lamp>()->label, "- Hello -");
  EXPECT_EQ(root.GetInChildren<Lamp>()->watts, 5);
  // Frame has four children: the badge is left out and the spare removed, so top and inside
  // remain.
  EXPECT_EQ(root.ChildCount(), 2);
  EXPECT_EQ(root.Find("words")->Path(), "Letter/inside/page/words");
  // The header and the page took the slot's place at 0 and 1, which moves the footer to 2.
  EXPECT_EQ(root.Find("footer")->SiblingIndex(), 2);
}

TEST_F(PrefabTest, EachUseThatGivesATemplateOnlyANameGetsNodesOfItsOwn) {
  Prefab::Define("Bulb", R"(<lamp watts="40"><lamp name="spare"/></lamp>)");
  Prefab::Define("Tag", R"(<lamp params="name=none" label="$name"/>)");
  // The first and the third use give nothing but a name, so they could share one built template.
  // The set inside bulb1 must not reach the spare lamp of bulb0.
  const Node& hall = Prefab::Define("Hall", R"(
    <node component="Study" reading="bulb*">
      <use template="Bulb" name="bulb0"/>
      <use template="Bulb" name="bulb1"><set node="spare" watts="7"/></use>
      <use template="Bulb" name="ceiling"/>
      <use template="Tag" name="first"/>
      <use template="Tag" name="second"/>
    </node>)")
                         .Instantiate();

  const Study& study = *hall.Get<Study>();
  EXPECT_THAT(Mapped(study.reading, [](const Ref<Lamp>& lamp) { return lamp->GetNode().Name(); }),
              testing::ElementsAre("bulb0", "bulb1"));
  EXPECT_EQ(study.reading[0]->GetNode().Find("spare")->Get<Lamp>()->watts, 0);
  EXPECT_EQ(study.reading[1]->GetNode().Find("spare")->Get<Lamp>()->watts, 7);
  EXPECT_EQ(study.ceiling->watts, 40);
  EXPECT_THAT(Mapped(hall.Children(), [](const auto& child) { return child->template Get<Lamp>()->label; }),
              testing::ElementsAre("", "", "", "first", "second"))
      << "a template that takes its name as a parameter";
}

TEST_F(PrefabTest, ACopyOfAUseGivenOnlyANameTakesNoChildrenMeantForAnotherCopysSlot) {
  Prefab::Define("Pocket", R"(<node><node name="lining"/><node name="inside"><slot/></node></node>)");
  // The lining of the outer pocket holds an inner pocket with an open slot, while the outer
  // pocket's own slot is removed. The key must not slip into the inner one.
  const Node& coat = Prefab::Define("Coat", R"(
    <node>
      <use template="Pocket" name="outer">
        <set node="lining"><use template="Pocket" name="inner"/></set>
        <remove node="inside"/>
        <node name="key"/>
      </use>
    </node>)")
                         .Instantiate();

  EXPECT_EQ(coat.Find("key")->Path(), "Coat/outer/key") << "its own slot is gone, so it goes last";
}

TEST_F(PrefabTest, NamesFileAndLineOfEachFault) {
  const std::pair<const char*, const char*> kFaults[] = {
      {"<chair/>", "unknown element <chair>"},
      {R"(<lamp volts="3"/>)", "unknown attribute \"volts\""},
      {R"(<lamp watts="many"/>)", "expected a whole number"},
      {R"(<lamp style="tall"/>)", "unknown style"},
      {R"(<node component="Attic"/>)", "unknown component"},
      {R"(<node component="Study"/>)", "no fitting node \"ceiling\""},
      {R"(<use template="Nowhere"/>)", "unknown template"},
      {R"(<use template="Faulty"/>)", "uses itself"},
  };
  for (const auto& [element, message] : kFaults) {
    const Prefab prefab = Prefab::Define("Faulty", Format("<node>\n{0}\n</node>", element));
    EXPECT_THAT([&] { prefab.Instantiate(); }, testing::ThrowsMessage<ContentError>(testing::AllOf(
                                                   testing::StartsWith("Faulty.xml:2:"), testing::HasSubstr(message))));
    // A prefab that fails halfway leaves no nodes behind in the scene.
    EXPECT_EQ(World::SceneRoot().ChildCount(), 0);
  }
}

TEST_F(PrefabTest, TellsAWatchWhatEachAttributeSetsBesideTheClasssOwnValue) {
  std::vector<std::string> told;
  const FieldSettingWatch watch([&](const FieldSetting& setting) {
    told.push_back(fmt::format("{}:{} {}.{} {} -> {}{}", setting.attribute.file, setting.attribute.value.Line(),
                               setting.className, setting.field, setting.classValue.Dump(),
                               setting.templateValue.Dump(), setting.replacesAnother ? " over another" : ""));
  });
  // The watts equal the class's own value and are told all the same, as 0 -> 0.
  Prefab::Define("Lit", R"(<lamp watts="0" label="$label" params="label=lit"/>)");
  Prefab::Define("Watched", R"(<node component="Study" mood="Angry">
      <use template="Lit" name="ceiling"/>
      <use template="Lit" name="reading" watts="60" label="desk"/>
    </node>)")
      .Instantiate();

  // The references that the study binds are not values, and are not told.
  EXPECT_THAT(told, testing::UnorderedElementsAre("Watched.xml:1 Study.mood 0 -> 10", "Lit.xml:1 Lamp.watts 0 -> 0",
                                                  "Lit.xml:1 Lamp.label \"\" -> \"lit\"",
                                                  "Watched.xml:3 Lamp.watts 0 -> 60 over another",
                                                  "Watched.xml:3 Lamp.label \"\" -> \"desk\" over another"));
}

}  // namespace
}  // namespace qm
