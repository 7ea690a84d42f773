/*
 * Turns a VIP level's numbers into the benefit lines shown to the player. A table pairs each
 * benefit with its text, its unit and a reader for the matching VipData field. GetDescriptions
 * walks the benefit types, keeps those the level grants, words them and marks the ones that the
 * level below lacks. The rows are registered with a sort by id.
 */
#include "data/vip/VipData.h"

#include "data/GameUtils.h"
#include "data/Tables.h"
#include "data/vip/VipUtils.h"
#include "engine/core/Lists.h"
#include "foundation/Extensions.h"
#include "foundation/localize/Localize.h"

namespace qm {
namespace {

void SortByLevel(StaticVipData& levels) { SortBy(levels, &VipData::id); }

// Decides how an amount is worded; a Switch is either granted or not and shows no amount.
enum class Unit { Switch, Number, Hours, Rate };

struct Benefit {
  std::string_view text;
  Unit unit;
  // Reads the benefit's amount as a float, whatever the field's own type; above zero means
  // granted.
  float (*amountIn)(const VipData&);
};

// Taking the field as a template argument gives each one a plain function of the same signature,
// which the constexpr table can store. A bool field reads as 0 or 1.
template <auto field>
float Read(const VipData& level) {
  return static_cast<float>(level.*field);
}

/// In the order of `VipBenefitType`.
constexpr Benefit kBenefits[] = {
    {Localizable("Idle gold earning"), Unit::Rate, Read<&VipData::idleGoldBonus>},
    {Localizable("Idle hero exp earning"), Unit::Rate, Read<&VipData::idleExpHeroBonus>},
    {Localizable("Idle hero dust earning"), Unit::Rate, Read<&VipData::idleDustBonus>},
    {Localizable("Maximum idle time"), Unit::Hours, Read<&VipData::idleMaxHourBonus>},
    {Localizable("Extra daily Challenge attempts at World Boss"), Unit::Number,
     Read<&VipData::dailyWorldBossEntryBonus>},
    {Localizable("Extra daily Challenge attempts at Gold Dungeon"), Unit::Number, Read<&VipData::dailyGoldEntryBonus>},
    {Localizable("Extra daily Challenge attempts at Gears Dungeon"), Unit::Number, Read<&VipData::dailyGearEntryBonus>},
    {Localizable("Extra daily Challenge attempts at Gems Dungeon"), Unit::Number, Read<&VipData::dailyGemEntryBonus>},
    {Localizable("Extra daily Arena free battles"), Unit::Number, Read<&VipData::dailyArenaBattleBonus>},
    {Localizable("Receive ad rewards without watching videos."), Unit::Switch, Read<&VipData::removeRewardedAd>},
    {Localizable("No more full-screen ad after finishing a match."), Unit::Switch,
     Read<&VipData::removeBannerAndInterstitialAd>},
    {Localizable("Capacity of hero bag"), Unit::Number, Read<&VipData::inventorySlotBonus>},
    {Localizable("Capacity of daily bounty quests"), Unit::Number, Read<&VipData::dailyBountyBonus>},
    {Localizable("Available to use Auto Fill when dispatching Bounty Quest."), Unit::Switch,
     Read<&VipData::bountyAutoFill>},
    {Localizable("Gold prize of Brutal Maze increases"), Unit::Rate, Read<&VipData::challengeResourceBonus>},
    {Localizable("Token prize of Brutal Maze increases"), Unit::Rate, Read<&VipData::challengeTokenBonus>},
    {Localizable("Hero Exp prize of Conquest mode increases"), Unit::Rate, Read<&VipData::challengeResourceBonus>},
    {Localizable("Token prize of Conquest mode increases"), Unit::Rate, Read<&VipData::challengeTokenBonus>},
    {Localizable("Prizes of Subscription Packages increase"), Unit::Rate, Read<&VipData::subscriptionRewardBonus>},
    {Localizable("Damage of all heroes in PvE modes increases"), Unit::Rate, Read<&VipData::pveDamageBonus>},
};

// IsDefined has to come first, because the type is then used as an index into the table. The table
// therefore needs an entry for each VipBenefitType, in the same order.
bool Grants(const VipData& level, VipBenefitType type) {
  return IsDefined(type) && kBenefits[ToInt(type)].amountIn(level) > 0;
}

std::string FormatAmount(float amount, Unit unit) {
  if (unit == Unit::Rate) return GameUtils::ToStringRate(amount);
  // Hours go through Localize because the word needs translating; a bare number does not.
  return unit == Unit::Hours ? Localize("{0} Hours", amount) : Format("{0}", amount);
}

std::string Describe(const Benefit& benefit, const VipData& level) {
  const std::string text = Localize(benefit.text);
  // Returns before an amount is added, as "+1" would mean nothing for a switch.
  if (benefit.unit == Unit::Switch) return text;
  // An amount of 3 in plain numbers ends the line with a yellow "+3" after the colon.
  return text + Format(": <color=yellow>+{0}</color>", FormatAmount(benefit.amountIn(level), benefit.unit));
}

}  // namespace

int VipData::GetPriceCrystal() const { return VipUtils::GetValueByPrice(packagePrice); }

std::vector<VipBenefitDescriptionData> VipData::GetDescriptions() const {
  std::vector<VipBenefitDescriptionData> lines;
  for (VipBenefitType type : EnumValues<VipBenefitType>()) {
    // Benefits with an amount of zero are left out, so the list may be empty.
    if (Grants(*this, type)) lines.push_back({type, Describe(kBenefits[ToInt(type)], *this), IsNew(type)});
  }
  return lines;
}

bool VipData::IsNew(VipBenefitType type) const {
  // Levels of 0 or less have nothing marked as new, nor has a benefit that is not granted.
  if (id <= 0 || !Grants(*this, type)) return false;
  const VipData* below = VipUtils::GetVipData(id - 1);
  // Only the step from nothing to something counts: a bonus rising from 2 to 5 is not new. If the
  // level below has no row, whatever this level grants is new.
  return !below || !Grants(*below, type);
}

const VipData* StaticVipData::GetData(int id) const { return FindRow(*this, &VipData::id, id, "Vip id not found="); }

REGISTER_TABLE(StaticVipData, "Scriptable Objects/Vip", SortByLevel)

}  // namespace qm
