/*
 * Derives what a hero row does not store: tier and faction from the id, pictures from the figure's
 * name, and stats from rarity and level. GetBaseStats combines the row's coefficients with the
 * rarity grade and the crystal table, and CalculateStats puts modifiers on top. The table part
 * finds heroes by id and draws random ones by tier and faction.
 */
#include "data/units/HeroData.h"

#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/Tables.h"
#include "data/stats/StatUtils.h"
#include "data/units/StaticCrystalStats.h"
#include "data/units/StaticUnitData.h"
#include "engine/core/Random.h"
#include "foundation/enums/HeroID.h"
#include "foundation/localize/Localize.h"

namespace qm {
namespace {

const StaticUnitData& Units() { return StaticTable<StaticUnitData>(); }

// A missing picture is replaced by the configured default avatar, for portraits and artworks
// alike.
Picture FindOrDefaultAvatar(std::string_view name) {
  const Picture picture = Picture::Find(name);
  return picture ? picture : GameConfig::Instance().defaultAvatarGame;
}

}  // namespace

// The last two digits of the id decide: 0 to 9 is R, 10 to 19 SR, the rest SSR. Id 215 has place
// 15 and is SR, so renumbering a hero can change its tier.
Tier TierOf(HeroID id) {
  const int place = ToInt(id) % 100;
  return place < 10 ? Tier::R : place < 20 ? Tier::SR : Tier::SSR;
}

// The hundreds select the faction, shifted by one: id 215 gives 2 + 1 = 3. The numeric values of
// FactionType must keep matching this.
FactionType FactionOf(HeroID id) { return static_cast<FactionType>(ToInt(id) / 100 + 1); }

const FactionData* HeroData::factionData() const { return Units().GetFactionData(factionType()); }

const AttributeData* HeroData::attributeData() const { return Units().GetAttributeData(attributeType); }

const RoleData* HeroData::roleData() const { return Units().GetRoleData(roleType); }

std::string HeroData::GetTitle() const { return title.empty() ? "" : Localize(title); }

std::string HeroData::figure() const { return Format("Figures/hero-{0}", ToInt(id)); }

// The portrait is a named view of the figure; the artwork uses the figure's bare name.
Picture HeroData::avatar() const { return FindOrDefaultAvatar(figure() + "@portrait"); }

Picture HeroData::artwork() const { return FindOrDefaultAvatar(figure()); }

float HeroData::flatHp() const { return coefHp * StatUtils::FLAT_RATE_HP; }

float HeroData::flatAttack() const { return coefAttack * StatUtils::FLAT_RATE_ATTACK; }

float HeroData::flatDef() const { return coefDef * StatUtils::FLAT_RATE_DEF; }

float HeroData::GetFlatLevel(int level) {
  static constexpr struct {
    int upTo;
    float factor;
  } kBands[] = {{10, 27},   {20, 32},   {40, 48},   {60, 78},    {80, 120},   {100, 178}, {120, 260},
                {140, 374}, {160, 535}, {180, 760}, {200, 1075}, {220, 1516}, {240, 2135}};
  // Level 15 lies in the band up to 20 and gets 32.
  return BandOf(kBands, level).factor;
}

Rarity HeroData::GetMaxUpgradeRarity() const {
  return tier() == Tier::R ? Rarity::Common : tier() == Tier::SR ? Rarity::LegendaryPlus : Rarity::Ascended_5;
}

Stats HeroData::GetBaseStats(Rarity rarity, int level) const {
  Stats stats;
  stats.LoadBaseStats(baseStats);
  const RarityData* grade = Units().GetRarityData(rarity);
  // Without a grade there is nothing to scale by, so the hero keeps its loaded base stats.
  if (!grade) return stats;

  // With a flat of 10, a coefficient of 2, a crystal value of 3 and level 5, the bracket is 10 + 6
  // + 27 * 10 = 286. `coefAscended` multiplies that sum, while the R2 share is added afterwards
  // and is not multiplied.
  const auto grown = [&](float flat, float coef, float crystal) {
    return grade->coefAscended * (flat + crystal * coef + GetFlatLevel(level) * flat) + flat * grade->R2;
  };
  const StaticCrystalStats& crystals = StaticTable<StaticCrystalStats>();
  stats.maxHp = grown(flatHp(), coefHp, crystals.GetHp(level));
  stats.attack = grown(flatAttack(), coefAttack, crystals.GetAttack(level));
  stats.def = grown(flatDef(), coefDef, crystals.GetDef(level));
  return stats;
}

Stats HeroData::CalculateStats(Rarity rarity, int level, std::span<const StatModifier> modifiers) const {
  return StatUtils::ApplyModifiers(GetBaseStats(rarity, level), modifiers);
}

const HeroData* StaticHeroData::GetData(HeroID id) const {
  // None means no hero, so it is answered without a search.
  return id == HeroID::None ? nullptr : FindRow(*this, &HeroData::id, id, "[StaticHeroData] Not found=");
}

// The pointers refer to rows of this table, in its order, and hold only as long as the rows stay
// in place.
std::vector<const HeroData*> StaticHeroData::GetPoolHeroes(Tier tier, FactionType factionFilter) const {
  std::vector<const HeroData*> pool;
  for (const HeroData& hero : *this) {
    const bool isOfFaction = factionFilter == FactionType::None || hero.factionType() == factionFilter;
    if (hero.tier() == tier && isOfFaction) pool.push_back(&hero);
  }
  return pool;
}

HeroID StaticHeroData::GetRandomHeroID(Tier tier, FactionType factionFilter) const {
  const std::vector<const HeroData*> pool = GetPoolHeroes(tier, factionFilter);
  // The emptiness test comes first because there is nothing to pick from an empty pool.
  return pool.empty() ? HeroID::None : Random::Pick(pool)->id;
}

}  // namespace qm
