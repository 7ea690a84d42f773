/*
 * Draws a hero's portrait from a shared record that holds both the hero and the marks on its cell.
 * The `Load` overloads, the summary and the requirement all end in `ReloadInfo`, which draws the
 * portrait through `ShowHero` and then the marks and bars through `ReloadState`. A screen that
 * keeps the record can change a mark and call `ReloadState` alone, without touching the pictures.
 * Taps go to the action stored in the record, which receives that same record.
 */
#include "common/cells/CellHero.h"

#include "data/GameData.h"
#include "data/heroes/UserHero.h"
#include "data/online/HeroDataModel.h"
#include "data/stats/TeamData.h"
#include "data/units/StaticUnitData.h"
#include "engine/core/Lists.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace qm {

REGISTER(CellHero)

namespace {

constexpr Color kSharedLevelColor{0, 1, 1, 1};

}  // namespace

CellHeroData::CellHeroData(const HeroDataModel& model) : CellHeroData(model.id, model.rarity, model.level) {}

CellHeroData::CellHeroData(std::shared_ptr<UserHero> hero)
    : CellHeroData(hero->sourceId, hero->rarity, hero->GetLevel()) {
  // The delegated constructor has read the hero by now, so the pointer can be moved.
  userHeroData = std::move(hero);
}

void CellHeroData::ShowVitals(float hp, float energy) {
  isShowHp = isShowEnergy = true;
  hpRemaining = hp;
  energyRemaining = energy;
  isDead = hp <= 0;
}

void ShowLineUp(const std::vector<Ref<CellHero>>& cells, const OrderedMap<std::string, HeroDataModel>& heroes) {
  for (const Ref<CellHero>& cell : cells) cell->Hide();
  for (const auto& [slot, unit] : heroes) {
    const int index = std::stoi(slot);
    // Entries that are not a team slot or have no cell are skipped: with 5 cells, index 5 is left
    // out.
    if (!TeamData::IsSlot(index) || index >= Count(cells)) continue;
    CellHeroData data(unit);
    data.ShowVitals(unit.hpRemaining, unit.energyRemaining);
    cells[index]->Load(std::move(data));
    cells[index]->Show();
  }
}

void CellHero::OnCreate() { buttonComponent->OnClick(this, &CellHero::OnClick); }

void CellHero::Load(std::shared_ptr<CellHeroData> data, bool showsLevel) {
  cellData = std::move(data);
  showLevel = showsLevel;
  ReloadInfo();
}

void CellHero::Load(CellHeroData data, bool showsLevel) {
  Load(std::make_shared<CellHeroData>(std::move(data)), showsLevel);
}

void CellHero::LoadSummary(const HeroDataModelMinimized* hero) {
  const StaticUnitData& units = StaticTable<StaticUnitData>();
  const bool isKnown = hero && units.GetHeroData(hero->id) && units.GetRarityData(hero->rarity);
  // The parent is switched rather than the cell, so whatever else it holds hides too.
  GetNode().Parent()->SetActive(isKnown);
  if (isKnown) Load(CellHeroData(hero->id, hero->rarity, hero->level));
}

void CellHero::LoadRequirement(HeroID hero, const EvolutionRequirementData& requirement) {
  Load(CellHeroData(hero, requirement.rarity, 1), false);
  // This must follow `Load`, which sets the hero's own portrait and would overwrite the question
  // mark.
  if (requirement.type == EvolutionRequirementType::SameFaction) icHero->SetPicture("UI/help");
}

void CellHero::ReloadInfo() {
  if (!cellData) return Hide();
  const std::shared_ptr<UserHero>& owned = cellData->userHeroData;
  // An owned hero is read afresh on each reload, so a level gained since `Load` shows, while the
  // marks still come from `cellData`.
  ShowHero(owned ? CellHeroData(owned) : *cellData, owned && owned->isSharedLevel);
  // `OnClick` calls the action unchecked, so a record without one must not receive taps.
  buttonComponent->ignoresPointer = !cellData->clickAction;
  ReloadState();
  Show();
}

void CellHero::ReloadState() {
  if (!cellData) return;
  objNotify->SetActive(cellData->isNotify);
  objSelected->SetActive(cellData->isSelected);
  objLocked->SetActive(cellData->isLocked);
  objDead->SetActive(cellData->isDead);
  objFooded->SetActive(cellData->isFooded);
  objArrowUp->SetActive(cellData->isArrowUp);
  objMax->SetActive(cellData->isMaxed);
  barHp->fillAmount = cellData->hpRemaining;
  barHp->SetActive(cellData->isShowHp);
  barEnergy->fillAmount = cellData->energyRemaining;
  barEnergy->SetActive(cellData->isShowEnergy);
}

void CellHero::RefreshCellView() {
  if (IsActive()) ReloadInfo();
}

void CellHero::SetAnimated(bool isOn) { buttonComponent->bounces = isOn; }

void CellHero::ShowHero(const CellHeroData& hero, bool isSharedLevel) {
  const StaticUnitData& units = StaticTable<StaticUnitData>();
  const HeroData* source = units.GetHeroData(hero.sourceId);
  groupInfo->SetActive(source != nullptr);
  groupUnknown->SetActive(source == nullptr);
  // Stars count the steps above `MythicalPlus`: that rarity gives 0, the value after it 1. Lower
  // rarities give a negative count, which lights none.
  const int starCount = ToInt(hero.rarity) - ToInt(Rarity::MythicalPlus);
  for (int index = 0; Node * star : stars) star->SetActive(index++ < starCount);
  if (!source) return;

  icHero->SetPicture(source->avatar());
  icFaction->SetPicture(source->factionData()->icon);
  if (const RarityData* rarity = units.GetRarityData(hero.rarity)) bgCell->background = rarity->bgCellHero;
  txLevel->SetKey("Lv.{0}", {hero.level});
  txLevel->color = isSharedLevel ? kSharedLevelColor : Color::White();
  txLevel->SetActive(showLevel);
}

// The local pointer keeps the record, and the action stored in it, alive until the call returns.
void CellHero::OnClick() {
  // The action may load this cell with another record.
  if (const std::shared_ptr<CellHeroData> data = cellData) data->clickAction(*data);
}

}  // namespace qm
