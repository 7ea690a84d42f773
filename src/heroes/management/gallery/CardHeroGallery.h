#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "foundation/enums/HeroIDType.h"
#include "foundation/enums/Rarity.h"

namespace qm {

class Button;
class Image;
class Text;
struct HeroData;

/// A hero's picture in the frame of its faction: "UI/Heroes/Card".
class CardHeroGallery final : public Component {
 public:
  /// The heroes of those tiers, by id.
  static std::vector<const HeroData*> GetHeroes(std::initializer_list<Tier> tiers);
  static CardHeroGallery& Create(NodeArgument parent, const HeroData& hero, Callback<HeroID> clickAction,
                                 const Prefab& prefab = Prefab("UI/Heroes/Card"));

  void Highlight(bool isOn);
  /// Darkens the card of a hero who has never joined the player.
  void CheckAcquire();

  const HeroData* data = nullptr;

 private:
  Ref<Button> button;
  Ref<Image> bgFaction, imgFrame, heroArtwork;
  Ref<Text> txName;
  Ref<Node> objNotAcquired, objHighlight;
  FIELDS(button, bgFaction, imgFrame, heroArtwork, txName, objNotAcquired, objHighlight)
};

}  // namespace qm
