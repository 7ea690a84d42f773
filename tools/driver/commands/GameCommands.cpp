// Short cuts through the running game.

#include <fmt/format.h>

#include <ostream>

#include "app/Game.h"
#include "data/GameData.h"
#include "data/units/StaticUnitData.h"
#include "driver/Driver.h"
#include "driver/TemplateFields.h"
#include "engine/core/Lists.h"
#include "foundation/DynamicValue.h"
#include "foundation/EventDispatcher.h"
#include "foundation/localize/LocalizeManager.h"
#include "foundation/ui/BaseUI.h"
#include "foundation/ui/UIManager.h"

namespace qm {
namespace {

/// Long enough for a popup to spring open.
constexpr float kSettleSeconds = 0.5f;
/// A queued reveal waits for the popups before it, and for one frame.
constexpr int kStepsToOpen = 10;

void Open(Driver& driver, const Arguments& arguments) {
  if (!UIManager::LoadUI(arguments.Word(0))) throw StepError("there is no such screen");
  driver.Wait(kSettleSeconds);
}

/// Queues the hero as a newly obtained one would be, and steps until its reveal has opened, so that a script can look
/// at the reveal from its first moment.
void Reveal(Driver& driver, const Arguments& arguments) {
  RequireLoadedGame();
  const auto id = arguments.Enum<HeroID>(0);
  if (!StaticTable<StaticUnitData>().GetHeroData(id)) throw StepError("that hero is not in the tables");
  if (!Contains(*DynamicValue::revealHeroes, id)) DynamicValue::revealHeroes->push_back(id);
  UIManager::RevealNewHeroes(0);
  for (int step = 0; step < kStepsToOpen && !UIManager::IsOpen(UIKey::REVEAL_HERO); ++step) driver.Step();
  if (!UIManager::IsOpen(UIKey::REVEAL_HERO)) throw StepError("the reveal did not open");
}

void Spawn(Driver& driver, const Arguments& arguments) {
  Prefab::FromText(arguments.Word(0)).Instantiate().Show();
  driver.Wait(kSettleSeconds);
}

/// The fields that templates set to another value than their class gives, then those that they could leave out, each
/// with a count; a text keeps only the lines that contain it.
void Overrides(Driver& driver, const Arguments& arguments) {
  RequireLoadedGame();
  const std::string wanted = arguments.Count() > 0 ? arguments.Word(0) : "";
  std::vector<std::string> differing, idle;
  for (const TemplateFields::Setting& setting : TemplateFields::Sweep()) {
    std::string line = TemplateFields::Describe(setting);
    if (line.find(wanted) != std::string::npos) (setting.IsIdle() ? idle : differing).push_back(std::move(line));
  }
  driver.output << fmt::format("{} set another value than the class's, or its own over another:\n", differing.size());
  for (const std::string& line : differing) driver.output << "  " << line << '\n';
  driver.output << fmt::format("{} set the class's own value, and could leave it out:\n", idle.size());
  for (const std::string& line : idle) driver.output << "  " << line << '\n';
  driver.Step();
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
REGISTER_COMMAND(Reveal, "reveal HERO", "show the new-hero screen for that hero, as if just obtained")
REGISTER_COMMAND(Spawn, "spawn TEMPLATE", "put any template into the scene, to look at it")
REGISTER_COMMAND(Overrides, "overrides [TEXT]",
                 "list each field that a template sets, against its class's own value, where the line holds TEXT")
REGISTER_COMMAND(Language, "language NAME", "such as Russian")
REGISTER_COMMAND(SkipTime, "clock +HOURS", "move the clock on")

}  // namespace qm
