#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/enums/HeroIDType.h"

namespace qm {

class Button;
class CardHeroGallery;
class HeroShowcase;
class Image;
class SkillPicker;
struct HeroData;

/// A starter's card: its gallery card, with the hero's skills along the top.
class CardSelectStarterHero final : public Component {
 public:
  void Initialize(const HeroData& hero);

 private:
  /// In skill order; every offered hero has at least as many skills.
  std::vector<Ref<Image>> icSkills;
  FIELDS(icSkills)
};

/// A new player's first choice: the hero to set out with.
class LStarterHero final : public Component {
 public:
  void OnCreate() override;

 private:
  void ReloadHero();
  void OnClickCardHero(HeroID id);
  void ClickBtChoose();

  std::vector<Ref<CardHeroGallery>> cards;
  HeroID selected = {};

  int heroLevel = 200;
  std::vector<HeroID> starterHeroes;
  Ref<HeroShowcase> showcase;
  Ref<SkillPicker> skills;
  Ref<Node> groupCards;
  Ref<Button> btChoose;
  FIELDS(heroLevel, starterHeroes, showcase, skills, groupCards, btChoose)
};

}  // namespace qm
