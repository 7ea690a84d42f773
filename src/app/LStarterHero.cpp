/*
 * Lets a new player pick the first hero. `OnCreate` builds a card for each offered hero and
 * selects the first one. A click on a card changes `selected`, and a change reloads the showcase,
 * the skills and the highlights. The choose button passes `selected` to `Login::StartWithHero` and
 * leaves for the tutorial.
 */
#include "app/LStarterHero.h"

#include "app/Login.h"
#include "data/GameData.h"
#include "data/skills/BaseSkillData.h"
#include "data/units/HeroData.h"
#include "data/units/StaticUnitData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/StaticValue.h"
#include "foundation/ui/UIManager.h"
#include "heroes/management/gallery/CardHeroGallery.h"
#include "heroes/management/widgets/HeroShowcase.h"
#include "heroes/management/widgets/SkillPicker.h"

namespace qm {

REGISTER(LStarterHero)
REGISTER(CardSelectStarterHero)

void CardSelectStarterHero::Initialize(const HeroData& hero) {
  for (int index = 0; index < Count(icSkills); ++index) icSkills[index]->SetPicture(hero.skills.at(index)->icon);
}

void LStarterHero::OnCreate() {
  for (const HeroID id : starterHeroes) {
    const HeroData& hero = *StaticTable<StaticUnitData>().GetHeroData(id);
    CardHeroGallery& card = CardHeroGallery::Create(groupCards, hero, {this, &LStarterHero::OnClickCardHero},
                                                    Prefab("UI/Heroes/StarterCard"));
    card.Get<CardSelectStarterHero>()->Initialize(hero);
    cards.emplace_back(&card);
  }
  btChoose->OnClick(this, &LStarterHero::ClickBtChoose);
  // Goes through the click handler, so that the first hero is loaded as if tapped. `starterHeroes`
  // must not be empty here.
  OnClickCardHero(starterHeroes.front());
}

void LStarterHero::OnClickCardHero(HeroID id) {
  // `exchange` returns the previous id, so a click on the hero already selected reloads nothing.
  if (std::exchange(selected, id) != id) ReloadHero();
}

void LStarterHero::ReloadHero() {
  const HeroData& hero = *StaticTable<StaticUnitData>().GetHeroData(selected);
  showcase->Load(hero, HeroLobbyType::StarterHero);
  skills->Load(hero, heroLevel);
  // Compares addresses, which relies on the table giving the same object for an id each time.
  for (const Ref<CardHeroGallery>& card : cards) card->Highlight(card->data == &hero);
}

void LStarterHero::ClickBtChoose() {
  Login::StartWithHero(selected);
  UIManager::FadeToLoadScene(StaticValue::SCENE_TUTORIAL);
}

}  // namespace qm
