/*
 * Deals one summoned hero as a face-down card and turns it over in timed steps: suspense,
 * narrowing to an edge, the swap from back to hero, and widening again. The button's interactable
 * flag doubles as the mark of a card not yet turned, and Flip clears it. Each finished turn is
 * reported to the LSummon above the card, which counts them.
 */
#include "features/shop/summon/CardSummon.h"

#include "common/tutorial_guide/TutorialController.h"
#include "data/GameData.h"
#include "data/units/FactionData.h"
#include "data/units/HeroData.h"
#include "data/units/StaticUnitData.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/shop/summon/LSummon.h"
#include "foundation/AudioManager.h"

namespace qm {

// How a card of one rarity is revealed. With suspenseSeconds at 0 the trembling is skipped, and an
// empty suspenseSound plays nothing.
struct CardReveal {
  float suspenseSeconds;
  Color light;
  std::string_view rim;
  std::string_view suspenseSound;
  std::string_view sound;
  /// How far the sparks fly, and how bright the rays stay.
  float splendour;
};

namespace {

constexpr float kHalfTurnSeconds = 0.14f;

const CardReveal kGreen{0, {0.56f, 0.91f, 0.38f, 1}, "UI/frame-green", "", "sfx_summon_common", 0};
const CardReveal kBlue{0.7f, {0.35f, 0.65f, 1, 1}, "UI/frame-blue", "", "sfx_summon_rare", 0.35f};
const CardReveal kViolet{CardSummon::kEliteSuspenseSeconds - kHalfTurnSeconds,
                         {0.85f, 0.5f, 1, 1},
                         "UI/frame-purple",
                         "sfx_summon_suspense",
                         "sfx_summon_elite",
                         1};

// Rarities other than Elite and Rare get the green reveal.
const CardReveal& RevealOf(Rarity rarity) {
  if (rarity == Rarity::Elite) return kViolet;
  return rarity == Rarity::Rare ? kBlue : kGreen;
}

}  // namespace

REGISTER(CardSummon)

void CardSummon::InitCard(FactionType faction, const RewardDetailHero& hero, Vec2 beginPos, float delay) {
  rarity = hero.rarity;
  ShowHero(hero.id);
  if (faction != FactionType::None) {
    cardBack->SetPicture(StaticTable<StaticUnitData>().factions.GetData(faction)->summonCardBack);
  }
  // The card's place in its layout must be settled before it is moved away, since the slide to {0,
  // 0} brings it back there.
  button->UpdateLayout();
  button->MoveToScreen(beginPos);
  button->SlideTo({0, 0}, 0.5f).SetDelay(delay).SetEase(Ease::OutCubic);
  // Unwinds from 200 to 0 in 0.52 seconds with the slide's delay, so the card stops spinning about
  // as it lands.
  GetNode().SetLocalRotation(200);
  Tween::Rotate(this, 0, 0.52f).SetDelay(delay);
}

bool CardSummon::IsFaceDown() const { return IsActive() && button->interactable; }

void CardSummon::Flip(bool isShakeCamera) {
  if (!IsFaceDown()) return;
  // Cleared before the reveal starts, so a second tap or the open-all button cannot start it
  // again.
  button->interactable = false;
  // The open-all button passes false, because LSummon then shakes once for all the cards.
  if (isShakeCamera && rarity == Rarity::Elite) summonController().ShakeCamera();
  // The pointer outlives the routine's waits, as RevealOf returns one of the constants above.
  Start(Reveal(&RevealOf(rarity)));
}

void CardSummon::OnCreate() {
  button->OnClick(this, [this] {
    Flip(true);
    TutorialController::Next();
  });
}

void CardSummon::ShowHero(HeroID id) {
  const HeroData* hero = StaticTable<StaticUnitData>().heroes.GetData(id);
  if (!hero) return;
  heroArtwork->SetPicture(hero->artwork());
  txName->SetText(hero->heroName);
  cardFrontBg->SetPicture(hero->factionData()->summonCardFrontBg);
  deco->SetPicture(hero->factionData()->summonCardDeco);
}

LSummon& CardSummon::summonController() const { return *GetNode().GetInParents<LSummon>(); }

Routine CardSummon::Reveal(const CardReveal* reveal) {
  halo->color = rays->color = sparks->color = reveal->light;
  rim->SetPicture(reveal->rim);
  if (!reveal->suspenseSound.empty()) AudioManager::PlaySfx(reveal->suspenseSound);
  // For a Rare card, with splendour 0.35, the halo fades to 0.48 and the rays to 0.35.
  Tween::Fade(halo, 0.2f + 0.8f * reveal->splendour, reveal->suspenseSeconds);
  Tween::Fade(rays, reveal->splendour, reveal->suspenseSeconds).SetEase(Ease::InQuad);
  if (reveal->suspenseSeconds > 0) co_await Tremble(reveal->suspenseSeconds);

  co_await Tween::Scale(body, {0.01f, 1.15f}, kHalfTurnSeconds).SetEase(Ease::InQuad).Finished();
  // Back and hero are swapped while the card is at 0.01 of its width, where the change is hardly
  // seen.
  cardBack->Hide();
  groupCardInfo->Show();
  Burst(*reveal);
  co_await Tween::Scale(body, 1, 2 * kHalfTurnSeconds).SetEase(Ease::OutBack).Finished();
  // LSummon waits for one such call from each dealt card before it shows its buttons.
  summonController().OnCardFlipDone();
}

Routine CardSummon::Tremble(float seconds) {
  const auto wobble = [this](float elapsed) {
    // The swing widens and quickens with time: after 2 seconds it reaches 6.5 to either side, and
    // the scale is 1.14.
    body->GetNode().SetLocalRotation(std::sin(elapsed * elapsed * 14 + elapsed * 20) * (1.5f + 2.5f * elapsed));
    body->GetNode().SetLocalScale(1 + 0.07f * elapsed);
  };
  co_await Tween::Value(body, 0, seconds, seconds, wobble).SetEase(Ease::Linear).Finished();
  // Only the rotation is reset; the scaling in Reveal takes over the size and ends it at 1.
  body->GetNode().SetLocalRotation(0);
}

void CardSummon::Burst(const CardReveal& reveal) {
  AudioManager::PlaySfx(reveal.sound);
  sparks->alpha = 1;
  Tween::Scale(sparks, 1 + 1.4f * reveal.splendour, 0.8f).SetEase(Ease::OutCubic);
  Tween::Fade(sparks, 0, 0.8f).SetEase(Ease::InQuad);
  heroArtwork->SetOffset({0, -30});
  heroArtwork->SlideTo({0, 0}, 0.45f).SetEase(Ease::OutBack);
}

}  // namespace qm
