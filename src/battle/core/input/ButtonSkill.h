#pragma once

#include "engine/ui/Joystick.h"

namespace qm {

class BaseHero;
class Button;
class ButtonSkill;
class Image;
class SkillController;
class Text;

/// The half of a skill button that is dragged to aim. The skill is cast on release.
class JoystickSkill final : public Joystick {
 public:
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnHide() override;

 private:
  void EndAiming();

  Ref<ButtonSkill> buttonSkill;
  /// The preview that this joystick is showing.
  Ref<Node> preview;
  bool isDragged = false;
};

/// One skill of the steered hero: its icon, its lock and its cooldown.
class ButtonSkill final : public Component {
 public:
  void Load(BaseHero& owner, int skillIndex, int level);

  Ref<Button> buttonComponent;
  Ref<JoystickSkill> joystick;
  Ref<Node> groupActive, objLockActive;
  Ref<Image> iconActive;
  Ref<Node> groupPassive, objLockPassive;
  Ref<Image> iconPassive;
  Ref<Node> objCooldown;
  Ref<Image> imgCooldown;
  Ref<Text> txCooldown;
  FIELDS(buttonComponent, joystick, groupActive, objLockActive, iconActive, groupPassive, objLockPassive, iconPassive,
         objCooldown, imgCooldown, txCooldown)

  Ref<BaseHero> hero;
  int index = 0;
  Ref<SkillController> skillController;

 protected:
  void OnCreate() override;

 private:
  bool IsPassive() const;
  void SetLock(bool isOn);
  void CheckCooldown();
  void ActiveButton(bool isOn);
  void SetReady(bool isOn);
  void OnClick();
  void OnBeginCooldownSkill(int skillIndex);
  Routine RoutineCooldown();

  bool isLock = true;
  RoutineHandle routineCooldown;
};

}  // namespace qm
