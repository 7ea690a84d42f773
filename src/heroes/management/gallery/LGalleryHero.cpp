/*
 * Shows one hero in detail beside a strip of cards for choosing another. The static `id` is the
 * shared state: a tap changes it, then `Reload` and `HighlightCard` redraw from it. `DressAhead`
 * prepares a hidden copy using `HeroToShow`, without changing `id`.
 */
#include "heroes/management/gallery/LGalleryHero.h"

#include "data/GameData.h"
#include "data/units/HeroData.h"
#include "data/units/StaticUnitData.h"
#include "engine/ui/ArtAhead.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "foundation/enums/Rarity.h"
#include "foundation/ui/UIKey.h"
#include "heroes/management/gallery/CardHeroGallery.h"
#include "heroes/management/widgets/HeroShowcase.h"
#include "heroes/management/widgets/SkillPicker.h"

namespace qm {
namespace {

constexpr std::initializer_list<Tier> kShownTiers = {Tier::SR, Tier::SSR};

const bool kIsGalleryDressedAhead =
    ArtAhead::DressWith("UI/" + std::string(UIKey::GALLERY_HERO), &LGalleryHero::DressAhead);

}  // namespace

REGISTER(LGalleryHero)

void LGalleryHero::DressAhead(Node& copy) {
  LGalleryHero* screen = copy.Get<LGalleryHero>();
  const HeroData* hero = StaticTable<StaticUnitData>().GetHeroData(HeroToShow());
  if (!screen || !hero) return;
  screen->showcase->DressAhead(*hero);
  // The copy's cards get an empty callback, as they are only for show.
  screen->AddCards({});
  for (const Ref<CardHeroGallery>& card : screen->cards) card->Highlight(card->data == hero);
}

HeroID LGalleryHero::HeroToShow() {
  // An `id` missing from the table falls back to the first card's hero, or to a default `HeroID`
  // if no hero is of a shown tier.
  if (StaticTable<StaticUnitData>().GetHeroData(id)) return id;
  const std::vector<const HeroData*> heroes = CardHeroGallery::GetHeroes(kShownTiers);
  return heroes.empty() ? HeroID{} : heroes.front()->id;
}

void LGalleryHero::OnCreate() {
  btTrial->OnClick(this, [] { HeroShowcase::BeginTrial(id); });
  AddCards({this, &LGalleryHero::OnClickCard});
  // Must precede `Reload`, which dereferences the table's entry for `id` unchecked.
  id = HeroToShow();
  Reload();
}

void LGalleryHero::AddCards(const Callback<HeroID>& onClick) {
  for (const HeroData* hero : CardHeroGallery::GetHeroes(kShownTiers))
    cards.emplace_back(&CardHeroGallery::Create(groupCards, *hero, onClick));
}

void LGalleryHero::Reload() {
  const HeroData& hero = *StaticTable<StaticUnitData>().GetHeroData(id);
  showcase->Load(hero);
  skills->Load(hero, heroLevel);
}

void LGalleryHero::HighlightCard(bool isAnimated) {
  for (const Ref<CardHeroGallery>& card : cards) {
    // Visits every card, so the previous choice loses its highlight in the same pass.
    card->Highlight(card->data->id == id);
    if (card->data->id == id) groupCards->ScrollTo(*card->Get<Widget>(), isAnimated);
  }
}

void LGalleryHero::OnClickCard(HeroID hero) {
  id = hero;
  Reload();
  HighlightCard(true);
}

}  // namespace qm
