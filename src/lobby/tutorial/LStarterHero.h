/*
 * Holds the state of a hero choice: the cards on offer, the hero picked so far, and the showcase,
 * skill picker and button shown with them.
 */
#pragma once

#include <vector>

#include "data/enums/HeroID.h"
#include "engine/scene/Component.h"

namespace qm {

class Button;
class CardHeroGallery;
class HeroShowcase;
class SkillPicker;

/// A new player's first choice: the hero to set out with.
class LStarterHero final : public Component {
 public:
  void OnCreate() override;

 private:
  void ReloadHero();
  void OnClickCardHero(HeroID id);
  void ClickBtChoose();

  std::vector<Ref<CardHeroGallery>> cards;
  // Stays at None until a hero is set, so the default stands for no choice yet.
  HeroID selected = HeroID::None;

  int heroLevel = 200;
  std::vector<HeroID> starterHeroes;
  Ref<HeroShowcase> showcase;
  Ref<SkillPicker> skills;
  Ref<Node> groupCards;
  Ref<Button> btChoose;
  FIELDS(heroLevel, starterHeroes, showcase, skills, groupCards, btChoose)
};

}  // namespace qm
