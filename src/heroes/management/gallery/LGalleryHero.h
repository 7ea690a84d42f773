#pragma once

#include <vector>

#include "foundation/RunState.h"
#include "foundation/enums/HeroIDType.h"
#include "foundation/ui/BaseUI.h"

namespace qm {

class Button;
class CardHeroGallery;
class HeroShowcase;
class ScrollView;
class SkillPicker;

/// Any hero at its best, with a strip of cards to choose another, and a battle to try it in.
class LGalleryHero final : public BaseUI {
 public:
  /// Set it before loading the screen.
  static inline PerRun<HeroID> id;
  /// That hero, or the first of the cards if it names none.
  static HeroID HeroToShow();
  /// Stands that hero on a hidden copy of the screen and makes its cards there, the hero's highlighted, as its opening
  /// and first frame do (`ArtAhead::Dressing`).
  static void DressAhead(Node& copy);

  void OnCreate() override;
  void OnFirstFrame() override { HighlightCard(false); }

 private:
  void AddCards(const Callback<HeroID>& onClick);
  void Reload();
  void HighlightCard(bool isAnimated);
  void OnClickCard(HeroID hero);

  std::vector<Ref<CardHeroGallery>> cards;

  int heroLevel = 240;
  Ref<HeroShowcase> showcase;
  Ref<SkillPicker> skills;
  Ref<ScrollView> groupCards;
  Ref<Button> btTrial;
  FIELDS(heroLevel, showcase, skills, groupCards, btTrial)
};

}  // namespace qm
