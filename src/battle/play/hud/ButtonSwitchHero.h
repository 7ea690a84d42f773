#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace qm {

class BaseHero;
class Button;
class Image;
class Text;

/// The portrait and hp of one hero of the line-up; a tap takes control of that hero.
class ButtonSwitchHero final : public Component {
 public:
  /// Hides the button if the line-up has no hero at that index.
  void Load(int heroIndex, Callback<int> onClick);
  void SetHp(float percent);
  void Highlight(bool isOn);

  Ref<Button> buttonComponent;
  Ref<Image> icHero, hpBar;
  Ref<Text> txHp;
  Ref<Node> objDead, objHighlight;
  Picture spButtonSelectOn, spButtonSelectOff, bgAlive, bgDead;
  FIELDS(buttonComponent, icHero, hpBar, txHp, objDead, objHighlight, spButtonSelectOn, spButtonSelectOff, bgAlive,
         bgDead)

  Ref<BaseHero> hero;

 protected:
  void OnCreate() override;

 private:
  void SetDead(bool isOn);
  void OnUnitDie(int battleId);

  int index = 0;
  Callback<int> clickAction;
};

}  // namespace qm
