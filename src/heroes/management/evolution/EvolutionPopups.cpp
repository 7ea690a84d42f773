/*
 * Shows what evolving a hero means, as a comparison before the player confirms and as a guide that
 * lists the steps one by one. Both take the result of a step to be the next value of the Rarity
 * enum and draw names, colours and badges from its RarityData. The comparison works out stats for
 * a real hero, while the guide needs only a hero id and draws its before and after cells at level
 * 1.
 */
#include "heroes/management/evolution/EvolutionPopups.h"

#include "common/cells/CellHero.h"
#include "data/GameData.h"
#include "data/GameUtils.h"
#include "data/UserData.h"
#include "data/heroes/UserHero.h"
#include "data/stats/BattleHeroData.h"
#include "data/stats/Stats.h"
#include "data/units/RarityData.h"
#include "data/units/StaticUnitData.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Extensions.h"
#include "foundation/enums/HeroID.h"
#include "foundation/enums/UnitTraits.h"
#include "foundation/localize/Localize.h"

namespace qm {

namespace {

constexpr HeroID kSampleHero = HeroID::Ariel;

// In all four texts the placeholders come as pairs of colour and name: 0 and 1 for the hero, 2 and
// 3 for the food, 4 and 5 for the result. DescribeStep fills them in that order.
constexpr std::string_view FORMAT_SAME_HERO_SINGULAR = Localizable(
    "<color=#{0}>{1}</color> hero combined with one <color=#{2}>{3}</color> copy of the same hero will result in a "
    "<color=#{4}>{5}</color> copy.");
constexpr std::string_view FORMAT_SAME_HERO_FORMULAR = Localizable(
    "<color=#{0}>{1}</color> hero combined with two <color=#{2}>{3}</color> copies of the same hero will result in a "
    "<color=#{4}>{5}</color> copy.");
constexpr std::string_view FORMAT_SAME_FACTION_SINGULAR = Localizable(
    "<color=#{0}>{1}</color> hero combined with any other <color=#{2}>{3}</color> hero of the same faction will result "
    "in a <color=#{4}>{5}</color> copy of the first one.");
constexpr std::string_view FORMAT_SAME_FACTION_FORMULAR = Localizable(
    "<color=#{0}>{1}</color> hero combined with any other two <color=#{2}>{3}</color> heroes of the same faction will "
    "result in a <color=#{4}>{5}</color> copy of the first one.");

const RarityData& Grade(Rarity rarity) { return *StaticTable<StaticUnitData>().GetRarityData(rarity); }

// Relies on the enum's values being consecutive, and must not be given the last rarity.
Rarity NextAfter(Rarity rarity) { return static_cast<Rarity>(ToInt(rarity) + 1); }

bool IsDarkOrLight(HeroID id) { return FactionOf(id) == FactionType::Dark || FactionOf(id) == FactionType::Light; }

/// A rarity's badge, and its name in its colour.
void ShowRarity(Image& badge, Text& name, Rarity rarity) {
  badge.SetPicture(Grade(rarity).icBadge);
  name.SetText(Grade(rarity).GetRarityName());
  name.color = Grade(rarity).textColor;
}

std::string DescribeStep(Rarity rarity, const EvolutionRequirementData& requirement) {
  // A quantity of 1 picks the "one" wording and 2 the "two" wording. Any type other than SameHero
  // gets the faction text, so steps of type None must be turned away before this, as Initialize
  // does.
  const bool isOne = requirement.quantity < 2;
  const std::string_view format = requirement.type == EvolutionRequirementType::SameHero
                                      ? (isOne ? FORMAT_SAME_HERO_SINGULAR : FORMAT_SAME_HERO_FORMULAR)
                                      : (isOne ? FORMAT_SAME_FACTION_SINGULAR : FORMAT_SAME_FACTION_FORMULAR);
  const auto color = [](Rarity of) { return GameUtils::GetColorHexCode(Grade(of).textColor); };
  const auto name = [](Rarity of) { return Grade(of).GetRarityName(); };
  return Format(Localize(format), color(rarity), name(rarity), color(requirement.rarity), name(requirement.rarity),
                color(NextAfter(rarity)), name(NextAfter(rarity)));
}

}  // namespace

REGISTER(EvolutionColumn)
REGISTER(PopupEvolutionDetails)
REGISTER(ElementGuideEvolution)
REGISTER(LEvolutionGuide)

void EvolutionColumn::Load(const UserHero& hero, Rarity rarity) {
  // The rarity is changed on a snapshot, so the hero itself stays as it is. Level and team
  // modifiers are the same in both columns, and the difference between them comes from rarity
  // alone.
  BattleHeroData snapshot(hero);
  snapshot.rarity = rarity;
  const Stats stats = snapshot.GetStats(GameData::userData->GetTeamModifiers());
  cellHero->Load(CellHeroData(hero.sourceId, rarity, snapshot.level), false);
  ShowRarity(*badge, *txRarity, rarity);
  txMaxLevel->SetText(std::to_string(Grade(rarity).maxLevelUpgrade));
  txHp->SetText(Extensions::ToStringStat(stats.maxHp));
  txAttack->SetText(Extensions::ToStringStat(stats.attack));
  txDefense->SetText(Extensions::ToStringStat(stats.def));
}

void PopupEvolutionDetails::OnCreate() {
  btCancel->OnClick(this, &PopupEvolutionDetails::Back);
  btConfirm->OnClick(this, &PopupEvolutionDetails::ClickBtConfirm);
}

void PopupEvolutionDetails::Open(const UserHero& hero, Callback<> confirm) {
  before->Load(hero, hero.rarity);
  after->Load(hero, NextAfter(hero.rarity));
  // Kept until the confirm button is pressed; cancelling goes back without running it.
  confirmAction = std::move(confirm);
}

void PopupEvolutionDetails::ClickBtConfirm() {
  Close();
  // The popup closes first, so whatever the action opens does not appear beneath it or get closed
  // with it. The action is moved out before it runs, so the popup no longer holds it.
  std::exchange(confirmAction, {})();
}

void ElementGuideEvolution::Initialize(Rarity rarity, HeroID heroId) {
  // Dark and Light heroes follow their own table of requirements.
  const EvolutionRequirementData& requirement =
      IsDarkOrLight(heroId) ? Grade(rarity).evolutionRequirementSpecial : Grade(rarity).evolutionRequirement;
  // A step without a requirement has no rule to tell, so it is left out rather than drawn without its sentence.
  // Every rarity from Rare to Ascended_4 has one in both faction groups.
  if (requirement.type == EvolutionRequirementType::None) return Hide();
  ShowRarity(*icRarity_1, *txRariry_1, rarity);
  ShowRarity(*icRarity_2, *txRariry_2, NextAfter(rarity));
  cellBefore->Load(CellHeroData(heroId, rarity, 1), false);
  cellAfter->Load(CellHeroData(heroId, NextAfter(rarity), 1), false);
  for (int index = 0; index < Count(cellCopies); ++index) {
    cellCopies[index]->LoadRequirement(heroId, requirement);
    // The element has a fixed set of cells and shows as many as the step needs: with a quantity of
    // 2, cells 0 and 1 are active and any later ones are hidden.
    cellCopies[index]->SetActive(index < requirement.quantity);
  }
  txDescription->SetText(DescribeStep(rarity, requirement));
}

void LEvolutionGuide::Open(HeroID heroId) {
  // Replaced before the loop, because the hero's faction decides where the steps begin.
  if (heroId == HeroID::None) heroId = kSampleHero;
  const Prefab element = Prefab::Find("UI/Heroes/EvolutionStep");
  // Dark and Light heroes start at Elite, the others at Rare. The loop ends before Ascended_5,
  // since each step also draws the following rarity: the last one goes from Ascended_4 to
  // Ascended_5.
  for (Rarity rarity = IsDarkOrLight(heroId) ? Rarity::Elite : Rarity::Rare; rarity < Rarity::Ascended_5;
       rarity = NextAfter(rarity))
    element.Instantiate<ElementGuideEvolution>(elements).Initialize(rarity, heroId);
}

}  // namespace qm
