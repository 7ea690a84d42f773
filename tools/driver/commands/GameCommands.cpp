// Short cuts through the running game.

#include "driver/Driver.h"
#include "foundation/EventDispatcher.h"
#include "foundation/Game.h"
#include "foundation/localize/LocalizeManager.h"
#include "foundation/ui/BaseUI.h"
#include "foundation/ui/UIManager.h"

namespace qm {
namespace {

/// Long enough for a popup to spring open.
constexpr float kSettleSeconds = 0.5f;

void Open(Driver& driver, const Arguments& arguments) {
  if (!UIManager::LoadUI(arguments.Word(0))) throw StepError("there is no such screen");
  driver.Wait(kSettleSeconds);
}

void Spawn(Driver& driver, const Arguments& arguments) {
  Prefab::FromText(arguments.Word(0)).Instantiate().Show();
  driver.Wait(kSettleSeconds);
}

/// As the language popup chooses it, so that it lasts across a restart.
void Language(Driver& driver, const Arguments& arguments) {
  if (!LocalizeManager::ChooseLanguage(arguments.Enum<LanguageID>(0))) throw StepError("it has no table");
  PostEvent(EventID::ChangeLanguage);
  driver.Step();
}

void SkipTime(Driver& driver, const Arguments& arguments) {
  Game::Current().SkipTime(TimeSpan::FromHours(arguments.Number(0)));
  // The game looks at its clock once a second.
  driver.Wait(1.1f);
}

}  // namespace

REGISTER_COMMAND(Open, "open UI-KEY", "open a screen, such as ui_bag")
REGISTER_COMMAND(Spawn, "spawn TEMPLATE", "put any template into the scene, to look at it")
REGISTER_COMMAND(Language, "language NAME", "such as Russian")
REGISTER_COMMAND(SkipTime, "clock +HOURS", "move the clock on")

}  // namespace qm
