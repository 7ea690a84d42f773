/*
 * Runs the pause popup: resume, replay, home and three setting toggles. `Close` is overridden to
 * resume the battle, so the resume button and the back key both go through it. Replay and home
 * call `BaseUI::Close` instead, which shuts the popup without resuming, and then hand over to the
 * mode. The toggles act at once, with no confirm step.
 */
#include "battle/play/BaseMode.h"
#include "battle/play/hud/UIGamePlay.h"
#include "data/GameData.h"
#include "data/items/ItemUtils.h"
#include "data/profile/UserSettingData.h"
#include "engine/core/Format.h"
#include "engine/core/Lists.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/AudioManager.h"
#include "foundation/DynamicValue.h"
#include "foundation/enums/GameMode.h"
#include "foundation/ui/UIManager.h"

namespace qm {
namespace {

// In other modes the popup hides its replay button.
constexpr std::array kReplayableModes{GameMode::Campaign, GameMode::Maze, GameMode::Conquest, GameMode::Trial};

/// A trial is free, whatever cost the last battle has left in the session.
int ReplayCost() { return CurrentMode().type == GameMode::Trial ? 0 : DynamicValue::staminaConsume; }

}  // namespace

/// Opened over a battle that the HUD has paused. However it is dismissed, the battle goes on.
class LPause final : public BaseUI {
 public:
  void Close() override {
    BaseUI::Close();
    CurrentMode().Resume();
  }

  Ref<Button> btResume, btReplay, btHome;
  Ref<Toggle> toggleMusic, toggleSfx, toggleJoystick;
  Ref<Text> txStamina;
  FIELDS(btResume, btReplay, btHome, toggleMusic, toggleSfx, toggleJoystick, txStamina)

 protected:
  void OnCreate() override {
    BaseUI::OnCreate();
    btResume->OnClick(this, &LPause::ClickBtResume);
    btReplay->OnClick(this, &LPause::ClickBtReplay);
    btHome->OnClick(this, &LPause::ClickBtHome);
    toggleMusic->OnChanged(this, OnToggleMusic);
    toggleSfx->OnChanged(this, OnToggleSfx);
    toggleJoystick->OnChanged(this, OnToggleJoystick);
  }

  void OnShow() override {
    BaseUI::OnShow();
    // A toggle that is on means sound is heard, hence the negation. Setting it without notice
    // keeps `OnShow` from running the handlers, which would switch the settings.
    toggleMusic->SetOnWithoutNotify(!AudioManager::isMuteMusic());
    toggleSfx->SetOnWithoutNotify(!AudioManager::isMuteSfx());
    toggleJoystick->SetOnWithoutNotify(SavePart<UserSettingData>().dynamicJoystick);
    btReplay->SetActive(Contains(kReplayableModes, CurrentMode().type));
    txStamina->SetText(Format("x{0}", ReplayCost()));
    // Hides the whole box around the price, not just its text, when there is no replay or it costs
    // nothing.
    txStamina->GetNode().Parent()->SetActive(btReplay->IsActiveSelf() && ReplayCost() > 0);
  }

  void OnFrame() override {
    if (Input::WasReleased(Key::Back)) Close();
  }

 private:
  void ClickBtResume() { Close(); }

  void ClickBtReplay() {
    // Too little stamina leaves the popup open and the battle paused. This only compares; nothing
    // is deducted here. A trial costs 0, so it needs no stamina.
    if (ItemUtils::GetQuantityHave(ItemType::STAMINA) < ReplayCost()) {
      return UIManager::ShowToastMessageError(MessageErrorType::NOT_ENOUGH_STAMINA);
    }
    AudioManager::PlaySfxClick();
    BaseUI::Close();
    CurrentMode().Replay();
  }

  void ClickBtHome() {
    BaseUI::Close();
    CurrentMode().Home();
  }

  static void OnToggleMusic(bool isOn) { AudioManager::ToggleMusic(isOn); }
  static void OnToggleSfx(bool isOn) { AudioManager::ToggleSfx(isOn); }

  // Saves first, because the HUD reads the saved setting back to swap the joystick in the running
  // battle.
  static void OnToggleJoystick(bool isOn) {
    SavePart<UserSettingData>().ToggleDynamicJoystick(isOn);
    UIGamePlay::Instance().CheckTypeJoystick();
  }
};

REGISTER(LPause)

}  // namespace qm
