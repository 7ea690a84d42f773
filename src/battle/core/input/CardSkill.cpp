/*
 * Drives a hero's card from two sides. UpdateBars copies the hero's hp, energy and readiness into
 * the widgets whenever it is called, while the listeners react to a cast with a flash and to a new
 * cooldown with a routine that drains its overlay. Initialize must have set the hero and its skill
 * 0 before any of this has an effect. A tap only posts a request through RequestSkill.
 */
#include "battle/core/input/CardSkill.h"

#include "battle/core/input/SkillInput.h"
#include "battle/core/skills/SkillController.h"
#include "battle/core/unit/BaseHero.h"
#include "battle/play/BaseMode.h"
#include "data/skills/BaseSkillData.h"
#include "data/units/FactionData.h"
#include "data/units/HeroData.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/EventDispatcher.h"
#include "foundation/StaticValue.h"

namespace qm {

REGISTER(CardSkill)

void CardSkill::OnCreate() {
  button->OnClick(this, &CardSkill::OnClick);
  RegisterListener(EventID::BeginCooldownSkill, this, &CardSkill::OnBeginCooldownSkill);
  RegisterListener(EventID::UseSkill, this, &CardSkill::OnUse);
}

void CardSkill::Initialize(BaseHero& owner) {
  hero = &owner;
  objSkill = owner.skillControllers.at(0);
  bgFaction->SetPicture(owner.heroData->factionData()->summonCardFrontBg);
  heroArtwork->SetPicture(owner.heroData->avatar());
  icSkill->SetPicture(objSkill->skillData->icon);
  // The card cannot be tapped until an UpdateBars finds the hero alive, with full energy and its
  // cooldown done.
  button->interactable = false;
  Show();
}

void CardSkill::UpdateBars() {
  if (!hero) return;
  const bool isAlive = !hero->isDead();
  const bool isReady = isAlive && hero->energy >= StaticValue::ENERGY_CAPACITY && objSkill->IsCooldownDone();
  hpFrame->SetActive(isAlive);
  objFade->SetActive(!isAlive);
  hpBar->fillAmount = hero->hpPercent();
  energyBar->SetFill(hero->energy, StaticValue::ENERGY_CAPACITY);
  button->interactable = isReady;
  imgFrame->SetPicture(isReady ? spFrameReady : GetFrameByRarity());
  fxReadyLoop->SetActive(isReady);
  if (isAlive) return;
  // The routine has to stop before the overlay is cleared, or its next frame would fill it again.
  timerCooldown.Stop();
  cooldown->fillAmount = 0;
  fxCast->Hide();
}

const Picture& CardSkill::GetFrameByRarity() const {
  // A rarity shares its frame with its "plus".
  const auto band = static_cast<size_t>(ToInt(hero->battleData.rarity) + 1) / 2;
  // Rarity 0 gives band 0, 1 and 2 give 1, and 3 and 4 give 2. The cap keeps higher values on the
  // last frame.
  return frameSprites[std::min(band, frameSprites.size() - 1)];
}

void CardSkill::OnClick() {
  if (!CurrentMode().isDualModeAutoSkill()) RequestSkill(*hero, 0, SkillActionType::Click);
}

void CardSkill::OnUse(const UnitUseSkillData& cast) {
  if (!IsActive() || !hero || cast.battleId != hero->battleId || cast.skillIndex != 0) return;
  constexpr float kFlashSeconds = 0.45f;
  // Ends a flash still under way, so that its completion cannot hide the new one early.
  Tween::Kill(fxCast);
  fxCast->Show();
  fxCast->alpha = 1;
  fxCast->GetNode().SetLocalScale(1);
  Tween::Scale(fxCast, 1.4f, kFlashSeconds);
  Tween::Fade(fxCast, 0, kFlashSeconds).OnComplete(this, [this] { fxCast->Hide(); });
}

void CardSkill::OnBeginCooldownSkill(int battleId) {
  if (hero && battleId == hero->battleId) Restart(timerCooldown, TimerCooldown());
}

Routine CardSkill::TimerCooldown() {
  while (!objSkill->IsCooldownDone()) {
    cooldown->SetFill(objSkill->GetRemainingCooldownTime(), objSkill->cooldown);
    co_await NextFrame();
  }
  cooldown->fillAmount = 0;
  // Readiness depends on the cooldown, so the button and frame are refreshed as soon as it ends.
  UpdateBars();
}

}  // namespace qm
