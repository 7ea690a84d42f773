#include "battle/core/input/ButtonSkill.h"

#include <cmath>
#include <optional>

#include "battle/core/input/SkillInput.h"
#include "battle/core/input/SkillSimulator.h"
#include "battle/core/skills/SkillController.h"
#include "battle/core/unit/BaseHero.h"
#include "data/GameConfig.h"
#include "data/skills/BaseSkillData.h"
#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/EventDispatcher.h"

namespace qm {
namespace {

/// The tenths that a cooldown of under a second shows, where it lies plainly between two halves of a tenth: there it
/// rounds the same however its digits are reckoned. Nothing near a half.
std::optional<int> PlainTenths(float seconds) {
  constexpr float kNearHalf = 0.001f;
  const float tenths = seconds * 10 + 0.5f;
  if (std::abs(tenths - std::round(tenths)) < kNearHalf) return std::nullopt;
  return static_cast<int>(std::floor(tenths));
}

/// What a cooldown's text shows, where that can be told without writing it out: whole seconds from one up, else tenths.
struct CooldownShown {
  bool operator==(const CooldownShown&) const = default;

  bool isTenths;
  int amount;
};

std::optional<CooldownShown> ShownOf(float seconds) {
  if (seconds >= 1) return CooldownShown{false, TruncateToInt(seconds)};
  const std::optional<int> tenths = PlainTenths(seconds);
  if (!tenths) return std::nullopt;
  return CooldownShown{true, *tenths};
}

}  // namespace

REGISTER(JoystickSkill)
REGISTER(ButtonSkill)

void JoystickSkill::OnCreate() { buttonSkill = GetNode().GetInParents<ButtonSkill>(); }

void JoystickSkill::OnPointerDown(const PointerEvent& event) {
  Joystick::OnPointerDown(event);
  isDragged = false;
}

void JoystickSkill::OnDrag(const PointerEvent& event) {
  Joystick::OnDrag(event);
  isDragged = IsShown();
}

void JoystickSkill::OnFrame() {
  if (!isDragged || !buttonSkill->hero->isControlling) return;
  SkillSimulator* simulator = buttonSkill->skillController->simulator;
  if (!simulator) return;
  simulator->Simulate(Direction());
  preview = &simulator->GetNode();
  preview->Show();
}

void JoystickSkill::OnPointerUp(const PointerEvent& event) {
  // A press can outlast the joystick, which goes when the hero casts the skill by itself.
  if (IsShown()) {
    const SkillActionType action = isDragged ? SkillActionType::Simulate : SkillActionType::Click;
    RequestSkill(*buttonSkill->hero, buttonSkill->index, action, isDragged ? Direction() : Vec2(0));
  }
  Joystick::OnPointerUp(event);
  EndAiming();
}

void JoystickSkill::OnHide() {
  Joystick::OnHide();
  EndAiming();
}

void JoystickSkill::EndAiming() {
  isDragged = false;
  if (preview) preview->Hide();
  preview = nullptr;
}

void ButtonSkill::OnCreate() {
  buttonComponent->OnClick(this, &ButtonSkill::OnClick);
  RegisterListener(EventID::BeginCooldownSkill, this, &ButtonSkill::OnBeginCooldownSkill);
}

void ButtonSkill::Load(BaseHero& owner, int skillIndex, int level) {
  routineCooldown.Stop();
  hero = &owner;
  index = skillIndex;
  skillController = owner.skillControllers.at(index);

  groupActive->SetActive(!IsPassive());
  groupPassive->SetActive(IsPassive());
  (IsPassive() ? iconPassive : iconActive)->SetPicture(skillController->skillData->icon);
  SetLock(level < 1);
  // Shown before the cooldown is looked at, so that a skill whose cooldown began before its button was loaded (the
  // battle's warm-up) shows that cooldown, which only a shown button runs.
  Show();
  CheckCooldown();
}

bool ButtonSkill::IsPassive() const { return skillController->skillData->isPassive; }

void ButtonSkill::SetLock(bool isOn) {
  isLock = isOn;
  objLockActive->SetActive(isLock);
  objLockPassive->SetActive(isLock);
  ActiveButton(false);
  objCooldown->Hide();
}

void ButtonSkill::CheckCooldown() {
  if (!isLock) Restart(routineCooldown, RoutineCooldown());
}

void ButtonSkill::ActiveButton(bool isOn) {
  const bool isTapLesson = hero->isTaughtTheTap();
  const bool isAimed = GameConfig::Instance().enableSkillSimulator && !isTapLesson;
  const bool isLive = !IsPassive() && (isOn || isTapLesson);
  buttonComponent->SetActive(isLive && !isAimed);
  joystick->SetActive(isLive && isAimed);
}

void ButtonSkill::SetReady(bool isOn) {
  ActiveButton(isOn);
  objCooldown->SetActive(!isOn);
}

void ButtonSkill::OnClick() { RequestSkill(*hero, index, SkillActionType::Click); }

void ButtonSkill::OnBeginCooldownSkill(int skillIndex) {
  if (skillIndex == index) CheckCooldown();
}

Routine ButtonSkill::RoutineCooldown() {
  SetReady(skillController->IsCooldownDone());
  // The text is written out again only when what it shows may have changed.
  std::optional<CooldownShown> shown;
  while (!skillController->IsCooldownDone()) {
    const float seconds = skillController->GetRemainingCooldownTime();
    imgCooldown->SetFill(seconds, skillController->cooldown);
    const std::optional<CooldownShown> showing = ShownOf(seconds);
    if (!showing || showing != shown) {
      txCooldown->SetText(seconds < 1 ? Format("{0:f1}", seconds) : std::to_string(TruncateToInt(seconds)));
    }
    shown = showing;
    co_await NextFrame();
  }
  SetReady(true);
}

}  // namespace qm
