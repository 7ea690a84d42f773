#pragma once

#include "data/items/RewardData.h"
#include "engine/scene/Component.h"

namespace qm {

class Button;
class Image;
class LSummon;
class Text;
class Widget;
struct CardReveal;

/// One hero of a summon. The rarer it is, the longer the card trembles before it turns.
class CardSummon final : public Component {
 public:
  static constexpr float kEliteSuspenseSeconds = 2.4f;

  /// Deals the card from `beginPos`, on the screen, to its place.
  void InitCard(FactionType faction, const RewardDetailHero& hero, Vec2 beginPos, float delay);
  /// Dealt, and not yet asked to turn.
  bool IsFaceDown() const;
  void Flip(bool isShakeCamera);

  void OnCreate() override;

  Rarity rarity = Rarity::Common;

 private:
  void ShowHero(HeroID id);
  LSummon& summonController() const;
  Routine Reveal(const CardReveal* reveal);
  Routine Tremble(float seconds);
  void Burst(const CardReveal& reveal);

  Ref<Button> button;
  Ref<Widget> body;
  Ref<Node> groupCardInfo;
  Ref<Image> cardBack, cardFrontBg, deco, heroArtwork, rim, halo, rays, sparks;
  Ref<Text> txName;
  FIELDS(button, body, groupCardInfo, cardBack, cardFrontBg, deco, heroArtwork, rim, halo, rays, sparks, txName)
};

}  // namespace qm
