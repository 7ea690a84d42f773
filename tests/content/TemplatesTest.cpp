#include "driver/TemplateFields.h"

#include <gmock/gmock.h>

#include "engine/scene/Prefab.h"
#include "support/GameTest.h"

namespace qm {
namespace {

/// The fixture has loaded every table already, and strictly.
using ContentTest = GameTest;

TEST_F(ContentTest, EveryTemplateLoadsAndBinds) {
  for (const std::string& file : TemplateFields::Instantiable()) {
    Guarded([&] { Prefab(file.substr(0, file.rfind('.'))).InstantiateHidden().Destroy(); });
  }
}

// The boss template writes its body radius on the line after its reason, and its intro on a line of its own.
TEST_F(ContentTest, TheSweepNamesTheLineOfEachValueThatATemplateSetsAndWhetherItsReasonStandsBesideIt) {
  const std::vector<std::string> described = Mapped(TemplateFields::Sweep(), TemplateFields::Describe);
  EXPECT_THAT(described, testing::IsSupersetOf({
                             "Prefabs/Units/boss.xml:2 BossBear_1000.bodyOffset 0.3 -> 0.7 (explained)",
                             "Prefabs/Units/boss.xml:3 BossBear_1000.animIntro \"\" -> \"move\" (explained)",
                             "Prefabs/Units/boss.xml:4 HealthBar.maxSizeBar 0.7 -> 1.4",
                         }));
}

}  // namespace
}  // namespace qm
