/*
 * Runs a walking step between two events. The first frees the joystick, stops the camera's
 * following and shows the mark; each frame then checks whether the hero has reached it, and if so
 * snaps the hero there and advances the tutorial. The second event takes the joystick back and
 * shifts the left boundary.
 */
#include "battle/core/map/BaseMap.h"
#include "battle/core/map/CameraController.h"
#include "battle/core/unit/BaseHero.h"
#include "battle/play/BaseMode.h"
#include "battle/play/hud/UIGamePlay.h"
#include "common/tutorial_guide/TutorialController.h"
#include "foundation/EventDispatcher.h"

namespace qm {

/// The field of the first battle. It has the player walk to a mark, and then closes the way back.
class MapTutorial final : public BaseMap {
 public:
  Ref<Node> objGuideMove;
  Ref<Node> marginLeftNextStep;
  FIELDS(objGuideMove, marginLeftNextStep)

 protected:
  void OnCreate() override {
    RegisterListener(EventID::BeginStepMove, this, &MapTutorial::BeginStepMove);
    RegisterListener(EventID::EndStepMove, this, &MapTutorial::EndStepMove);
  }

  void OnFrame() override {
    // Compared with a squared distance, so the hero arrives within about 0.55 units of the mark.
    constexpr float kArrivedSqrDistance = 0.3f;
    if (!isCheckingTutorialMove || SqrDistance(Pupil().Position(), objGuideMove->Position()) > kArrivedSqrDistance)
      return;
    Pupil().SetPosition(objGuideMove->Position());
    TutorialController::Next();
  }

 private:
  static BaseHero& Pupil() { return *Ref(CurrentMode().ControllingHero()); }

  void BeginStepMove() {
    UIGamePlay::Instance().ActiveJoystickMove(true);
    UIGamePlay::Instance().CheckTypeJoystick();
    CameraController::Instance().SetTargetFollow(nullptr);
    isCheckingTutorialMove = true;
    objGuideMove->Show();
  }

  void EndStepMove() {
    UIGamePlay::Instance().ActiveJoystickMove(false);
    // Puts the hero on the mark even if the step ends without an arrival.
    Pupil().SetPosition(objGuideMove->Position());
    isCheckingTutorialMove = false;
    objGuideMove->Hide();

    // Collider, edge marker and camera margin share one x so that they agree.
    const Vec2 newEdge{marginLeftNextStep->Position().x, colliderLeft->Position().y};
    colliderLeft->SetPosition(newEdge);
    marginLeft->SetPosition(newEdge);
    CameraController::Instance().SetMarginLeft(newEdge.x);
    CameraController::Instance().SetTargetFollow(Pupil());
  }

  bool isCheckingTutorialMove = false;
};

REGISTER(MapTutorial)

}  // namespace qm
