/*
 * Merges heroes into rarer ones, either one chosen hero with its food or all Rare and Elite
 * duplicates at once. Both ways end in Consume, which refunds the levels of the food and removes
 * it from the roster.
 */
#include "heroes/management/evolution/Evolution.h"

#include "data/GameData.h"
#include "data/heroes/UserHero.h"
#include "data/heroes/UserHeroData.h"
#include "data/items/ItemUtils.h"
#include "foundation/enums/HeroIDType.h"
#include "foundation/enums/Rarity.h"

namespace qm {

namespace Evolution {
namespace {

// The size includes the hero that is kept: three Rare copies are one hero and two food.
int GetBatchSize(Rarity rarity) { return rarity == Rarity::Rare ? 3 : 2; }

std::vector<RewardData> Consume(const UserHeroList& food) {
  std::vector<RewardData> refund;
  // The refund is gathered before the food is removed. It is also returned, so the caller can show
  // what came back.
  for (const auto& hero : food) Append(refund, hero->GetUsedResources());
  ItemUtils::Receive(refund, false, false, "hero_evolve_return_resources");
  SavePart<UserHeroData>().RemoveHeroes(Mapped(food, [](const auto& hero) { return hero->id; }), "hero_evolve_food");
  return refund;
}

}  // namespace

// The food must not contain the hero itself, since everything in it is removed.
std::vector<RewardData> Evolve(UserHero& hero, const UserHeroList& food) {
  hero.Evolve();
  return Consume(food);
}

// Of five Rare copies of one hero, the first three become one RarePlus and the other two stay as
// they are. RarePlus and ElitePlus are not collected, so a result is not merged again in the same
// run.
std::vector<RewardData> AutoFuse() {
  UserHeroData& roster = SavePart<UserHeroData>();
  std::map<std::pair<HeroID, Rarity>, UserHeroList> batches;
  UserHeroList food;
  std::vector<RewardData> evolved;
  for (const auto& hero : roster.GetOwnHeroes()) {
    if (hero->rarity != Rarity::Rare && hero->rarity != Rarity::Elite) continue;
    UserHeroList& batch = batches[{hero->sourceId, hero->rarity}];
    batch.push_back(hero);
    if (Count(batch) < GetBatchSize(hero->rarity)) continue;

    UserHero& main = *batch.front();
    main.rarity = main.rarity == Rarity::Rare ? Rarity::RarePlus : Rarity::ElitePlus;
    roster.highestRarity = std::max(roster.highestRarity, main.rarity);
    roster.isEvolved = true;
    evolved.push_back(RewardData::Hero(main.sourceId, main.rarity));
    // Food is only gathered here and removed after the loop, so the roster does not lose heroes
    // while it is being walked.
    food.insert(food.end(), batch.begin() + 1, batch.end());
    batch.clear();
  }
  if (evolved.empty()) return {};
  // The rarities were written directly into the heroes, so the roster has to be told that its
  // order may have changed.
  roster.MarkOrderChanged();
  std::vector<RewardData> shown = Consume(food);
  Append(shown, evolved);
  return shown;
}

}  // namespace Evolution

}  // namespace qm
