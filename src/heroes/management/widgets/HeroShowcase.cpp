/*
 * Presents a hero with its name, faction art, icons and model, and starts trial battles. Load
 * shows a hero and swaps the model, while DressAhead draws the same names and pictures on a hidden
 * copy without taking over a model. Rarity is set apart through ShowRarity, since it can differ
 * from one owner of a hero to another.
 */
#include "heroes/management/widgets/HeroShowcase.h"

#include "data/GameData.h"
#include "data/units/AttributeData.h"
#include "data/units/FactionData.h"
#include "data/units/HeroData.h"
#include "data/units/RarityData.h"
#include "data/units/RoleData.h"
#include "data/units/StaticUnitData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/DynamicValue.h"
#include "foundation/StaticValue.h"
#include "foundation/enums/GameMode.h"
#include "foundation/localize/Localize.h"
#include "foundation/ui/UIManager.h"

namespace qm {

REGISTER(HeroShowcase)

void HeroShowcase::BeginTrial(HeroID id) {
  DynamicValue::trialHero = id;
  DynamicValue::staminaConsume = 0;
  // The mode changes in the callback given to the scene load, not at the click, so the present
  // mode holds until that callback runs.
  UIManager::FadeToLoadScene(StaticValue::SCENE_GAME,
                             {&UIManager::Instance(), [] { DynamicValue::gameMode = GameMode::Trial; }});
}

void HeroShowcase::OnCreate() {
  // The three handlers read heroData when clicked, so they follow the latest Load and need one to
  // have happened.
  btFaction->OnClick(this, [this] { UIManager::ShowTooltips(heroData->factionData()->GetDescription()); });
  btAttribute->OnClick(this, [this] {
    const AttributeData& attribute = *heroData->attributeData();
    UIManager::ShowTooltips(Format("{0}. {1}", attribute.GetName(true), attribute.GetDescription()));
  });
  btRole->OnClick(this, [this] {
    const RoleData& role = *heroData->roleData();
    UIManager::ShowTooltips(
        Format("<color=cyan>{0} - {1}:</color>\n{2}", Localize("Role"), role.GetName(), role.GetDescription()));
  });
}

void HeroShowcase::Load(const HeroData& hero, HeroLobbyType modelType) {
  // Kept as a pointer for the tooltips, so the data must outlive its stay here, as entries of the
  // static tables do.
  heroData = &hero;
  ShowNames(hero);
  ShowPictures(hero);
  // The former model is given back before the next is placed at the same spot; on the first Load
  // there is none.
  if (heroModel) heroModel->Store();
  heroModel = &HeroLobby::Place(hero.id, modelType, heroPosition);
  heroModel->Intro();
}

void HeroShowcase::DressAhead(const HeroData& hero, HeroLobbyType modelType) {
  ShowNames(hero);
  ShowPictures(hero);
  // heroData and heroModel stay untouched, so the copy holds no model that would have to be stored
  // later.
  HeroLobby::StandAhead(hero.id, modelType, *heroPosition);
}

void HeroShowcase::ShowNames(const HeroData& hero) {
  txHeroName->SetText(hero.heroName);
  txHeroTitle->SetText(hero.GetTitle());
}

void HeroShowcase::ShowPictures(const HeroData& hero) {
  bgFaction->SetPicture(hero.factionData()->bg);
  imgBase->SetPicture(hero.factionData()->baseGrounded);
  icFaction->SetPicture(hero.factionData()->icon);
  // Attribute and role are optional and their buttons hide without them, whereas a faction is
  // required: its data is read unchecked above.
  btAttribute->SetActive(hero.attributeData() != nullptr);
  if (hero.attributeData()) icAttribute->SetPicture(hero.attributeData()->icon);
  btRole->SetActive(hero.roleData() != nullptr);
  if (hero.roleData()) icRole->SetPicture(hero.roleData()->icon);
}

void HeroShowcase::ShowRarity(Rarity rarity) {
  const RarityData& grade = *StaticTable<StaticUnitData>().GetRarityData(rarity);
  // The name takes the colour of the rarity too, so ShowRarity belongs with each Load of a hero
  // whose rarity differs.
  txHeroName->color = txRarity->color = grade.textColor;
  txRarity->SetText(grade.GetRarityName());
  icRarityBadge->SetPicture(grade.icBadge);
  icRarityBadge->Show();
}

}  // namespace qm
