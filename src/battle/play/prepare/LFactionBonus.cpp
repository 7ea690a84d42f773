/*
 * Shows a team's faction bonus on a button and explains it in the dialog that the button opens.
 * `Load` keeps the team, and a click hands that kept team to `LFactionBonus::Open`, so the dialog
 * describes the team of the last `Load`. `Open` fills in each description, lights the one for the
 * level the team has reached, and then lists the bonuses of the Dark faction from the static data.
 */
#include "battle/play/prepare/LFactionBonus.h"

#include "data/GameData.h"
#include "data/GameUtils.h"
#include "data/stats/StatUtils.h"
#include "data/units/StaticUnitData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/Extensions.h"
#include "foundation/localize/Localize.h"
#include "foundation/ui/UIManager.h"

namespace qm {
namespace {

constexpr std::string_view FORMAT_DESCRIPTION_1 =
    "When {0} heroes of the same faction ally together your stats will be increased by:";
constexpr std::string_view FORMAT_DESCRIPTION_2 =
    "When {0} heroes of the same faction and {1} heroes of another faction ally together your stats will be increased "
    "by:";
constexpr float kFactionAdvantage = 0.25f;

int CountDarkHeroes(const TeamData& team) {
  return CountIf(team.slots, [](const SlotData& slot) { return FactionOf(slot.battleData.id) == FactionType::Dark; });
}

std::string DescribeBonus(const std::string& statName, float rate) {
  return Format("{0} +{1}", statName, GameUtils::ToStringRate(rate));
}

// A flat bonus is a number of points, not a share: Haste 15 reads "+15", where a percent would read "+1500%".
std::string DescribeBonus(const StatModifier& bonus) {
  if (StatUtils::IsFlatValue(bonus.type))
    return StatUtils::GetStatName(bonus.type) + " +" + StatUtils::GetStatValue(bonus);
  return DescribeBonus(StatUtils::GetStatName(bonus.type), bonus.value);
}

}  // namespace

REGISTER(ButtonFactionBonus)
REGISTER(FactionBonusDescription)
REGISTER(LFactionBonus)
REGISTER(LFactionAdvantages)

void ButtonFactionBonus::OnCreate() {
  Get<Button>()->OnClick(this, [this] { UIManager::LoadUI<LFactionBonus>(UIKey::FACTION_BONUS)->Open(teamData); });
}

void ButtonFactionBonus::Load(TeamData team) {
  teamData = std::move(team);
  // The index is the level itself, so a team of level 0 shows the first object.
  for (int level = 0; level < Count(objBonus); ++level) objBonus[level]->SetActive(level == teamData.GetFactionBonus());
  for (int index = 0; index < Count(darks); ++index) darks[index]->SetActive(index < CountDarkHeroes(teamData));
}

void FactionBonusDescription::Initialize() {
  // Type 1 asks for 3 heroes, type 2 for 3 and 2, type 3 for 4 and type 4 for 5.
  txDescription->SetText(type == 2 ? Localize(FORMAT_DESCRIPTION_2, 3, 2)
                                   : Localize(FORMAT_DESCRIPTION_1, type == 1 ? 3 : type + 1));
  // Types start at 1 and these tables at 0, so type 1 reads entry 0. A type of 0 would read entry
  // -1.
  txAttack->SetText(DescribeBonus(Localize("Attack"), FactionData::FACTION_BONUS_ATTACK[type - 1]));
  txHp->SetText(DescribeBonus(Localize("HP"), FactionData::FACTION_BONUS_HP[type - 1]));
}

void FactionBonusDescription::Highlight(bool isOn) {
  Get<Widget>()->background = Picture::FromText(isOn ? "UI/card-lit" : "UI/card");
  txDescription->color = isOn ? colorActive : colorDeactive;
  txAttack->color = txHp->color = isOn ? colorActive : Color::White();
  iconAlpha->alpha = isOn ? 1 : 0.5f;
}

void LFactionBonus::Open(const TeamData& teamData) {
  for (FactionBonusDescription* description : descriptions) {
    description->Initialize();
    // Level 0 matches no description, as types start at 1, and so all of them stay dim.
    description->Highlight(description->type == teamData.GetFactionBonus());
  }
  const std::vector<StatModifier>& bonuses =
      StaticTable<StaticUnitData>().GetFactionData(FactionType::Dark)->factionalBonuses;
  for (int line = 0; line < std::min(Count(abyssTexts), Count(bonuses)); ++line) {
    // The last text also takes the bonus that follows its own. With five texts and six bonuses,
    // the fifth reads "5: " and then the fifth and sixth bonus with " / " between them.
    const bool hasSecond = line == Count(abyssTexts) - 1 && HasIndex(bonuses, line + 1);
    abyssTexts[line]->SetText(Format("{0}: {1}{2}", line + 1, DescribeBonus(bonuses[line]),
                                     hasSecond ? " / " + DescribeBonus(bonuses[line + 1]) : ""));
    abyssTexts[line]->color = line < CountDarkHeroes(teamData) ? colorActive : colorDeactive;
  }
}

void LFactionAdvantages::OnCreate() {
  btConfirm->OnClick(this, &BaseUI::Back);
  txNote->SetText(
      Localize("Heroes deal up to {0} damage to certain factions.", GameUtils::ToStringRate(kFactionAdvantage)));
}

}  // namespace qm
