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

/// The screen shows the hero that it was given, or the first of its cards.
void DressGalleryAhead(Node& copy) {
  const HeroData* hero = StaticTable<StaticUnitData>().GetHeroData(LGalleryHero::HeroToShow());
  HeroShowcase* showcase = copy.GetInChildren<HeroShowcase>();
  if (hero && showcase) showcase->DressAhead(*hero);
}

const bool kIsGalleryDressedAhead = ArtAhead::DressWith("UI/" + std::string(UIKey::GALLERY_HERO), DressGalleryAhead);

}  // namespace

REGISTER(LGalleryHero)

HeroID LGalleryHero::HeroToShow() {
  if (StaticTable<StaticUnitData>().GetHeroData(id)) return id;
  const std::vector<const HeroData*> heroes = CardHeroGallery::GetHeroes(kShownTiers);
  return heroes.empty() ? HeroID{} : heroes.front()->id;
}

void LGalleryHero::OnCreate() {
  btTrial->OnClick(this, [] { HeroShowcase::BeginTrial(id); });
  for (const HeroData* hero : CardHeroGallery::GetHeroes(kShownTiers))
    cards.emplace_back(&CardHeroGallery::Create(groupCards, *hero, {this, &LGalleryHero::OnClickCard}));
  id = HeroToShow();
  Reload();
}

void LGalleryHero::Reload() {
  const HeroData& hero = *StaticTable<StaticUnitData>().GetHeroData(id);
  showcase->Load(hero);
  skills->Load(hero, heroLevel);
}

void LGalleryHero::HighlightCard(bool isAnimated) {
  for (const Ref<CardHeroGallery>& card : cards) {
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
