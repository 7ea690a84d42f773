#include "battle/play/hud/UIGamePlay.h"
#include "common/tutorial_guide/Tutorial.h"

namespace qm {
namespace {

/// Takes the hand off the joystick once the player has found it.
class TutorialWelcome final : public Tutorial {
 public:
  void OnFrame() override {
    if (UIGamePlay::Exists() && UIGamePlay::Instance().isUsingJoystick()) objMove->Hide();
  }

 private:
  Ref<Node> objMove;
  FIELDS(objMove)
};

REGISTER(TutorialWelcome)

}  // namespace
}  // namespace qm
