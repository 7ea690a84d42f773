/*
 * Plays the running game with random input until a given number of actions is done or a step
 * fails. Each round lets the Monkey take one action and wait a random while, then gives the count
 * so far to the Watch, which from time to time looks for something to tap and for negative numbers
 * in the save. Both keep state between rounds: the Monkey its random source and latest actions,
 * the Watch the screens it last saw and when a control could last be reached. A StepError from
 * either is thrown again with the action's number and the trail.
 */
#include <fmt/format.h>

#include <deque>
#include <set>

#include "app/Game.h"
#include "data/GameData.h"
#include "data/UserData.h"
#include "driver/Driver.h"
#include "driver/Sight.h"
#include "engine/core/Json.h"
#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/input/PointerHandler.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Widget.h"

namespace qm {
namespace {

/// Acts at random, with a source of its own so that the game's draws stay as they are.
class Monkey {
 public:
  /// With `isTracing`, each action is printed as it is taken, so that a crash that ends the process leaves its steps.
  Monkey(Driver& driver, uint64_t seed, bool isTracing) : driver(driver), random(seed), isTracing(isTracing) {}

  // One roll picks the action by its range. A roll of 0.05 presses Back and one of 0.1 drags; one
  // of 0.5 types if a text input has the caret, and otherwise taps a control.
  void Act() {
    const float roll = random.Value();
    if (roll < 0.07f) {
      PressBack();
    } else if (roll < 0.17f) {
      DragAnywhere();
    } else if (Input::IsTyping() && roll < 0.7f) {
      Type();
    } else if (roll > 0.95f || !TapControl()) {
      // Reached by a roll above 0.95, or when TapControl found nothing to press. The condition
      // itself does the tap on a control, so the order of its two halves matters.
      TapAnywhere();
    }
    // Mostly in haste, which is what finds double taps and taps during a fade.
    driver.Wait(random.Value() < 0.8f ? random.Range(0.f, 0.2f) : random.Range(0.5f, 2.f));
  }

  std::string Trail() const { return Join({trail.begin(), trail.end()}, "\n  "); }

 private:
  static constexpr size_t kTrailLength = 12;

  // Called before the input is fed, so that an action that throws is already the last line of the
  // trail.
  void Note(std::string action) {
    // std::endl flushes, so the line is out before the action begins.
    if (isTracing) driver.output << action << std::endl;
    trail.push_back(std::move(action));
    if (trail.size() > kTrailLength) trail.pop_front();
  }

  // Braces evaluate from left to right, so x is drawn before y and a seed does not depend on the
  // compiler's order of arguments.
  Vec2 AnyPoint() { return {random.Range(0.f, kScreenWidth), random.Range(0.f, kScreenHeight)}; }

  void PressBack() {
    Note("key Back");
    Input::FeedKey(Key::Back, true);
    Input::FeedKey(Key::Back, false);
  }

  void Type() {
    static constexpr const char* kTexts[] = {"7", "99999999999", "Quill", "<color=red>", " ", "{0}", "騎士"};
    const char* text = kTexts[random.Range(0, Count(kTexts))];
    Note(fmt::format("type \"{}\"", text));
    Input::FeedText(text);
  }

  void DragAnywhere() {
    const Vec2 from = AnyPoint();
    const Vec2 to = AnyPoint();
    Note(fmt::format("drag {:.0f} {:.0f} {:.0f} {:.0f}", from.x, from.y, to.x, to.y));
    driver.Drag(from, to, random.Range(0.1f, 0.5f));
  }

  void TapAnywhere() {
    const Vec2 point = AnyPoint();
    Note(fmt::format("tap {:.0f} {:.0f}", point.x, point.y));
    driver.Tap(point);
  }

  // Draws among the widgets that catch the pointer until one has a free point, and taps there.
  // False means that none had one and nothing was tapped.
  bool TapControl() {
    std::vector<Widget*> controls =
        Filtered(Interface::Widgets(), [](Widget* widget) { return widget->CatchesPointer(); });
    while (!controls.empty()) {
      const auto picked = controls.begin() + random.Range(0, Count(controls));
      if (const std::optional<Vec2> point = Sight::FreePoint(**picked)) {
        // The path is read before the tap, since the tap may close the screen that holds the node.
        Note("tap " + (*picked)->GetNode().Path());
        driver.Tap(*point);
        return true;
      }
      // A control without a free point leaves the list, so the loop ends after at most one round
      // for each control.
      controls.erase(picked);
    }
    return false;
  }

  Driver& driver;
  RandomSource random;
  bool isTracing;
  std::deque<std::string> trail;
};

/// Fails on what a player could not get out of, and on a balance below zero anywhere in the save.
class Watch {
 public:
  // Actions count from 1, so the first look for a way out comes after action 10 and the first look
  // at the save after action 100.
  void Look(int64_t action) {
    if (action % kLookEvery == 0) LookForWayOut(action);
    if (action % kSaveEvery == 0) LookAtSave();
  }

  static void LookAtSave() {
    const std::vector<std::string> negatives = NegativesIn(GameData::userData->Serialize(), "");
    if (!negatives.empty()) throw StepError("the save holds negative numbers: " + Join(negatives, ", "));
  }

  /// What the run went through, for its log.
  std::string Summary(int64_t actions) const {
    return fmt::format("{} actions in {:.0f} s of play, through {} screens: {}", actions, Time::RealNow() - start,
                       seen.size(), Join({seen.begin(), seen.end()}, " "));
  }

