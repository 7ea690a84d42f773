/*
 * Fills the shared gear panel from one gear's battle data: texts and cell first, then one row for
 * each sub-option. The panel can be loaded again at any time, since each load clears what the last
 * one left in the rows.
 */
#include "heroes/management/gear/GearDetails.h"

#include "common/cells/CellGear.h"
#include "data/gears/StaticGearData.h"
#include "data/stats/BattleGearData.h"
#include "data/stats/StatUtils.h"
#include "data/units/RarityData.h"
#include "engine/ui/Text.h"
#include "foundation/localize/Localize.h"
#include "heroes/management/gear/GearSubOpt.h"

namespace qm {

REGISTER(GearDetails)

void GearDetails::Load(const BattleGearData& gear) {
  const GearData& kind = *gear.gearData();
  const RarityData& grade = *kind.rarityData()->baseRarityData();
  txName->SetText(kind.Name);
  txRarity->SetText(kind.slotData()->GetName() + " - " + grade.GetRarityName());
  txName->color = txRarity->color = grade.textColor;
  txRequiredLevel->SetText(Format("{0}: {1}", Localize("Required Hero Level"), kind.rarityData()->requireLevelEquip));
  cellGear->Load(CellGearData(gear), false);
  txMainOptLabel->SetText(StatUtils::GetStatName(gear.GetMainModifiers().type));
  txMainOptValue->SetText(StatUtils::GetStatValue(gear.GetMainModifiers()));

  // All rows are cleared before filling: a gear with two options shown after one with four would
  // otherwise keep two old rows.
  for (const Ref<GearSubOpt>& row : elementSubOpts) {
    row->HideTags();
    row->Hide();
  }
  int row = 0;
  for (const auto& [id, level] : gear.subOpts) {
    // A gear with more options than the panel has rows shows only the first ones. Rows follow the
    // order of subOpts, which LGearEnhance::ShowChangedOpts relies on to find the row of an
    // option.
    if (HasIndex(elementSubOpts, row)) elementSubOpts[row++]->Load(*gear.GetSubModifiers(id), level);
  }
}

}  // namespace qm
