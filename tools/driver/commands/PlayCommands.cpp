// What a player does and sees.

#include <fmt/format.h>

#include <ostream>
#include <ranges>

#include "driver/Driver.h"
#include "driver/Sight.h"
#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/World.h"
#include "engine/ui/Interface.h"
#include "engine/ui/ScrollView.h"

namespace qm {
namespace {

// Seconds that a target has to appear and hold still before a tap goes ahead or fails.
constexpr float kTapPatience = 3;
constexpr float kDefaultPatience = 10;

/// The shown widgets that the first argument means, the front one first. A text that says just that comes before one
/// that says more.
std::vector<Widget*> Candidates(const Arguments& arguments) {
  const std::string& wanted = arguments.Word(0);
  const std::vector<Widget*> widgets = Interface::Widgets();
  std::vector<Widget*> exact, partial;
  // Walks from the back of the list, so that both lists below hold the front widget first.
  for (Widget* widget : widgets | std::views::reverse) {
    if (!arguments.IsQuoted(0)) {
      if (Interface::Matches(widget->GetNode(), wanted)) exact.push_back(widget);
    } else if (const std::string words = Sight::Words(*widget); words.find(wanted) != words.npos) {
      (words == wanted ? exact : partial).push_back(widget);
    }
  }
  // An exact text wins even from further behind: for "OK", a widget that says just that comes
  // before one in front that says "OK, go on".
  exact.insert(exact.end(), partial.begin(), partial.end());
  return exact;
}

bool CanBeSeen(const Arguments& arguments) {
  return std::ranges::any_of(Candidates(arguments), [](Widget* widget) { return Sight::IsVisible(*widget); });
}

// Scrolls only if the control's centre is hidden within a view that can scroll, so a control that
// already shows its centre stays where it is.
void BringIntoSight(Widget& control) {
  auto* view = control.GetNode().GetInParents<ScrollView>();
  if (view && view->scrolls && !Sight::VisiblePart(control).Contains(control.ScreenCenter())) view->ScrollTo(control);
}

/// A point at which the control that the argument means can be pressed; or else the reason why there is none.
std::optional<Vec2> Aim(const Arguments& arguments, std::string& reason) {
  std::vector<Widget*> controls;
  const std::vector<Widget*> candidates = Candidates(arguments);
  for (Widget* candidate : candidates) {
    if (Widget* control = Sight::ControlOf(*candidate)) controls.push_back(control);
  }
  // The first control with nothing in its way wins, so a covered one in front does not hide a free
  // one behind it.
  for (Widget* control : controls) {
    if (Sight::Obstacle(*control).empty()) return Sight::FreePoint(*control);
  }
  // The reason tells how far the search came: no widget matched, none of the matches led to a
  // control, or the front control is blocked, in which case its obstacle is named.
  reason = candidates.empty() ? "it is not shown"
           : controls.empty() ? "it is no control"
                              : Sight::Obstacle(*controls[0]);
  // The scroll serves the next try. This call still returns nothing, and AwaitTarget aims again at
  // its next check.
  if (!controls.empty()) BringIntoSight(*controls[0]);
  return std::nullopt;
}

/// Waits as a player would, for a popup to spring open or a fade to end.
Vec2 AwaitTarget(Driver& driver, const Arguments& arguments) {
  // Coordinates are taken as they are, without a wait or a look at what lies there.
  if (arguments.IsNumber(0)) return arguments.Point(0);
  std::string reason;
  std::optional<Vec2> point;
  driver.WaitUntil(
      [&] {
        // std::exchange stores the new aim and hands back the one before, so two checks in a row
        // must agree to within one unit. A button seen at y 600, then 640, then 640 again is
        // accepted at the third check; tapping earlier could miss it while it moves.
        const std::optional<Vec2> before = std::exchange(point, Aim(arguments, reason));
        return point && before && Distance(*point, *before) < 1;
      },
      kTapPatience);
  // Only a missing point fails the step, with the reason from the last try. A point that still
  // moves when the time is up is used as it stands.
  if (!point) throw StepError(reason);
  return *point;
}

void PassTime(Driver& driver, const Arguments& arguments) { driver.Wait(arguments.Number(0)); }

void AwaitShown(Driver& driver, const Arguments& arguments) {
  if (!driver.WaitUntil([&] { return CanBeSeen(arguments); }, arguments.Number(1, kDefaultPatience))) {
    throw StepError("it did not appear");
  }
}

void AwaitGone(Driver& driver, const Arguments& arguments) {
  if (!driver.WaitUntil([&] { return !CanBeSeen(arguments); }, arguments.Number(1, kDefaultPatience))) {
    throw StepError("it is still there");
  }
}

void Tap(Driver& driver, const Arguments& arguments) { driver.Tap(AwaitTarget(driver, arguments)); }

/// For a popup that may or may not have come, such as a level-up after a won battle.
void Dismiss(Driver& driver, const Arguments& arguments) {
  // Once it can be seen, the rules of a plain tap hold, so a control that stays covered still
  // fails the step.
  if (CanBeSeen(arguments)) Tap(driver, arguments);
}

/// The second tap lands where the first one did, whatever that one opened or closed.
void DoubleTap(Driver& driver, const Arguments& arguments) {
  const Vec2 point = AwaitTarget(driver, arguments);
  driver.Tap(point);
  driver.Tap(point);
}

void Hold(Driver& driver, const Arguments& arguments) {
  // The seconds are the last argument because the target takes one word or two numbers: they are
  // at index 1 in "hold btFight 2" and at index 2 in "hold 100 200 2".
  driver.Tap(AwaitTarget(driver, arguments), arguments.Number(arguments.Count() - 1));
}

void Drag(Driver& driver, const Arguments& arguments) {
  driver.Drag(arguments.Point(0), arguments.Point(2), arguments.Number(4));
}

void Wheel(Driver& driver, const Arguments& arguments) {
  Input::FeedPointerMove(arguments.Point(0));
  // The sign is turned around, as the command counts onward scrolling as positive: 3 notches are
  // fed as -3. The pointer is moved first, so that it is at the given point when the wheel turns.
  Input::FeedWheel(-arguments.Number(2));
  driver.Wait(0.5f);
}

void PressKey(Driver& driver, const Arguments& arguments) {
  // "escape" in any case is a second name for Back; other names must be values of Key.
  const Key key = ToLower(arguments.Word(0)) == "escape" ? Key::Back : arguments.Enum<Key>(0);
  Input::FeedKey(key, true);
  // The key stays down while this time passes; without a second argument the time is 0.
  driver.Wait(arguments.Number(1, 0));
  Input::FeedKey(key, false);
  driver.Step();
}

void Type(Driver& driver, const Arguments& arguments) {
  // Without this check the step would pass although no input took the text.
  if (!Input::IsTyping()) throw StepError("no text input has the caret");
  Input::FeedText(arguments.Word(0));
  driver.Step();
}

void Tree(Driver& driver, const Arguments&) { driver.output << Sight::Tree(); }

void Shot(Driver&, const Arguments& arguments) {
  // This command takes no step of its own, so the layout is brought up to date here for changes
  // since the last frame.
  Interface::UpdateLayout();
  Screenshot(World::Current(), arguments.Number(1, 1)).SavePng(arguments.Word(0));
}

void Audit(Driver&, const Arguments&) {
  const std::vector<std::string> faults = Sight::AuditLayout();
  if (!faults.empty()) throw StepError("\n  " + Join(faults, "\n  "));
}

void Restart(Driver& driver, const Arguments&) {
  // The callback is set by whoever owns the game. The one in main.cpp starts the new game at the
  // old one's clock time, so the clock does not jump back.
  if (!driver.restart) throw StepError("this game cannot be restarted");
  driver.restart();
}

}  // namespace

REGISTER_COMMAND(PassTime, "wait SECONDS", "let time pass")
REGISTER_COMMAND(AwaitShown, "until NODE|\"text\" [SECONDS]", "wait until it can be seen, 10 s at most")
REGISTER_COMMAND(AwaitGone, "gone NODE|\"text\" [SECONDS]", "wait until it cannot be seen")
REGISTER_COMMAND(Tap, "tap NODE|\"text\"|X Y", "a covered or disabled control fails the step")
REGISTER_COMMAND(Dismiss, "dismiss NODE|\"text\"", "tap it if it can be seen, else do nothing")
REGISTER_COMMAND(DoubleTap, "doubletap NODE|\"text\"|X Y", "two taps in quick succession on one spot")
REGISTER_COMMAND(Hold, "hold NODE|\"text\"|X Y SECONDS", "a long press")
REGISTER_COMMAND(Drag, "drag X1 Y1 X2 Y2 SECONDS", "from the top left of a screen of 720 x 1280")
REGISTER_COMMAND(Wheel, "wheel X Y NOTCHES", "scroll onwards, or back if negative")
REGISTER_COMMAND(PressKey, "key NAME [SECONDS]", "Back, Enter, Backspace, Left, W and so on")
REGISTER_COMMAND(Type, "type \"text\"", "into the input that was tapped")
REGISTER_COMMAND(Tree, "tree", "print the visible nodes with rectangles and texts; * marks controls")
REGISTER_COMMAND(Shot, "shot FILE.png [SCALE]", "save a screenshot")
REGISTER_COMMAND(Audit, "audit",
                 "fail on text that does not fit or runs into other text, and on misplaced or tiny controls")
REGISTER_COMMAND(Restart, "restart", "close the game and launch it again on the same data")

}  // namespace qm
