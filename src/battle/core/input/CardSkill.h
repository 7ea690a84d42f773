#pragma once

#include <array>

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace qm {

class BaseHero;
class Button;
class Image;
class SkillController;
class Widget;
struct UnitUseSkillData;

/// A hero's card in a battle of two teams: it shows hp and energy, and a tap casts the ultimate.
class CardSkill final : public Component {
 public:
  void Initialize(BaseHero& owner);
  void UpdateBars();

  Ref<Button> button;
  Ref<Image> bgFaction, heroArtwork, icSkill, cooldown, imgFrame, hpBar, energyBar;
  Ref<Node> hpFrame, objFade, fxReadyLoop;
  Ref<Widget> fxCast;
  /// Common, Rare, Elite, Legendary, Mythical and Ascended.
  std::array<Picture, 6> frameSprites;
  Picture spFrameReady;
  FIELDS(button, bgFaction, heroArtwork, icSkill, cooldown, imgFrame, hpBar, energyBar, hpFrame, objFade, fxReadyLoop,
         fxCast, frameSprites, spFrameReady)

  Ref<BaseHero> hero;
  Ref<SkillController> objSkill;

 protected:
  void OnCreate() override;

 private:
  const Picture& GetFrameByRarity() const;
  void OnClick();
  void OnUse(const UnitUseSkillData& cast);
  void OnBeginCooldownSkill(int battleId);
  Routine TimerCooldown();

  RoutineHandle timerCooldown;
};

}  // namespace qm
