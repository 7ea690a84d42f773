#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace qm {

class Button;
class Text;
class UserHero;

/// The price of a hero's next level and the button that pays it, which repeats while it is held.
class LevelUpPanel final : public Component {
 public:
  void Load(std::shared_ptr<UserHero> hero);
  void OnCreate() override;
  void OnFrame() override;

  Signal<> onLevelUp;
  /// Whether the button is being held.
  bool flagLevelUp = false;
  Ref<Button> btGoToEvolve;

 private:
  void LoadLevelUpRequirement();
  /// Why the hero cannot gain a level; empty if it can.
  std::string GetObstacle() const;
  void SetHeld(bool isHeld);
  void LevelUp();
  void LevelUpSuccess();

  std::shared_ptr<UserHero> userHeroData;
  float timerLevelUp = 0;

  Ref<Button> btLevelUp;
  Ref<Node> groupResourceRequire, objMaxLevel;
  Ref<Text> txNotice, txGoldRequire, txExpRequire, txDustRequire;
  FIELDS(btGoToEvolve, btLevelUp, groupResourceRequire, objMaxLevel, txNotice, txGoldRequire, txExpRequire,
         txDustRequire)
};

}  // namespace qm
