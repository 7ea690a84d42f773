#pragma once

#include "engine/audio/Sound.h"
#include "foundation/enums/HeroIDType.h"
#include "foundation/ui/BaseUI.h"

namespace qm {

class Button;
class HeroShowcase;
class SkillPicker;

/// Presents a hero who has joined for the first time, and on closing calls up the next one.
class LRevealHero final : public BaseUI {
 public:
  void Open(HeroID hero);
  void Close() override;
  void OnShow() override;

 private:
  Routine Reveal();

  HeroID id = {};

  int heroLevel = 200;
  Ref<HeroShowcase> showcase;
  Ref<SkillPicker> skills;
  Ref<Button> btBackground;
  Ref<Node> objHand;
  Sound sfxReveal;
  FIELDS(heroLevel, showcase, skills, btBackground, objHand, sfxReveal)
};

}  // namespace qm
