#pragma once

#include "engine/audio/Sound.h"
#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace qm {

class Button;
class Image;

/// The campaign view's chest, in which the loot piles up while the player is away.
class ChestAfk final : public Component {
 public:
  void OnCreate() override;
  /// Shows or hides the chest, and sizes its pile.
  void Load();
  void OnClick();

 private:
  Picture spriteAfkRewards1, spriteAfkRewards2, spriteAfkRewards3;
  Sound sfxOpen;
  Ref<Button> btCollect;
  Ref<Image> imgRewards;
  FIELDS(spriteAfkRewards1, spriteAfkRewards2, spriteAfkRewards3, sfxOpen, btCollect, imgRewards)
};

}  // namespace qm
