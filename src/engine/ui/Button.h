#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/input/PointerHandler.h"
#include "engine/ui/Widget.h"

namespace qm {

class Text;

/// What buttons and toggles share: they dip under the pointer, spring back, and go grey when not `interactable`.
class Pressable : public Widget, public PointerHandler {
 public:
  /// `hook` is called before the listeners of every control that has a `sound`, with that sound's name.
  static void SetSoundHook(std::function<void(std::string_view)> hook);

  /// Out of line, as is the destructor, so that a control's file builds none of the members that it inherits.
  Pressable();
  ~Pressable() override;

  /// True from the press to the release.
  bool IsPressed() const { return isPressed; }
  /// The first text below it, if there is one.
  Text* Label() const;
  /// Sets that text as it is, and its twin in a tab's other state.
  void SetLabel(std::string_view value);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  float DrawnScale() const override;
  bool IsDrawnGrey() const override { return grey || (greysOut && !interactable); }

  Signal<> onPress;
  Signal<> onRelease;

  std::string sound;
  bool bounces = true;
  bool greysOut = true;

  void OnHide() override;

 protected:
  bool FillsColumn() const override { return false; }
  void PlaySound() const;

 private:
  void Release();

  bool isPressed = false;
  /// In real seconds.
  std::optional<double> lastChange;

  FIELDS(sound, bounces, greysOut)
};

extern template void ListFieldsOf(Pressable&, FieldVisitor&);

class Button : public Pressable {
 public:
  static constexpr float kHoldSeconds = 0.5f;

  void OnClick(Owner owner, std::function<void()> action);
  /// `btBuy->OnClick(this, &LShop::ClickBtBuy);`
  template <class T, class Base>
  void OnClick(T* owner, void (Base::*method)()) {
    OnClick(owner, [owner, method] { (owner->*method)(); });
  }
  /// Does what a tap would: nothing if the button is hidden or not interactable.
  void Click();
  /// `hook` is told of each of `opens` when a button that names some is first shown.
  static void SetOpensHook(std::function<void(std::string_view)> hook);
  /// Tells the hook at once of what the buttons under a hidden node open that would show with it, in their order: for
  /// what lies a tap further away, as behind the lobby's tabs.
  static void ExpectOpenedUnder(const Node& node);

  void OnCreate() override;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

  Signal<> onClick;
  /// Once, when a press has lasted `kHoldSeconds`. If anyone listens, that press is no click.
  Signal<> onHold;
  /// The keys of the screens that a tap on it may open: one of them may be next, so their art is painted ahead while
  /// this button shows.
  std::vector<std::string> opens;

 private:
  Routine AwaitHold();

  RoutineHandle hold;
  bool wasHeld = false;

  FIELDS(opens)
};

}  // namespace qm
