/*
 * Grants the heroes of a summon at once, then deals and turns their cards. cardRemaining starts at
 * the number of cards dealt and each finished turn takes one off; at 0 the closing buttons appear,
 * followed by the rewards kept in autoRetireRewards. Closing the screen leads on to
 * RevealNewHeroes, which presents the heroes waiting in DynamicValue::revealHeroes.
 */
#include "features/shop/summon/LSummon.h"

#include <algorithm>
#include "foundation/DynamicValue.h"
#include "heroes/management/gallery/LRevealHero.h"

#include "common/tutorial_guide/TutorialController.h"
#include "data/shop/SummonUtils.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "features/shop/summon/CardSummon.h"
#include "foundation/AudioManager.h"
#include "foundation/ui/UIManager.h"

namespace qm {

namespace {

constexpr float kSecondsBetweenCards = 0.05f;
constexpr float kSecondsBeforeOpenAll = 1;
constexpr float kSecondsBeforePopups = 0.5f;

}  // namespace

REGISTER(LSummon)

void LSummon::Open(FactionType faction, const std::vector<RewardData>& rewards) {
  SetInfoCards(faction, rewards);
  autoRetireRewards = SummonUtils::GrantHeroes(rewards);
  // The heroes new to the roster are revealed once the cards have turned and the summon closes.
  if (!DynamicValue::revealHeroes->empty()) UIManager::MayOpenNext(UIKey::REVEAL_HERO);
  AudioManager::PlaySfx("sfx_summon_deal");
  // With no rewards there is no card whose turn could bring up the buttons.
  if (cardRemaining == 0) OnAllCardsOpen();
}

void LSummon::OnCardFlipDone() {
  if (--cardRemaining == 0) OnAllCardsOpen();
}

void LSummon::ShakeCamera() {
  Delay(RealSeconds(CardSummon::kEliteSuspenseSeconds), [this] {
    // Two Elites tapped in quick succession can overlap; finishing the first shake keeps the
    // second from starting off an already displaced area.
    Tween::Complete(objArea);
    Tween::Shake(objArea, shakeStrength, shakeDuration,
                 {.vibrato = shakeVibrato, .randomness = shakeRandomness, .isSnapping = true});
    flash->alpha = 0.8f;
    Tween::Fade(flash, 0, 2 * shakeDuration);
  });
}

void LSummon::Back() {
  BaseUI::Back();
  TutorialController::Next();
}

void LSummon::Close() {
  // RevealNewHeroes does nothing while isOpening is set, so the screen has to close first.
  BaseUI::Close();
  UIManager::RevealNewHeroes(kSecondsBeforePopups);
}

void LSummon::OnCreate() {
  btBack->OnClick(this, &LSummon::Back);
  btOpenAll->OnClick(this, &LSummon::ClickBtOpenAll);
}

void LSummon::SetInfoCards(FactionType faction, const std::vector<RewardData>& rewards) {
  // A roll that an empty pool cut short still deals each of its heroes a card of its own.
  const bool isSummonX10 = rewards.size() > 1;
  groupX1->SetActive(!isSummonX10);
  groupX10->SetActive(isSummonX10);
  const std::vector<Ref<CardSummon>> cards = isSummonX10 ? cardX10 : std::vector{cardX1};
  // With 7 rewards and ten cards, 7 are dealt and 3 hidden. Rewards beyond the cards would be
  // granted but not shown.
  cardRemaining = std::min(Count(cards), Count(rewards));
  for (int index = cardRemaining; index < Count(cards); ++index) cards[index]->Hide();
  for (int index = 0; index < cardRemaining; ++index) {
    cards[index]->InitCard(faction, *rewards[index].hero, beginPosition->ScreenCenter(), kSecondsBetweenCards * index);
  }
  // cardRemaining is read when the second has passed, since quick taps may have turned all the
  // cards by then.
  if (isSummonX10) Delay(kSecondsBeforeOpenAll, [this] { btOpenAll->SetActive(cardRemaining > 0); });
}

void LSummon::ClickBtOpenAll() {
  TutorialController::Next();
  btOpenAll->Hide();
  bool hasElite = false;
  for (CardSummon* card : cardX10) {
    // Leaves out hidden cards and those already turning, which report their own end.
    if (!card->IsFaceDown()) continue;
    hasElite |= card->rarity == Rarity::Elite;
    card->Flip(false);
  }
  // The cards flipped here start together, so one shake fits all the Elites among them.
  hasElite ? ShakeCamera() : AudioManager::PlaySfxClick();
}

void LSummon::OnAllCardsOpen() {
  btOpenAll->Hide();
  groupButtons->Show();
  if (autoRetireRewards.empty()) return;
  // The shield lasts as long as the delay, keeping input away until the rewards appear.
  UIManager::ActiveShield(true, kSecondsBeforePopups);
  Delay(kSecondsBeforePopups, [this] { UIManager::ShowRewards(autoRetireRewards); });
}

void UIManager::RevealNewHeroes(float delay) {
  // Tested now and again when the turn comes, because during the wait the list may have emptied or
  // the reveal screen may have opened.
  static constexpr auto isDue = [] { return !DynamicValue::revealHeroes->empty() && !IsOpen(UIKey::REVEAL_HERO); };
  if (LSummon::isOpening || !isDue()) return;
  // Its art is painted ahead while the delay and the screens shown in turn before it pass.
  MayOpenNext(UIKey::REVEAL_HERO);
  Instance().DelayShielded(delay, [] {
    ShowInTurn([] {
      if (isDue()) LoadUI<LRevealHero>(UIKey::REVEAL_HERO)->Open(DynamicValue::revealHeroes->front());
    });
  });
}

}  // namespace qm
