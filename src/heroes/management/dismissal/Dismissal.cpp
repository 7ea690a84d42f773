/*
 * Works out what a hero gives back and carries out the three ways of taking it: a reset keeps the
 * hero at level 1, while retiring and reversing remove it. All three build on GetUsedResources,
 * read before the hero is changed or removed. The reward getters only calculate, so a screen can
 * preview the same list that Retire and Reverse pay.
 */
#include "heroes/management/dismissal/Dismissal.h"

#include "data/GameData.h"
#include "data/heroes/HeroRoster.h"
#include "data/heroes/UserHero.h"
#include "data/items/ItemUtils.h"
#include "data/units/HeroData.h"
#include "data/units/RarityData.h"
#include "engine/core/OrderedMap.h"
#include "foundation/EventDispatcher.h"
#include "foundation/enums/HeroIDType.h"
#include "foundation/enums/ItemType.h"
#include "foundation/enums/Rarity.h"
#include "foundation/enums/UnitTraits.h"

namespace qm {

namespace Dismissal {
namespace {

// Only three factions have a card here. For the others the empty result makes GetReverseRewards
// leave the card out.
std::optional<ItemType> GetRareCard(FactionType faction) {
  switch (faction) {
    case FactionType::Human: return ItemType::CARD_RANDOM_SR_HUMAN;
    case FactionType::Nature: return ItemType::CARD_RANDOM_SR_NATURE;
    case FactionType::Beast: return ItemType::CARD_RANDOM_SR_BEAST;
    default: return std::nullopt;
  }
}

}  // namespace

void Reset(UserHero& hero) {
  // Gold, hero experience and dust in that order; an amount of 0 is left out, since the rewards would show it as a
  // tile of nothing (the first nine levels cost no dust).
  const std::vector<RewardData> refund = hero.GetUsedResources();
  // The refund is taken above, before this call, because it is the cost of the levels that are
  // lost here.
  hero.ResetLevel();
  ItemUtils::Consume(ItemType::GEMS, kResetGems, "hero_reset");
  ItemUtils::Receive(refund, true, true, "hero_reset");
}

// Three heroes give their three refunds plus one entry of 3 * kRetireDust and one of 3 *
// kRetireTokens. No heroes give an empty list and not entries with an amount of 0.
std::vector<RewardData> GetRetireRewards(const UserHeroList& heroes) {
  std::vector<RewardData> rewards;
  for (const auto& hero : heroes) Append(rewards, hero->GetUsedResources());
  if (heroes.empty()) return rewards;
  rewards.emplace_back(ItemType::DUST, kRetireDust * Count(heroes));
  rewards.emplace_back(ItemType::TOKEN_HERO, kRetireTokens * Count(heroes));
  return ItemUtils::Shorten(rewards);
}

void Retire(const UserHeroList& heroes) {
  ItemUtils::Receive(GetRetireRewards(heroes), true, true, "hero_retire");
  HeroRoster::RemoveHeroes(Mapped(heroes, [](const auto& hero) { return hero->id; }), "hero_retire");
  HeroRoster::AccumulateRetireHeroes(Count(heroes));
  // Posted last, so listeners find the rewards paid and the heroes gone.
  PostEvent(EventID::RetireHero);
}

UserHeroList GetReversible(const UserHeroList& heroes) {
  OrderedMap<HeroID, UserHeroList> copiesByKind;
  for (const auto& hero : heroes) {
    if (hero->rarity >= Rarity::Legendary && hero->rarity <= Rarity::MythicalPlus)
      copiesByKind[hero->sourceId].push_back(hero);
  }
  UserHeroList reversible;
  for (auto& [kind, copies] : copiesByKind) {
    // Sorts the best copy to the end: highest rarity, then highest level, then lowest id, which is
    // why the id is negated. With ids 7 and 3 both Legendary at level 50 and id 9 MythicalPlus at
    // level 1, the order is 7, 3, 9, and 9 is held back.
    SortBy(copies, [](const auto& hero) { return std::tuple(hero->rarity, hero->level, -hero->id); });
    // A kind enters the map only together with a hero, so copies is never empty and end() - 1 is
    // valid. A single copy adds nothing.
    reversible.insert(reversible.end(), copies.begin(), copies.end() - 1);
  }
  return reversible;
}

std::vector<RewardData> GetReverseRewards(const UserHero& hero) {
  // The hero must have a next evolution requirement, since that record also holds the parts to
  // give back.
  const EvolutionRequirementData& parts = *hero.GetNextEvolutionRequirement();
  std::vector<RewardData> rewards;
  if (parts.reverseEliteCopies > 0)
    rewards.push_back(RewardData::Hero(hero.sourceId, Rarity::ElitePlus, parts.reverseEliteCopies));
  if (const auto card = GetRareCard(FactionOf(hero.sourceId)); card && parts.reverseRareCards > 0)
    rewards.emplace_back(*card, parts.reverseRareCards);
  Append(rewards, hero.GetUsedResources());
  return rewards;
}

void Reverse(const UserHero& hero) {
  constexpr std::string_view kSource = "hero_reverve";
  // Worked out while the hero is still in the roster; after RemoveHero the function no longer
  // reads it.
  const std::vector<RewardData> rewards = GetReverseRewards(hero);
  HeroRoster::RemoveHero(hero.id, kSource);
  ItemUtils::Consume(ItemType::GEMS, kReverseGems, kSource);
  ItemUtils::Receive(rewards, true, true, kSource);
}

}  // namespace Dismissal

}  // namespace qm
