/*
 * Makes the gallery's hero cards: `GetHeroes` picks the heroes to show, and `Create` builds a card
 * for one and ties its button to the caller's callback. `Highlight` and `CheckAcquire` then change
 * the look of a finished card, the latter through the `data` that `Create` sets.
 */
#include "heroes/management/gallery/CardHeroGallery.h"

#include "data/GameData.h"
#include "data/heroes/HeroRoster.h"
#include "data/units/FactionData.h"
#include "data/units/HeroData.h"
#include "data/units/StaticUnitData.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace qm {

namespace {

constexpr float kHighlightScale = 1.1f;

}  // namespace

REGISTER(CardHeroGallery)

std::vector<const HeroData*> CardHeroGallery::GetHeroes(std::initializer_list<Tier> tiers) {
  std::vector<const HeroData*> heroes;
  for (const HeroData& hero : StaticTable<StaticUnitData>().heroes) {
    // Points at the table's own entries rather than copies; `Create` keeps such a pointer in the
    // card.
    if (Contains(tiers, hero.tier())) heroes.push_back(&hero);
  }
  SortBy(heroes, [](const HeroData* hero) { return hero->id; });
  return heroes;
}

CardHeroGallery& CardHeroGallery::Create(NodeArgument parent, const HeroData& hero, Callback<HeroID> clickAction,
                                         const Prefab& prefab) {
  CardHeroGallery& card = prefab.Instantiate<CardHeroGallery>(parent);
  card.data = &hero;
  card.bgFaction->SetPicture(hero.factionData()->summonCardFrontBg);
  card.imgFrame->SetPicture(hero.factionData()->galleryFrame);
  card.heroArtwork->SetPicture(hero.artwork());
  card.txName->SetText(hero.heroName);
  // The lambda holds the id by value and owns the callback, so it does not depend on the arguments
  // of `Create` outliving the call.
  card.button->OnClick(&card, [id = hero.id, clickAction = std::move(clickAction)] { clickAction(id); });
  return card;
}

void CardHeroGallery::Highlight(bool isOn) {
  objHighlight->SetActive(isOn);
  GetNode().SetLocalScale(isOn ? kHighlightScale : 1);
}

void CardHeroGallery::CheckAcquire() { objNotAcquired->SetActive(!HeroRoster::IsRevealedHero(data->id)); }

}  // namespace qm
