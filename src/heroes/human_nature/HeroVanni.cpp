/*
 * Drives a support hero with a song, a summoned shark, a bouncing gift and a passive that guards
 * her allies from death. Animation events split each active skill in two: the cast picks the aim
 * or the first receiver, and the event handler does the work. The gift is a loop of callbacks, in
 * which TweenBuff flies it, ActiveBuff heals on arrival and picks the next ally, and a null
 * receiver ends it. The shark is built once from stats saved in Renew, then reused, and it
 * strengthens the song while it is out.
 */
#include "heroes/human_nature/HeroVanni.h"

#include "battle/core/SkillKit.h"
#include "battle/core/projectiles/ParabolProjectile.h"
#include "data/units/HeroData.h"
#include "foundation/DebugCustom.h"
#include "heroes/human_nature/HeroVanniShark.h"

namespace qm {

namespace {

constexpr float kMeleeAttackRange = 2;
constexpr float kCrowdRadius = 1.5f;

// Whatever is neither attack nor crit falls through to the defense effect, so a new kind of buff
// in GetPoolBuffs needs its own case here.
const Prefab& FxOfPoolBuff(StatModifierType type) {
  const FxController& effects = FxController::Instance();
  if (type == StatModifierType::AttackPercent) return effects.fxBuffAttack;
  return type == StatModifierType::CritRate ? effects.fxBuffCrit : effects.fxBuffDefense;
}

}  // namespace

// SK_Vanni_1 is registered beside the shark, where its methods are defined.
REGISTER(HeroVanni)
REGISTER(SK_Vanni_0)
REGISTER(SK_Vanni_2)
REGISTER(SK_Vanni_3)

void HeroVanni::Renew() {
  BaseHeroRanged::Renew();
  // The shark copies these stats when it is created, so they must be filled before the first
  // summon.
  beginBattleStats = heroData->CalculateStats(battleData.rarity, battleData.level, modifiers);
}

void HeroVanni::InitSkills() {
  BaseHeroRanged::InitSkills();
  skDataSing = SkillData<SK_Vanni_0>(0);
  skDataSummon = SkillData<SK_Vanni_1>(1);
  skDataBuff = SkillData<SK_Vanni_2>(2);
  skDataUndying = SkillData<SK_Vanni_3>(3);
  // The gift flies between allies, so it must not hang on her node and be carried along by her own
  // moves.
  Detach(objBuff);

  OnEvent(eventSing, &HeroVanni::Sing);
  OnEvent(eventSummon, &HeroVanni::Summon);
  OnEvent(eventBuff, &HeroVanni::ThrowGift);
  EndSkillAfter({0, 1, 2});
}

void HeroVanni::HideAllFxAndItems() {
  // The exchange empties the member before the loop, so a second call finds nothing to do. An
  // entry may have gone or run out by itself, hence both checks.
  for (BaseFx* fx : std::exchange(singFxInstances, {})) {
    if (fx && fx->IsActiveSelf()) fx->Deactive(true);
  }
}

void HeroVanni::Die() {
  BaseHeroRanged::Die();
  if (isServitorActive()) shark->Die();
}

// The song.

void HeroVanni::Sing() {
  // Counted before the buffs are made, so the first song passes 1 and cannot be an encore, while
  // the second passes 2 and can.
  ++singTimes;
  singFxInstances.clear();
  for (BaseUnit* ally : GetAliveAllies()) {
    ally->buffController->TakeBuffs(skDataSing->GetAllyBuffs(this, *ally, skLevel_0, singTimes));
    ShowSongOn(*ally);
  }
  if (isServitorActive()) {
    // Vanni and the shark take the same guard, and with no shark out neither gets it.
    const StatAdjustments guard = skDataSing->GetServitorBuffs(this, skLevel_0);
    buffController->TakeBuffs(guard);
    shark->buffController->TakeBuffs(guard);
  }
  PlaySfx(sfxSing);
  fxSing->Play();
}

void HeroVanni::ShowSongOn(BaseUnit& ally) {
  ally.AttachFx(FxController::Instance().fxBuffAttackSpeed);
  BaseFx* notes = ally.AttachFx(fxSong);
  if (!notes) return;
  // The notes take the same duration as the buffs, encore included, so the sign on an ally ends
  // with the effect.
  notes->DelayDeactive(skDataSing->GetAllyBuffDuration(skLevel_0, singTimes), true);
  singFxInstances.push_back(notes);
}

float SK_Vanni_0::GetAllyBuffDuration(int skillLevel, int buffTimes) const {
  // With 5 seconds at the top level and an extra 2, the first song lasts 5 seconds and later ones
  // 7.
  return AtLevel(durations, skillLevel) + (IsEncore(skillLevel, buffTimes) ? extraDuration : 0);
}

StatAdjustments SK_Vanni_0::GetAllyBuffs(BaseUnit* buffer, const BaseUnit& ally, int skillLevel, int buffTimes) const {
  if (skillLevel < 1) return {};
  const float seconds = GetAllyBuffDuration(skillLevel, buffTimes);
  StatAdjustments buffs;
  // The crit bonus is for melee allies: one with a range of 1.5 gets it in an encore, one with a
  // range of 5 gets attack speed alone.
  if (IsEncore(skillLevel, buffTimes) && ally.stats.attackRange <= kMeleeAttackRange) {
    buffs.push_back({buffer, {StatModifierType::CritRate, extraCritRate}, seconds});
  }
  buffs.push_back({buffer, {StatModifierType::AttackSpeed, GetValue(skillLevel)}, seconds});
  return buffs;
}

StatAdjustments SK_Vanni_0::GetServitorBuffs(BaseUnit* buffer, int skillLevel) const {
  if (skillLevel < 1) return {};
  return {{buffer, {StatModifierType::ReduceDamageTaken, AtLevel(buffDamageReduction, skillLevel)}, duration}};
}

std::string SK_Vanni_0::GetDescription(int skillLevel) const {
  const std::string speed = Rate(GetValue(skillLevel));
  const std::string guard = Rate(AtLevel(buffDamageReduction, skillLevel));
  const float seconds = AtLevel(durations, skillLevel);
  return DescribeLevels(
      skillLevel,
      {{speed, seconds, guard, duration}, {speed, seconds, guard}, {guard, extraDuration, Rate(extraCritRate)}});
}

// The shark.

bool HeroVanni::isServitorActive() const { return shark && shark->IsActive(); }

// Prefers her current target, and otherwise takes the enemy with the most others close by. The
// shark comes up half a unit to one unit away from it. With neither there is no point, and an
// automatic cast has nothing to aim at.
std::optional<Vec2> HeroVanni::PickSummonPoint() const {
  const BaseUnit* prey = target ? target.Get() : GetMostCrowdedEnemy(skRange_1, kCrowdRadius);
  if (!prey) return std::nullopt;
  return Extensions::GetRandomPointAround(prey->Position(), 0.5f, 1);
}

void HeroVanni::UseSkill_1() {
  // A clicked cast reuses the last summon point, while a dragged one passes no point and leaves
  // the aim to the drag.
  const std::optional<Vec2> autoPoint = isClickedCast() ? summonPoint : PickSummonPoint();
  // Failing here, before the base call and the flag, leaves her neither in the skill nor immune to
  // crowd control.
  if (!AimSkill(1, isDraggedCast() ? std::nullopt : autoPoint)) return;
  summonPoint = ClampInMap(skillPoint);
  BaseHeroRanged::UseSkill_1();
  // Makes her immune to crowd control until Summon runs or the skill ends, whichever comes first.
  isDoingSummon = true;
}

void HeroVanni::Summon() {
  isDoingSummon = false;
  if (!shark) CreateShark();
  shark->Active(summonPoint);
}

void HeroVanni::CreateShark() {
  // The shark becomes a sibling of her node, not a child, so it does not follow her about. The
  // scales are read at the skill level of this one moment.
  shark = &sharkPrefab.InstantiateHidden<HeroVanniShark>(GetNode().Parent());
  const auto atLevel = [this](const std::vector<float>& scales) { return BaseSkillData::AtLevel(scales, skLevel_1); };
  shark->Initialize(*this, 0, atLevel(skDataSummon->scaleHp), atLevel(skDataSummon->scaleAttack),
                    atLevel(skDataSummon->scaleDef));
  shark->skData = skDataSummon;
}

// The gift.

bool HeroVanni::IsTimeAutoSkill_2() {
  return AnyOf(GetAllyInRange(skRadius_2), [](const BaseUnit* ally) { return ally->hpPercent() < 1; });
}

void HeroVanni::UseSkill_2() {
  BaseHeroRanged::UseSkill_2();
  objBuff->Deactive();
  objBuff->SetPosition(BodyCenter());
  buffAllies.clear();
  // She is left out of the first pick and stands in only when no other ally is in range, so the
  // gift has somewhere to go.
  lastBuffAlly = NearestTo(Position(), Without(GetAllyInRange(skRadius_2), this));
  if (!lastBuffAlly) lastBuffAlly = this;
  Face(lastBuffAlly->Position());
}

void HeroVanni::ThrowGift() {
  TweenBuff();
  PlaySfx(sfxBuff);
}

void HeroVanni::TweenBuff() {
  // The way out of the bounce loop: no receiver was left, or the one chosen is gone.
  if (!lastBuffAlly) return;
  // The landing point is fixed at the throw. The heal still goes to the chosen ally, even if it
  // has walked away from that point.
  const Vec2 landing = lastBuffAlly->BodyCenter();
  const auto leanTowardsLanding = [this, landing] { Extensions::FaceUpAxisToPoint(objBuff->GetNode(), landing); };
  objBuff->Active(this, objBuff->Position(), landing, {this, &HeroVanni::ActiveBuff}, {this, leanTowardsLanding});
}

void HeroVanni::ActiveBuff() {
  if (!lastBuffAlly) return;
  // The list holds the earlier landings only, so this must come before the push below. At 0.15 per
  // bounce the heals are worth 1, 0.85 and then 0.7 of the full amount.
  const float share = 1 - skDataBuff->healDecreasePerBounce * static_cast<float>(buffAllies.size());
  lastBuffAlly->GetHeal(this, SkillValue(2) * stats.attack * share);
  GrantPoolBuff(*lastBuffAlly);
  PlaySfx(sfxBuffImpact);
  buffAllies.push_back(lastBuffAlly->battleId);
  // Picked after the ally has been recorded, or the gift could bounce to the same one again.
  lastBuffAlly = NextGiftReceiver();
  TweenBuff();
}

void HeroVanni::GrantPoolBuff(BaseUnit& ally) {
  const StatAdjustments pool = skDataBuff->GetPoolBuffs(skLevel_2, this);
  // Below the top level the pool is empty, and there is nothing to pick from.
  if (pool.empty()) return;
  const StatAdjustmentData buff = Random::Pick(pool);
  ally.buffController->TakeBuffs(buff);
  ally.AttachFx(FxOfPoolBuff(buff.modifier.type));
}

BaseUnit* HeroVanni::NextGiftReceiver() const {
  // With a limit of 3, the third landing brings the count to 3 and ends the throw. Level 1 reads
  // index 0.
  if (Count(buffAllies) >= skDataBuff->maxHeals.at(skLevel_2 - 1)) return nullptr;
  const Vec2 gift = objBuff->Position();
  const auto isWaiting = [this](const BaseUnit* ally) { return !Contains(buffAllies, ally->battleId); };
  // Range and nearness are measured from the gift, not from Vanni, so a chain of allies can carry
  // it beyond her own radius.
  return NearestTo(gift, Filtered(GetAllyInRange(gift, skRadius_2), isWaiting));
}

StatAdjustments SK_Vanni_2::GetPoolBuffs(int skillLevel, BaseUnit* unit) const {
  if (!IsTopLevel(skillLevel)) return {};
  return {{unit, {StatModifierType::AttackPercent, buffAttack}, duration},
          {unit, {StatModifierType::DefencePercent, buffDef}, duration},
          {unit, {StatModifierType::CritRate, buffCritRate}, duration}};
}

std::string SK_Vanni_2::GetDescription(int skillLevel) const {
  const std::string heal = Rate(GetValue(skillLevel));
  return DescribeLevels(skillLevel, {{heal, Rate(healDecreasePerBounce), maxHeals.at(0)},
                                     {heal},
                                     {heal, Rate(buffAttack), Rate(buffDef), Rate(buffCritRate), duration}});
}

// The undying.

void HeroVanni::SetSkillEffectToAllies() {
  if (skLevel_3 < 1) return;
  for (BaseUnit* ally : GetAllies()) {
    // The effect is stored on each ally, with a reference to her, the number of uses and the
    // seconds it lasts.
    ally->heroSkillEffect.LoadVanniUndying(*this, skDataUndying->maxTimes, SkillValue(3), fxUndying);
  }
  DebugCustom::Log("{0} undying for teams, times={1}, duration={2}", GetHierarchyName(), skDataUndying->maxTimes,
                   SkillValue(3));
}

std::string SK_Vanni_3::GetDescription(int skillLevel) const { return Describe(skillLevel, {GetValue(skillLevel)}); }

}  // namespace qm
