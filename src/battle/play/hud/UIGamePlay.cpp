/*
 * Drives the battle HUD in both directions: the mode pushes time, hp, heroes and messages in, and
 * taps go out to the mode or the saved settings. `Initialize` lays the controls out for the
 * running mode, then loads heroes and switches from current data. Settings are the source for the
 * switches: a handler saves first and then reloads the control from what was saved. `DynamicValue`
 * holds the values in force for this session, such as auto skill and the joystick type. The mode's
 * panel and the kill notices are created when first needed and then kept.
 */
#include "battle/play/hud/UIGamePlay.h"

#include "battle/core/input/ButtonSkill.h"
#include "battle/core/input/CardSkill.h"
#include "battle/core/map/CameraController.h"
#include "battle/core/skills/SkillController.h"
#include "battle/core/unit/BaseHero.h"
#include "battle/play/BaseMode.h"
#include "battle/play/hud/ButtonSwitchHero.h"
#include "battle/play/hud/KillStreakNotice.h"
#include "battle/play/hud/UIModePanel.h"
#include "battle/play/hud/UI_WarningBoss.h"
#include "common/tutorial_guide/TutorialController.h"
#include "data/GameData.h"
#include "data/campaign/CampaignUtils.h"
#include "data/profile/UserSettingData.h"
#include "engine/core/Lists.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/DynamicValue.h"
#include "foundation/enums/GameMode.h"
#include "foundation/localize/Localize.h"
#include "foundation/ui/UIManager.h"

