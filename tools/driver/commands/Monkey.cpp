#include <fmt/format.h>

#include <deque>

#include "driver/Driver.h"
#include "driver/Sight.h"
#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Widget.h"
#include "foundation/Game.h"

namespace qm {
namespace {

/// Acts at random, with a source of its own so that the game's draws stay as they are.
class Monkey {
 public:
  Monkey(Driver& driver, uint64_t seed) : driver(driver), random(seed) {}

  void Act() {
    const float roll = random.Value();
    if (roll < 0.07f) {
      PressBack();
    } else if (roll < 0.17f) {
      DragAnywhere();
    } else if (Input::IsTyping() && roll < 0.7f) {
      Type();
    } else if (roll > 0.95f || !TapControl()) {
      TapAnywhere();
    }
    // Mostly in haste, which is what finds double taps and taps during a fade.
    driver.Wait(random.Value() < 0.8f ? random.Range(0.f, 0.2f) : random.Range(0.5f, 2.f));
  }

  std::string Trail() const { return Join({trail.begin(), trail.end()}, "\n  "); }

 private:
  static constexpr size_t kTrailLength = 12;

  void Note(std::string action) {
    trail.push_back(std::move(action));
    if (trail.size() > kTrailLength) trail.pop_front();
  }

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

  bool TapControl() {
    std::vector<Widget*> controls =
        Filtered(Interface::Widgets(), [](Widget* widget) { return widget->CatchesPointer(); });
    while (!controls.empty()) {
      const auto picked = controls.begin() + random.Range(0, Count(controls));
      if (const std::optional<Vec2> point = Sight::FreePoint(**picked)) {
        Note("tap " + (*picked)->GetNode().Path());
        driver.Tap(*point);
        return true;
      }
      controls.erase(picked);
    }
    return false;
  }

  Driver& driver;
  RandomSource random;
  std::deque<std::string> trail;
};

void RunMonkey(Driver& driver, const Arguments& arguments) {
  Monkey monkey(driver, arguments.Count() > 1 ? arguments.Integer(1) : Game::Current().Options().seed.value_or(1));
  const int64_t actions = arguments.Integer(0);
  for (int64_t done = 0; done < actions; ++done) {
    try {
      monkey.Act();
    } catch (const StepError& error) {
      throw StepError(fmt::format("{}\nin action {}, after:\n  {}", error.what(), done + 1, monkey.Trail()));
    }
  }
}

}  // namespace

REGISTER_COMMAND(RunMonkey, "monkey TAPS [SEED]", "random taps, drags and back keys on what is visible")

}  // namespace qm
