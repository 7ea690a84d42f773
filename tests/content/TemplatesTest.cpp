#include "driver/TemplateFields.h"

#include <gmock/gmock.h>

#include <set>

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

// The values that the game's rules give these classes; a template that sets another says why just before it.
TEST_F(ContentTest, ATemplateThatFliesTurnsOrPoolsOtherwiseThanItsClassSaysWhy) {
  const std::set<std::string> classFields = {
      "BaseBullet.moveSpeed",
      "TrailBullet.lifeTime",
      "TrailBullet.isPooling",
      "ParabolProjectile.height",
      "ParabolProjectile.durationToMovePerUnit",
      "HomingBullet.speedMin",
      "HomingBullet.speedMax",
      "HomingBullet.turnSpeed",
      "HomingBullet.delayMaxSpeed",
      "HomingBullet.delayBeforeChase",
      "AutoRotate.speed",
      "PingPongAlpha.alphaMin",
      "PingPongAlpha.flashSpeed",
  };
  // Every unit has these, whatever its class.
  const std::set<std::string> unitFields = {"bodyOffset", "volumeAttack", "isMoveIntro", "isMoveable", "isPooling"};
  for (const TemplateFields::Setting& setting : TemplateFields::Sweep()) {
    const bool isStated = classFields.contains(setting.className + "." + setting.field) ||
                          (setting.file.starts_with("Prefabs/") && unitFields.contains(setting.field));
    if (isStated && !setting.KeepsClassValue()) EXPECT_TRUE(setting.isExplained) << TemplateFields::Describe(setting);
  }
}

}  // namespace
}  // namespace qm