namespace qm {
namespace {

constexpr int kStageUnlockCamera = 201;
/// The first stages cannot be paused, and so cannot be left.
constexpr int kFirstStageWithPause = 202;
constexpr float kToastSeconds = 1.4f;

struct SkillLesson {
  TutorialType type;
  int skillIndex;
  int skillLevel;
};

// Tutorial type, index of the skill in the hero's list, and the level to show it at.
constexpr SkillLesson kSkillLessons[] = {{TutorialType::SkillMonk, 1, 4},
                                         {TutorialType::SkillKenji, 0, 3},
                                         {TutorialType::SkillBella, 1, 4},
                                         {TutorialType::SkillLucius, 2, 4}};

UserSettingData& Settings() { return SavePart<UserSettingData>(); }

}  // namespace

REGISTER(UIGamePlay)

void UIGamePlay::OnCreate() {
  toggleAutoSkill->OnChanged(this, [this](bool isOn) { OnToggleAutoSkill(isOn); });
  toggleSpeedX2->OnChanged(this, [this](bool isOn) { OnToggleSpeedX2(isOn); });
  btCamera->OnClick(this, &UIGamePlay::ClickBtCamera);
  btPause->OnClick(this, &UIGamePlay::ClickBtPause);
}

void UIGamePlay::Initialize() {
  SetLayoutByMode();
  SetHeroButtons();
  ReloadAuto();
  ReloadSpeedUI();
  ReloadCamera(false);
}

void UIGamePlay::SetLayoutByMode() {
  const BaseMode& mode = CurrentMode();
  const bool isDual = mode.isDualMode();
  const int progress = CampaignUtils::GetCurrentStageId();
  // Called for its effect: it creates the mode's panel now, before the first clock update.
  GetPanel();
  CheckTypeJoystick();
  groupManualControl->SetActive(!isDual);
  groupManualControlDual->SetActive(isDual);
  Settings().ValidateData();
  toggleAutoSkill->SetActive(!mode.isDualModeAutoSkill() && !mode.isCampaignMode());
  toggleSpeedX2->SetActive(progress >= CampaignUtils::STAGE_UNLOCK_SPEED_X2);
  btCamera->SetActive(!isDual && progress >= kStageUnlockCamera);
  // Goes by the stage being played, not by progress: replaying stage 201 hides the button even for
  // a player far beyond it. Outside the campaign only the arena goes without pause.
  btPause->SetActive(mode.isCampaignMode() ? DynamicValue::lastPlayedCampaignStage >= kFirstStageWithPause
                                           : !mode.isArenaMode());
}

UIModePanel* UIGamePlay::GetPanel() {
  // The flag is set on the first call whatever the outcome, so a mode without a panel is looked up
  // once and yields null from then on.
  if (!std::exchange(hasLookedForPanel, true)) {
    const Prefab prefab = Prefab::Find("UI/Battle/Panels/" + ToString(CurrentMode().type));
    if (prefab) panel = &prefab.Instantiate<UIModePanel>(groupPanel);
  }
  return panel;
}

void UIGamePlay::UpdateBattleTime(int remainingSeconds) {
  if (GetPanel()) panel->UpdateBattleTime(remainingSeconds);
}

// The heroes.

void UIGamePlay::SetHeroButtons() {
  // The buttons are then never loaded and hold no hero, which is why the loops below test for one.
  if (CurrentMode().type == GameMode::Trial) return groupButtonHeroes->Hide();
  for (int index = 0; index < Count(switchHeroButtons); ++index) {
    switchHeroButtons[index]->Load(index, {this, &UIGamePlay::OnClickButtonSwitchHero});
  }
}

void UIGamePlay::OnClickButtonSwitchHero(int index) {
  CurrentMode().SwitchHero(index);
  TutorialController::Next();
}

void UIGamePlay::UpdateHpHero(int battleId, float percent) {
  for (ButtonSwitchHero* button : switchHeroButtons) {
    // Ids are compared in both control layouts, so the caller need not know which one is in use.
    if (button->hero && button->hero->battleId == battleId) button->SetHp(percent);
  }
  for (CardSkill* card : cardSkills) {
    if (card->hero && card->hero->battleId == battleId) card->UpdateBars();
  }
}

void UIGamePlay::HighlightControllingHero() {
  const BaseHero* steered = CurrentMode().ControllingHero();
  // Visits every button so that the previous hero's highlight goes off. With no hero under
  // control, all go off.
  for (ButtonSwitchHero* button : switchHeroButtons) button->Highlight(steered && button->hero == steered);
}

void UIGamePlay::ReloadSkillButtons() {
  BaseHero* hero = CurrentMode().ControllingHero();
  if (!hero) return;
  for (int index = 0; index < Count(skillButtons); ++index) {
    // A hero with fewer skills than there are buttons leaves the rest hidden.
    if (HasIndex(hero->skillControllers, index)) {
      skillButtons[index]->Load(*hero, index, hero->skillControllers[index]->skillLevel);
    } else {
      skillButtons[index]->Hide();
    }
  }
}

void UIGamePlay::LoadCardSkills(const std::vector<Ref<BaseHero>>& heroes) {
  // Relies on `SetLayoutByMode` having switched the dual group on; before that, or in a mode with
  // manual control, this does nothing.
  if (!groupManualControlDual->IsActive()) return;
  for (int index = 0; index < Count(cardSkills); ++index) {
    // Hidden first, so that a shorter list leaves no card of an earlier one on screen.
    cardSkills[index]->Hide();
    if (!HasIndex(heroes, index)) continue;
    cardSkills[index]->Initialize(*heroes[index]);
    cardSkills[index]->UpdateBars();
  }
}

void UIGamePlay::ShowOnlyLessons() {
  for (NodeArgument control :
       std::initializer_list<NodeArgument>{btPause, btCamera, toggleSpeedX2, toggleAutoSkill, groupJoysticks})
    control->Hide();
  uiContent->Show();
}

void UIGamePlay::LoadSkillTutorial(TutorialType type) {
  if (CurrentMode().type != GameMode::Tutorial) return;
  for (ButtonSkill* button : skillButtons) button->Hide();
  const SkillLesson* lesson = FindIf(kSkillLessons, [type](const SkillLesson& other) { return other.type == type; });
  // The first button is used whatever the skill's index: the Lucius lesson puts skill 2 at level 4
  // there. It needs a hero under control. A type without a lesson leaves all buttons hidden.
  if (lesson) skillButtons.front()->Load(*Ref(CurrentMode().ControllingHero()), lesson->skillIndex, lesson->skillLevel);
}

// The switches.

void UIGamePlay::ReloadAuto() {
  DynamicValue::isAutoSkill = Settings().autoSkill;
  // Without notice, because `OnToggleAutoSkill` calls this method and a notice would start it
  // again.
  toggleAutoSkill->SetOnWithoutNotify(Settings().autoSkill);
}

void UIGamePlay::OnToggleAutoSkill(bool isOn) {
  if (CurrentMode().isCampaignMode()) TutorialController::Next();
  Settings().ToggleAutoSkill(isOn);
  ReloadAuto();
}

void UIGamePlay::ReloadSpeedUI() { toggleSpeedX2->SetOnWithoutNotify(Settings().speedX2); }

void UIGamePlay::OnToggleSpeedX2(bool isOn) {
  Settings().ToggleSpeedX2(isOn);
  // Comes after the save, so that the mode works out its speed with the new setting in place.
  CurrentMode().ReloadGameSpeed();
  ReloadSpeedUI();
}

void UIGamePlay::ReloadCamera(bool isTweening) {
  CameraController::Instance().ResizeCamera(isTweening);
  // Camera types are stored from 0 and shown from 1.
  txCameraType->SetText(std::to_string(Settings().cameraType + 1));
}

void UIGamePlay::ClickBtCamera() {
  // Taps during a resize are dropped, so the saved type does not run ahead of the view.
  if (CameraController::Instance().isResizing) return;
  Settings().ChangeCameraType();
  ReloadCamera(true);
}

void UIGamePlay::ClickBtPause() {
  CurrentMode().Pause();
  UIManager::LoadUI(UIKey::PAUSE);
}

void UIGamePlay::OnLateFrame() {
  const BaseMode* mode = GameController::Instance().mode;
  // The null test must come first: there may be no mode yet.
  const bool canPause = mode && btPause->IsActive() && !mode->isPause && !mode->isEndMode;
  // The key acts when it is let go; the release that has just closed the pause popup must not open it again.
  if (canPause && couldPauseLastFrame && Input::WasReleased(Key::Back)) btPause->Click();
  // Reads the pause state again, since the click above may have just changed it.
  couldPauseLastFrame = canPause && !mode->isPause;
}

// The joystick.

Joystick& UIGamePlay::joystick() const {
  return DynamicValue::isUsingDynamicJoystick ? *dynamicJoystick : *floatingJoystick;
}

Vec2 UIGamePlay::JoystickDirection() const { return joystick().Direction(); }

// Any push counts, however small; there is no dead zone here.
bool UIGamePlay::isUsingJoystick() const { return JoystickDirection() != Vec2(0); }

void UIGamePlay::CheckTypeJoystick() { UseJoystick(Settings().dynamicJoystick); }

// Sets the flag that `joystick()` reads together with what is visible, so the stick on screen is
// the one being read. Nothing is saved.
void UIGamePlay::UseJoystick(bool isDynamic) {
  DynamicValue::isUsingDynamicJoystick = isDynamic;
  dynamicJoystick->SetActive(isDynamic);
  floatingJoystick->SetActive(!isDynamic);
}

void UIGamePlay::ActiveJoystickMove(bool isOn) { groupJoysticks->SetActive(isOn); }

// Messages.

void UIGamePlay::ShowToastMessage(std::string_view text, bool isLocalize) {
  if (text.empty()) return;
  txToastMessage->SetText(isLocalize ? Localize(text) : std::string(text));
  // Otherwise the previous message's pending fade would hide this one too early.
  Tween::Kill(toast);
  toast->Show();
  toast->alpha = 1;
  toast->GetNode().SetLocalScale(0.7f);
  Tween::Scale(toast, 1, 0.2f).SetEase(Ease::OutBack);
  // Starts at 1.4 s and takes 0.3 s, so a message is gone after about 1.7 s.
  Tween::Fade(toast, 0, 0.3f).SetDelay(kToastSeconds).OnComplete(this, [this] { toast->Hide(); });
}

void UIGamePlay::ShowKillStreaks(BaseHero& attacker, BaseHero& victim) {
  // Takes a hidden notice if there is one, else adds one. The list thus grows only when all its
  // notices are on screen.
  const auto* spare = FindIf(killStreaks, [](KillStreakNotice* notice) { return !notice->IsActiveSelf(); });
  KillStreakNotice& notice =
      spare ? **spare
            : *killStreaks.emplace_back(&prefabKillStreak.InstantiateHidden<KillStreakNotice>(groupKillStreak));
  notice.Active(attacker, victim);
  // Puts the newest after the older ones, since a reused notice may sit anywhere in the group.
  notice.GetNode().SetAsLastSibling();
}

void UIGamePlay::WarningBoss(Callback<> callback, float delay) {
  if (delay == 0) return uiWarningBoss->Open(std::move(callback));
  Delay(delay, [this, callback] { uiWarningBoss->Open(callback); });
}

}  // namespace qm
