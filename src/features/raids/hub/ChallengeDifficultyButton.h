#pragma once

#include <functional>

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace qm {

class Button;
class Image;
class Text;
struct ChallengeDifficultyData;

/// One step of the difficulty list that the raids share: locked until the campaign reaches it, lit while chosen.
class ChallengeDifficultyButton final : public Component {
 public:
  enum class ButtonState { Locked, Normal, Highlight };

  /// Hides the button when the list has no such step.
  void Initialize(int buttonIndex, std::function<void(int)> onChoose);
  void Reload();

  ButtonState state = ButtonState::Locked;

  Ref<Button> button;
  Ref<Image> imgButton;
  Ref<Text> txLabel, txLevel;
  Ref<Node> objHighlight;
  Picture spOn, spOff;
  Color colorLocked, colorNormal, colorHighlight;
  FIELDS(button, imgButton, txLabel, txLevel, objHighlight, spOn, spOff, colorLocked, colorNormal, colorHighlight)

 protected:
  void OnCreate() override;

 private:
  void OnClick();

  int index = 0;
  const ChallengeDifficultyData* difficultyData = nullptr;
  std::function<void(int)> callback;
};

}  // namespace qm
