#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Prefab.h"
#include "foundation/Singleton.h"
#include "foundation/enums/TutorialType.h"

namespace qm {

class BaseHero;
class Button;
class ButtonSkill;
class ButtonSwitchHero;
class CardSkill;
class Joystick;
class KillStreakNotice;
class Text;
class Toggle;
class UI_WarningBoss;
class UIModePanel;
class Widget;

/// The battle's HUD. Modes and heroes push to it; it passes the player's commands on and saves their switches.
class UIGamePlay final : public Singleton<UIGamePlay> {
 public:
  /// When the fight starts.
  void Initialize();

  /// The running mode's own panel, "UI/Battle/Panels/" + the name of its game mode. Null if it has none.
  UIModePanel* GetPanel();
  template <class Panel>
  Panel& GetPanel() {
    return *Ref(dynamic_cast<Panel*>(GetPanel()));
  }
  void UpdateBattleTime(int remainingSeconds);

  void UpdateHpHero(int battleId, float percent);
  void HighlightControllingHero();
  void ReloadSkillButtons();
  /// One card for each hero, in this order.
  void LoadCardSkills(const std::vector<Ref<BaseHero>>& heroes);
  /// In place of `Initialize`: no control is shown until a lesson brings it in.
  void ShowOnlyLessons();
  /// Leaves only the button of the skill that the lesson teaches.
  void LoadSkillTutorial(TutorialType type);

  void ShowToastMessage(std::string_view text, bool isLocalize);
  void ShowKillStreaks(BaseHero& attacker, BaseHero& victim);
  /// Calls back when the banner has passed.
  void WarningBoss(Callback<> callback, float delay = 0);

  /// The one that the player has chosen.
  Joystick& joystick() const;
  bool isUsingJoystick() const;
  /// How far that joystick is pushed; at most 1 long.
  Vec2 JoystickDirection() const;
  /// Goes by the saved setting.
  void CheckTypeJoystick();
  /// For this battle only.
  void UseJoystick(bool isDynamic);
  void ActiveJoystickMove(bool isOn);

  /// All but the boss warning; hidden during intros.
  Ref<Node> uiContent;
  Ref<Node> groupPanel;
  Ref<UI_WarningBoss> uiWarningBoss;
  Ref<Toggle> toggleAutoSkill, toggleSpeedX2;
  Ref<Button> btPause, btCamera;
  Ref<Text> txCameraType;
  Ref<Widget> toast;
  Ref<Text> txToastMessage;
  Ref<Node> groupManualControl, groupJoysticks, groupButtonHeroes;
  Ref<Joystick> dynamicJoystick, floatingJoystick;
  std::vector<Ref<ButtonSkill>> skillButtons;
  std::vector<Ref<ButtonSwitchHero>> switchHeroButtons;
  Ref<Node> groupManualControlDual;
  std::vector<Ref<CardSkill>> cardSkills;
  Prefab prefabKillStreak;
  Ref<Node> groupKillStreak;
  FIELDS(uiContent, groupPanel, uiWarningBoss, toggleAutoSkill, toggleSpeedX2, btPause, btCamera, txCameraType, toast,
         txToastMessage, groupManualControl, groupJoysticks, groupButtonHeroes, dynamicJoystick, floatingJoystick,
         skillButtons, switchHeroButtons, groupManualControlDual, cardSkills, prefabKillStreak, groupKillStreak)

 protected:
  void OnCreate() override;
  void OnLateFrame() override;

 private:
  void SetLayoutByMode();
  void SetHeroButtons();
  void ReloadAuto();
  void ReloadSpeedUI();
  void ReloadCamera(bool isTweening);
  void OnToggleAutoSkill(bool isOn);
  void OnToggleSpeedX2(bool isOn);
  void OnClickButtonSwitchHero(int index);
  void ClickBtCamera();
  void ClickBtPause();

  Ref<UIModePanel> panel;
  bool hasLookedForPanel = false;
  std::vector<Ref<KillStreakNotice>> killStreaks;
  bool couldPauseLastFrame = false;
};

}  // namespace qm
