/*
 * Lets the player choose a first hero: a tap on a card shows that hero and its skills, and the
 * button starts the game with it and goes on to the tutorial.
 */
#include "lobby/tutorial/LStarterHero.h"

#include "data/GameData.h"
#include "data/units/HeroData.h"
#include "data/units/StaticUnitData.h"
#include "engine/ui/Button.h"
#include "foundation/StaticValue.h"
#include "foundation/login/Login.h"
#include "foundation/ui/UIManager.h"
#include "heroes/management/gallery/CardHeroGallery.h"
#include "heroes/management/widgets/HeroShowcase.h"
#include "heroes/management/widgets/SkillPicker.h"

namespace qm {

REGISTER(LStarterHero)

void LStarterHero::OnCreate() {
  for (const HeroID id : starterHeroes) {
    // Each starter ID must have a row in the unit table, as the result is dereferenced unchecked.
    cards.emplace_back(&CardHeroGallery::Create(groupCards, *GameData::staticData->units->GetHeroData(id),
                                                {this, &LStarterHero::OnClickCardHero}));
  }
  btChoose->OnClick(this, &LStarterHero::ClickBtChoose);
  // Gives the button a choice before any tap. The hero is loaded only if `selected` held another
  // value until now.
  OnClickCardHero(starterHeroes.front());
}

void LStarterHero::OnClickCardHero(HeroID id) {
  // Stores the new ID and compares the old one, so a second tap on the same card reloads nothing.
  if (std::exchange(selected, id) != id) ReloadHero();
}

void LStarterHero::ReloadHero() {
  const HeroData& hero = *GameData::staticData->units->GetHeroData(selected);
  showcase->Load(hero);
  skills->Load(hero, heroLevel);
  // Compares addresses, which works because card and hero point to the same row of the static
  // table.
  for (const Ref<CardHeroGallery>& card : cards) card->Highlight(card->data == &hero);
}

void LStarterHero::ClickBtChoose() {
  Login::StartWithHero(selected);
  UIManager::FadeToLoadScene(StaticValue::SCENE_TUTORIAL);
}

}  // namespace qm
