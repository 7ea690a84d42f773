/*
 * Runs a healer's three skills: a channelled healing circle, roots on random enemies nearby, and a
 * bark that toughens the weakest ally. Named events start them. The roots and the bark end the
 * action at once, while the circle holds it until its routine runs out, the player takes control
 * or the action is interrupted.
 */
#include "heroes/human_nature/HeroCenarius.h"

#include <ranges>

#include "battle/core/SkillKit.h"

namespace qm {

namespace {

constexpr float kHpWorthHealing = 0.8f;

}  // namespace

REGISTER(HeroCenarius)
REGISTER(SK_Cenarius_0)
REGISTER(SK_Cenarius_1)
REGISTER(SK_Cenarius_2)

void HeroCenarius::InitSkills() {
  BaseHeroRanged::InitSkills();
  skDataHealing = SkillData<SK_Cenarius_0>(0);
  skDataRoot = SkillData<SK_Cenarius_1>(1);
  skDataBuff = SkillData<SK_Cenarius_2>(2);

  Detach(fxHeal);
  // The effect has a size of its own and the hit box a radius of 1, so a skill radius of 3 scales
  // an effect of size 2 by 1.5 and the hit box by 3.
  fxHeal->GetNode().SetLocalScale(skRadius_0 / fxHeal->size);
  hitBoxHeal->GetNode().SetLocalScale(skRadius_0);
  hitBoxHeal->Initialize(this);
  AimFromFeet(0);
  AimFromFeet(1);

  OnEvent(eventHeal, [this] { ActiveHealing(true); });
  OnEvent(eventRoot, &HeroCenarius::Root);
  OnEvent(eventBuff, &HeroCenarius::Buff);
  OnAnimEnd(animationController->animSkill_0, [this] { animationController->PlayAnim(animHealLoop, true); });
}

void HeroCenarius::HideAllFxAndItems() { fxHeal->Hide(); }

// The healing circle.

bool HeroCenarius::IsTimeAutoSkill_0() {
  return AnyOf(GetAllyInRange(skRadius_0), [](const BaseUnit* ally) { return ally->hpPercent() <= kHpWorthHealing; });
}

void HeroCenarius::UpdateBehavior() {
  BaseHeroRanged::UpdateBehavior();
  // Manual control breaks the channel. Once it is stopped the routine no longer runs, so later
  // updates leave here.
  if (!routineHealing.IsRunning() || !isManualControl()) return;
  ActiveHealing(false);
  ManualMove();
}

void HeroCenarius::ActiveHealing(bool isOn) {
  if (!isOn) {
    routineHealing.Stop();
    fxHeal->Stop();
    return hitBoxHeal->Deactive();
  }
  Restart(routineHealing, RoutineHealing());  // The circle is not open yet, so the first second heals nobody.
  fxHeal->PlayAt(Position());
  PlaySfx(sfxHealing);
  hitBoxHeal->Active(Position());
}

// Time runs in ticks of one second, and a paused tick neither heals nor counts. A duration of 5
// gives ticks at 0, 1, 2, 3 and 4 seconds, and the channel closes at 5. A broken duration rounds
// up: 4.5 also gives five ticks.
Routine HeroCenarius::RoutineHealing() {
  for (float remaining = skDataHealing->duration; remaining > 0;) {
    if (!isPause) {
      HealAlliesInCircle();
      remaining -= 1;
    }
    co_await Seconds(1);
    PlaySfx(sfxHealingLoop);
  }
  ResetAction(true);
  ActiveHealing(false);
}

void HeroCenarius::HealAlliesInCircle() {
  // Walks a copy, so a change to nearbyAllies during a heal cannot upset the loop.
  for (BaseUnit* ally : UnitList(hitBoxHeal->nearbyAllies)) {
    ally->GetHeal(this, SkillValue(0) * stats.attack, /*sharedHeal=*/false, /*showFx=*/false);
  }
}

std::string SK_Cenarius_0::GetDescription(int skillLevel) const {
  const std::string heal = Rate(GetValue(skillLevel));
  return DescribeLevels(skillLevel, {{duration, heal}, {heal}, {}});
}

// The roots.

void HeroCenarius::Root() {
  UnitList enemies = GetEnemyInRange(skRadius_1);
  Random::Shuffle(enemies);
  // After the shuffle, taking the first few is a random pick without repeats; with fewer enemies
  // than targets, all are hit. Levels count from 1, the list from 0.
  for (BaseUnit* enemy : enemies | std::views::take(skDataRoot->targets.at(skLevel_1 - 1))) {
    enemy->TakeAttack(SkillAttack(1, DamageType::Magical));
  }
  if (!enemies.empty()) {
    fxRoot->Play();
    PlaySfx(sfxRoot);
  }
  ResetAction(true);
}

CrowdControls SK_Cenarius_1::GetCCs(int skillLevel, BaseUnit* unit) const {
  if (skillLevel < 1) return {};
  return {{.attacker = unit, .type = CrowdControlType::Rooted, .duration = AtLevel(durationRoot, skillLevel)}};
}

std::string SK_Cenarius_1::GetDescription(int skillLevel) const {
  const std::string damage = Rate(GetValue(skillLevel));
  const float seconds = AtLevel(durationRoot, skillLevel);
  // These counts are read whatever the level, and at() throws on a short list, so targets needs
  // four entries.
  return DescribeLevels(skillLevel, {{seconds, damage}, {damage}, {targets.at(2)}, {targets.at(3), seconds}});
}

// The bark.

void HeroCenarius::Buff() {
  if (BaseUnit* ally = LowestHpPercent(GetAliveAllies())) {
    ally->buffController->TakeBuffs(SkillBuffs(2));
    // The heal is a share of the ally's own maximum: with 1000 hp, an ally at 200 or less gets
    // 150.
    const bool needsHeal = skLevel_2 > 1 && ally->hpPercent() <= skDataBuff->hpTrigger;
    if (needsHeal) ally->GetHeal(this, skDataBuff->healMaxHp * ally->stats.maxHp);
    if (BaseFx* bark = ally->AttachFx(fxBuff)) bark->DelayDeactive(skDataBuff->duration, true);
    PlaySfx(sfxBuff);
  }
  ResetAction(true);
}

StatAdjustments SK_Cenarius_2::GetBuffs(int skillLevel, BaseUnit* unit) const {
  if (skillLevel < 1) return {};
  return {{unit, {StatModifierType::DefencePercent, buffDef}, duration},
          {unit, {StatModifierType::BasicAttackDodgeRate, buffDodge}, duration}};
}

std::string SK_Cenarius_2::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel, {{Rate(buffDef), Rate(buffDodge), duration}, {Rate(hpTrigger), Rate(healMaxHp)}});
}

}  // namespace qm
