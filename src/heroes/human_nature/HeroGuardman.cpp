/*
 * Runs a melee hero whose skills take effect in event handlers, not at the cast: three events each
 * land a third of skill 0 on the target, and one event lands skill 1 on an area around him. The
 * blows share a counter that the cast resets, so UseSkill_0 must run before its events.
 */
#include "heroes/human_nature/HeroGuardman.h"

#include "battle/core/SkillKit.h"

namespace qm {

namespace {

constexpr int kBlows = 3;
constexpr float kKnockBackSeconds = 0.3f;

}  // namespace

REGISTER(HeroGuardman)
REGISTER(SK_Guardman_0)
REGISTER(SK_Guardman_1)

void HeroGuardman::InitSkills() {
  BaseHeroMelee::InitSkills();
  hitBoxSlam = PreviewHitBox(1, SkillSimulatorType::NearbyAOE);
  Detach(fxSlam);
  for (const std::string& event : {eventTripleHit_0, eventTripleHit_1, eventTripleHit_2}) {
    OnEvent(event, &HeroGuardman::ApplyDamageTripleHit);
  }
  OnEvent(eventSlam, &HeroGuardman::Slam);
  EndSkillAfter({0, 1});
}

// Covers a cast that ends before its slam event; after a finished slam the box is already off.
void HeroGuardman::OnSkillEnd() { hitBoxSlam->Deactive(); }

// The three blows.

void HeroGuardman::UseSkill_0() {
  BaseHeroMelee::UseSkill_0();
  tripleHitIndex = 0;
}

void HeroGuardman::ApplyDamageTripleHit() {
  // Counted before the range check, so a blow that finds no one in reach still counts: the index
  // runs 1, 2, 3, and the third knocks back even if the first two missed.
  const bool isLast = ++tripleHitIndex >= kBlows;
  PlaySfx(isLast ? sfxTripleHitLast : sfxTripleHitNormal);
  if (!IsTargetInAttackRange()) return;
  AttackData blow = SkillAttack(0).Split(kBlows);
  if (isLast)
    blow.AddCC({{.attacker = this, .type = CrowdControlType::KnockBack, .duration = kKnockBackSeconds, .value = 1}});
  target->TakeAttack(blow, impactAttack);
}

std::string SK_Guardman_0::GetDescription(int skillLevel) const {
  return Describe(skillLevel, {Rate(GetValue(skillLevel))});
}

// The slam.

void HeroGuardman::UseSkill_1() {
  BaseHeroMelee::UseSkill_1();
  hitBoxSlam->Active(BodyCenter());
}

void HeroGuardman::Slam() {
  hitBoxSlam->ApplyDamage(SkillAttack(1));
  hitBoxSlam->Deactive();
  fxSlam->PlayAt(Position());
  PlaySfx(sfxSlam);
}

std::string SK_Guardman_1::GetDescription(int skillLevel) const {
  return Describe(skillLevel, {Rate(GetValue(skillLevel))});
}

}  // namespace qm
