/*
 * Reveals waiting heroes one at a time. `Open` fills the screen for one hero, while `Reveal` holds
 * back taps on the background for a moment. `Close` takes that hero off the shared `revealHeroes`
 * list and asks `UIManager` to go on with the rest, so the list drives the sequence.
 */
#include "heroes/management/gallery/LRevealHero.h"

#include "battle/play/HeroLobby.h"
#include "data/GameData.h"
#include "data/units/HeroData.h"
#include "data/units/StaticUnitData.h"
#include "engine/ui/ArtAhead.h"
#include "engine/ui/Button.h"
#include "foundation/AudioManager.h"
#include "foundation/DynamicValue.h"
#include "foundation/enums/HeroID.h"
#include "foundation/enums/Rarity.h"
#include "foundation/ui/UIManager.h"
#include "heroes/management/widgets/HeroShowcase.h"
#include "heroes/management/widgets/SkillPicker.h"

namespace qm {

namespace {

constexpr float kRevealSeconds = 1.1f;
constexpr float kSecondsToNextHero = 0.1f;
/// Above every layer the screen stack piles up.
constexpr int kRevealSortingOrder = 100;

Rarity BadgeOf(Tier tier) {
  // Every tier other than R and SR gets the Legendary badge.
  return tier == Tier::R ? Rarity::Common : tier == Tier::SR ? Rarity::Rare : Rarity::Legendary;
}

/// The screen shows the first of the heroes that wait to be revealed.
void DressRevealAhead(Node& copy) {
  if (DynamicValue::revealHeroes->empty()) return;
  const HeroData* hero = StaticTable<StaticUnitData>().GetHeroData(DynamicValue::revealHeroes->front());
  HeroShowcase* showcase = copy.GetInChildren<HeroShowcase>();
  if (!hero || !showcase) return;
  showcase->DressAhead(*hero, HeroLobbyType::RevealHero);
  showcase->ShowRarity(BadgeOf(hero->tier()));
}

const bool kIsRevealDressedAhead = ArtAhead::DressWith("UI/" + std::string(UIKey::REVEAL_HERO), DressRevealAhead);

}  // namespace

REGISTER(LRevealHero)

void LRevealHero::OnShow() { Start(Reveal()); }

Routine LRevealHero::Reveal() {
  // Keeps an early tap on the background from acting until `kRevealSeconds` have passed.
  btBackground->interactable = false;
  co_await RealSeconds(kRevealSeconds);
  btBackground->interactable = true;
  AudioManager::PlaySfx(sfxReveal);
}

void LRevealHero::Open(HeroID hero) {
  id = hero;
  const HeroData* heroData = StaticTable<StaticUnitData>().GetHeroData(id);
  // `id` is already set here, so closing for an unknown hero still removes it from the list and
  // the sequence moves on.
  if (!heroData) return Close();
  showcase->Load(*heroData, HeroLobbyType::RevealHero);
  showcase->ShowRarity(BadgeOf(heroData->tier()));
  skills->Load(*heroData, heroLevel);
  SetSortingOrder(kRevealSortingOrder);
  objHand->SetActive(id == HeroID::Bella);
}

void LRevealHero::Close() {
  BaseUI::Close();
  // Must come before the next reveal is asked for, or the same hero would still be waiting.
  // `std::erase` removes every equal entry, so a hero listed twice is revealed once.
  std::erase(*DynamicValue::revealHeroes, id);
  UIManager::RevealNewHeroes(kSecondsToNextHero);
}

}  // namespace qm
