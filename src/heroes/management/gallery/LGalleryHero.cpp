#include "heroes/management/gallery/LGalleryHero.h"

#include "data/GameData.h"
#include "data/units/HeroData.h"
#include "data/units/StaticUnitData.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "foundation/enums/Rarity.h"
#include "heroes/management/gallery/CardHeroGallery.h"
#include "heroes/management/widgets/HeroShowcase.h"
#include "heroes/management/widgets/SkillPicker.h"

namespace qm {

REGISTER(LGalleryHero)

void LGalleryHero::OnCreate() {
  btTrial->OnClick(this, [] { HeroShowcase::BeginTrial(id); });
  for (const HeroData* hero : CardHeroGallery::GetHeroes({Tier::SR, Tier::SSR}))
    cards.emplace_back(&CardHeroGallery::Create(groupCards, *hero, {this, &LGalleryHero::OnClickCard}));
  if (!StaticTable<StaticUnitData>().GetHeroData(id)) id = cards.front()->data->id;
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