 private:
  static constexpr int64_t kLookEvery = 10;
  static constexpr int64_t kSaveEvery = 100;
  /// Longer than any fade, reward show or battle intro.
  static constexpr double kLongestWithNothingToTap = 30;
  /// A screen that has outlasted this many random taps and back keys holds the player.
  static constexpr int64_t kMostActionsOnOneScreen = 1500;

  void LookForWayOut(int64_t action) {
    const std::vector<Widget*> reachable = ReachableControls();
    const double now = Time::RealNow();
    if (!reachable.empty()) {
      lastReachable = now;
    } else if (now - lastReachable > kLongestWithNothingToTap) {
      // Where() still names the screens of the look before, as lastScreens is updated further
      // down.
      throw StepError(fmt::format("for {:.0f} s nothing could be tapped in {}", now - lastReachable, Where()));
    }
    // The scene's name is always in the set, so a change of scene counts as progress even with no
    // control in reach.
    std::set<std::string> screens = {World::SceneName()};
    for (Widget* control : reachable) screens.insert(ScreenOf(*control));
    if (screens != lastScreens) {
      seen.insert(screens.begin(), screens.end());
      lastScreens = std::move(screens);
      // Looks come every ten actions, so a set first seen at action 10 and never changed fails at
      // 1520, the first look more than 1500 later.
      sinceScreensChanged = action;
    } else if (action - sinceScreensChanged > kMostActionsOnOneScreen) {
      throw StepError(
          fmt::format("{} actions did not lead out of {}:\n{}", action - sinceScreensChanged, Where(), Sight::Tree()));
    }
  }

  static std::vector<Widget*> ReachableControls() {
    return Filtered(Interface::Widgets(), [](Widget* widget) {
      return widget->Get<PointerHandler>() && widget->IsInteractable() && Sight::FreePoint(*widget);
    });
  }

  /// The outermost node, which is a screen's key for a screen.
  static std::string ScreenOf(Widget& widget) {
    const std::string path = widget.GetNode().Path();
    // In a path without a slash, find gives npos and substr keeps the whole path.
    return path.substr(0, path.find('/'));
  }

  std::string Where() const { return Join({lastScreens.begin(), lastScreens.end()}, ", "); }

  /// An index, id or league of -1 stands for none, as a store's slot with nothing to offer holds in `indexReward`.
  static bool IsNone(const Json& value, std::string_view pointer) {
    // The last part of the pointer in lower case: "/store/2/indexReward" gives "indexreward". An
    // element of an array has its position as key, such as "2", so a -1 there is reported.
    const std::string key = ToLower(pointer.substr(pointer.rfind('/') + 1));
    const bool isIndex =
        key.starts_with("index") || key.ends_with("index") || key.ends_with("id") || key.ends_with("league");
    return isIndex && value == Json(-1);
  }

  // Walks the save depth first and returns a line such as "/a/0/b = -5" for each negative number,
  // built up from the pointer that each level extends.
  static std::vector<std::string> NegativesIn(const Json& value, const std::string& pointer) {
    std::vector<std::string> negatives;
    const auto lookInto = [&negatives](const Json& inner, const std::string& innerPointer) {
      for (std::string& found : NegativesIn(inner, innerPointer)) negatives.push_back(std::move(found));
    };
    if (value.IsObject()) {
      for (const Json::Member& member : value.AsObject()) lookInto(member.value, pointer + '/' + member.key);
    } else if (value.IsArray()) {
      for (size_t index = 0; index < value.AsArray().size(); ++index) {
        lookInto(value.AsArray()[index], fmt::format("{}/{}", pointer, index));
      }
    } else if (value.IsNumber() && value.AsNumber() < 0 && !IsNone(value, pointer)) {
      negatives.push_back(fmt::format("{} = {}", pointer, value.Dump()));
    }
    return negatives;
  }

  // Must stay declared before lastReachable, which starts from it.
  double start = Time::RealNow();
  double lastReachable = start;
  std::set<std::string> lastScreens;
  std::set<std::string> seen;
  int64_t sinceScreensChanged = 0;
};

void RunMonkey(Driver& driver, const Arguments& arguments) {
  const uint64_t seed = arguments.Count() > 1 ? arguments.Integer(1) : Game::Current().Options().seed.value_or(1);
  // The trace word is the third argument, so it needs a seed before it.
  Monkey monkey(driver, seed, arguments.Count() > 2 && arguments.Word(2) == "trace");
  Watch watch;
  const int64_t actions = arguments.Integer(0);
  for (int64_t done = 0; done < actions; ++done) {
    try {
      monkey.Act();
      watch.Look(done + 1);
    } catch (const StepError& error) {
      throw StepError(fmt::format("{}\nin action {}, after:\n  {}", error.what(), done + 1, monkey.Trail()));
    }
  }
  // Covers the actions since the last look: a run of 250 looks at the save after 100 and 200, and
  // then here.
  Watch::LookAtSave();
  driver.output << watch.Summary(actions) << '\n';
}

}  // namespace

REGISTER_COMMAND(
    RunMonkey, "monkey TAPS [SEED]",
    "random taps, drags and back keys on what is visible; fails on a screen without a way out and on a negative number "
    "in the save")

}  // namespace qm
