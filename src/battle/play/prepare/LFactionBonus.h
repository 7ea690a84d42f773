#pragma once

#include <vector>

#include "data/stats/TeamData.h"
#include "foundation/ui/BaseUI.h"

namespace qm {

class Button;
class Text;
class Widget;

/// Shows the faction bonus that a team earns and its Dark heroes, and opens their explanation.
class ButtonFactionBonus final : public Component {
 public:
  void OnCreate() override;
  void Load(TeamData team);

 private:
  TeamData teamData;

  /// By bonus level, from 0.
  std::vector<Ref<Node>> objBonus;
  std::vector<Ref<Node>> darks;
  FIELDS(objBonus, darks)
};

class FactionBonusDescription final : public Component {
 public:
  void Initialize();
  void Highlight(bool isOn);

  /// The bonus level, from 1.
  int type = 1;

 private:
  Ref<Widget> iconAlpha;
  Ref<Text> txDescription, txAttack, txHp;
  Color colorActive, colorDeactive;
  FIELDS(type, iconAlpha, txDescription, txAttack, txHp, colorActive, colorDeactive)
};

class LFactionBonus final : public BaseUI {
 public:
  void Open(const TeamData& teamData);

 private:
  Color colorActive, colorDeactive;
  std::vector<Ref<FactionBonusDescription>> descriptions;
  /// One for each number of Dark heroes.
  std::vector<Ref<Text>> abyssTexts;
  FIELDS(colorActive, colorDeactive, descriptions, abyssTexts)
};

class LFactionAdvantages final : public BaseUI {
 public:
  void OnCreate() override;

 private:
  Ref<Button> btConfirm;
  Ref<Text> txNote;
  FIELDS(btConfirm, txNote)
};

}  // namespace qm
