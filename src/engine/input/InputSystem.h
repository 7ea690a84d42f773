#pragma once

#include <set>
#include <string>
#include <variant>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/PointerHandler.h"
#include "engine/scene/World.h"

namespace qm {

class TextInput;

/// Takes queued input to the widgets at the start of a frame. The game uses `Input` instead.
class InputSystem final : public System {
 public:
  struct PointerDown {
    Vec2 position;
  };
  struct PointerMove {
    Vec2 position;
  };
  struct PointerUp {
    Vec2 position;
  };
  struct Wheel {
    float notches;
  };
  struct KeyChange {
    Key key;
    bool isDown;
  };
  struct Typed {
    std::string text;
  };
  using Event = std::variant<PointerDown, PointerMove, PointerUp, Wheel, KeyChange, Typed>;

  struct State {
    Vec2 pointer{0, 0};
    bool isPointerDown = false;
    bool wasPointerPressed = false;
    bool wasPointerReleased = false;
    std::set<Key> heldKeys;
    std::set<Key> pressedKeys;
    std::set<Key> releasedKeys;
  };

  /// The node whose handlers a press at that point would reach, enabled or not.
  static Node* PressTargetAt(Vec2 point);

  ~InputSystem() override;

  void Queue(Event event);
  void Run(Phase phase) override;
  bool RunsIn(Phase phase) const override { return phase == Phase::BeginFrame; }

  State state;
  Ref<TextInput> focus;

 private:
  void Handle(const PointerDown& event);
  void Handle(const PointerMove& event);
  void Handle(const PointerUp& event);
  void Handle(const Wheel& event);
  void Handle(const KeyChange& event);
  void Handle(const Typed& event);
  void BeginDrag(const PointerEvent& event);

  std::vector<Event> queue;
  Vec2 pressPosition{0, 0};
  /// The widget under the press, until a drag has been offered from there.
  Ref<Node> dragSource;
  Ref<Node> pressed;
  Ref<Node> dragged;
};

}  // namespace qm
