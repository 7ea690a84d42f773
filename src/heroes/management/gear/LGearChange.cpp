/*
 * Lists the gears a hero could wear in one slot and puts on the one whose button is tapped. Open
 * filters and sorts the player's gears, and the list view has each row filled through SetData. A
 * row changes the gear itself and posts ChangeGear, which the screen listens for, so the row needs
 * no pointer back to the screen.
 */
#include "heroes/management/gear/LGearChange.h"

#include "common/cells/CellGear.h"
#include "data/GameData.h"
#include "data/gears/StaticGearData.h"
#include "data/gears/UserGear.h"
#include "data/gears/UserGearData.h"
#include "data/heroes/HeroRoster.h"
#include "data/heroes/UserHero.h"
#include "data/stats/BattleGearData.h"
#include "data/stats/StatModifier.h"
#include "data/stats/StatUtils.h"
#include "data/units/RarityData.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/EventDispatcher.h"
#include "foundation/localize/Localize.h"
#include "foundation/ui/UIManager.h"
#include "heroes/management/HeroUpgrade.h"

namespace qm {

namespace {

std::string Describe(const StatModifier& modifier) {
  return Format("{0}: {1}", StatUtils::GetStatName(modifier.type), StatUtils::GetStatValue(modifier));
}

/// One line an option, "Stat: value", followed by its level in gold when it has one. A row lists up to four of
/// them in one text, which fits the row's height where a badge a line would not.
std::string DescribeSubOpts(const BattleGearData& gear) {
  std::string lines;
  for (const auto& [id, level] : gear.subOpts) {
    // The break goes before each line but the first, so the text does not end in an empty line.
    if (!lines.empty()) lines += '\n';
    lines += Describe(*gear.GetSubModifiers(id));
    if (level > 0) lines += Format(" <color=gold>+{0}</color>", level);
  }
  return lines;
}

}  // namespace

REGISTER(ElementGearChange)
REGISTER(LGearChange)

void ElementGearChange::OnCreate() { btChange->OnClick(this, &ElementGearChange::ClickBtChange); }

void ElementGearChange::SetData(std::shared_ptr<UserGear> gear, std::shared_ptr<UserHero> hero) {
  uGear = std::move(gear);
  uHero = std::move(hero);
  const BattleGearData detail(*uGear);
  cellGear->Load(CellGearData(detail), false);
  cellGear->SetEquippedHero(uGear->equippedHeroId);
  txMainOptLabel->SetText(Describe(detail.GetMainModifiers()));
  txSubOpts->SetText(DescribeSubOpts(detail));
  txRequireLevel->SetText(
      Format("{0}\n{1}", Localize("Req.Level"), uGear->gearData()->rarityData()->requireLevelEquip));
  // Button and note exclude each other: a hero whose level is too low sees the required level
  // where the button would be.
  const bool canWear = HeroUpgrade::HasLevelFor(*uGear, *uHero);
  btChange->SetActive(canWear);
  txRequireLevel->SetActive(!canWear);
}

void ElementGearChange::ClickBtChange() {
  // The gear is changed before the event goes out, so listeners find the hero already wearing it.
  uHero->ChangeGear(*uGear);
  AudioManager::PlaySfx(AudioTag::SFX_EQUIP);
  PostEvent(EventID::ChangeGear);
}

void LGearChange::OnCreate() {
  btBag->OnClick(this, &LGearChange::ClickBtBag);
  RegisterListener(EventID::ChangeGear, this, &LGearChange::ListenOnClose);
}

void LGearChange::Open(int64_t heroId, GearSlotType slotType) {
  const std::shared_ptr<UserHero> hero = HeroRoster::GetData(heroId);
  auto gears = Filtered(SavePart<UserGearData>().acquiredGears, [&](const auto& gear) {
    // An unknown hero id matches nothing, so the list stays empty and the sort below never touches
    // a null hero. Gears worn by other heroes are kept; only those this hero wears are left out.
    return hero && gear->equippedHeroId != heroId && HeroUpgrade::Suits(*gear, *hero, slotType);
  });
  SortByDescending(gears, [&](const auto& gear) {
    // Tuples compare from left to right: gears the hero has the level for come first, and rarity
    // decides only between gears with the same wearer id.
    return std::tuple(HeroUpgrade::HasLevelFor(*gear, *hero), gear->equippedHeroId, gear->gearData()->rarity);
  });
  // The callback holds its own copies of the list and the hero, so it can still fill rows after
  // Open has returned.
  scroller->Show<ElementGearChange>(this, gears.size(),
                                    [=](ElementGearChange& row, int index) { row.SetData(gears[index], hero); });
}

void LGearChange::ClickBtBag() {
  Close();
  PostEvent(EventID::ShowBagFromGearChange);
  // The pointer is null until the bag sets it; until then only the event is sent.
  if (openBagOnGearTab) openBagOnGearTab();
}

}  // namespace qm
