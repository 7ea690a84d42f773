/*
 * Turns structs with declared fields into JSON and back, once as stored text, which forgives
 * missing and unknown members, and once as a table, which reports them with file and line.
 */
#include "engine/core/Fields.h"

#include <gmock/gmock.h>

#include "engine/core/OrderedMap.h"

namespace qm {
namespace {

// The gap between 0 and 10 matters: the table test uses 3 as a number that names no metal.
NAMED_ENUM(Metal, Iron, Gold = 10);

struct Tool : Polymorphic {
  float weight = 0.1f;
  FIELDS(weight)
};

struct Hammer final : Tool {
  Metal head = Metal::Iron;
  FIELDS(head)
};
REGISTER(Hammer)

struct Chest {
  int locks = 2;
  double openedAt = 0;
  OrderedMap<Metal, int64_t> bars;
  std::vector<std::shared_ptr<Tool>> tools;
  std::optional<std::string> owner;
  FIELDS(locks, openedAt, bars, tools, owner)
};

TEST(FieldsTest, RoundTripsInTheOrderOfTheFieldsAndTheMap) {
  // The bars stand as 10 before 0, so a map that sorted its keys would fail, and 5000000000 needs
  // 64 bits. A plain Tool is written without a class, while a Hammer adds its own after the fields
  // of base and derived type.
  const std::string text = R"({"locks":3,"openedAt":1700000000000.0,"bars":{"10":5000000000,"0":1},)"
                           R"("tools":[{"weight":0.3},{"weight":2.0,"head":10,"class":"Hammer"}],"owner":null})";
  EXPECT_EQ(ToJson(TryFromJsonText<Chest>(text).value()).Dump(), text);
}

TEST(FieldsTest, AStoredTextMayLackOrAddMembersButNotMistypeThem) {
  EXPECT_EQ(TryFromJsonText<Chest>(R"({"hinges":4,"bars":null})").value().locks, 2);
  // 3000000000 is a whole number but does not fit the 32-bit locks, so it counts as mistyped.
  for (const std::string text : {R"({"locks":"3"})", R"({"locks":3000000000})", R"({"locks":1.5})", R"({"tools":{}})",
                                 R"({"locks":)", "[]", "null"}) {
    EXPECT_FALSE(TryFromJsonText<Chest>(text)) << text;
  }
  EXPECT_FALSE(Json::TryParse(std::string(100000, '[')));
}

TEST(FieldsTest, ATableNamesFileAndLineOfAnythingUnknown) {
  for (const std::string member :
       {R"("hinges": 4)", R"("bars": {"Tin": 1})", R"("bars": {"3": 1})", R"("tools": [{"class": "Saw"}])"}) {
    Chest chest;
    const Json table = Json::Parse("{\n\"locks\": 1,\n" + member + "\n}");
    EXPECT_THAT([&] { ReadField(chest, table, FieldReader(FieldReader::Mode::Table, "chest.json")); },
                testing::ThrowsMessage<ContentError>(testing::StartsWith("chest.json:3:")));
  }
}

}  // namespace
}  // namespace qm
