/*
 * Runs a ranged support hero who heals, buffs and frees her allies and sends out a shock wave. Her
 * first skill is timed by a routine, the next two act on animation events, and the wave follows
 * from her own use of skills. The second and third skills strengthen each other through the buffs
 * they leave: the healing gives attack speed, which lengthens the song, and the song gives attack,
 * which enlarges the healing. Both look for the other's buff on the ally and count it only if it
 * came from her.
 */
#include "heroes/human_nature/HeroQuiin.h"

#include "battle/core/SkillKit.h"
#include "battle/core/projectiles/BaseBullet.h"
#include "engine/render/Sprite.h"

namespace qm {

namespace {

/// An ally below this share of hp needs her at once.
constexpr float kDangerHp = 0.3f;
/// An enemy so near the weakest ally calls for the song.
constexpr float kDangerRange = 4;
// Level gates of the second skill: a second ally is healed from the first of these on, and the
// heal can grow from the next.
constexpr int kSecondHealFromLevel = 3;
constexpr int kExtraHealFromLevel = 4;
constexpr int kLongerSongFromLevel = 3;

}  // namespace

REGISTER(HeroQuiin)
REGISTER(SK_Quiin_0)
REGISTER(SK_Quiin_1)
REGISTER(SK_Quiin_2)
REGISTER(SK_Quiin_3)

void HeroQuiin::InitSkills() {
  BaseHeroRanged::InitSkills();
  skDataCleanse = SkillData<SK_Quiin_0>(0);
  skDataMelodicHealing = SkillData<SK_Quiin_1>(1);
  skDataSing = SkillData<SK_Quiin_2>(2);
  skDataShockWave = SkillData<SK_Quiin_3>(3);
  hitBoxShockWave->Initialize(this);
  for (ParticleEffect* fx : {fxChanneling.Get(), fxRelease.Get(), fxShockWave.Get()}) Detach(fx);

  OnEvent(eventMelodicHeal, &HeroQuiin::MelodicHealing);
  OnEvent(eventSing, &HeroQuiin::Sing);
  // Skill 0 is missing because its clip loops; RoutineChanneling ends it.
  EndSkillAfter({1, 2});
}

void HeroQuiin::DeactiveHitBoxes() { hitBoxShockWave->Deactive(); }

// Looks only at the ally with the least hp, counted in points. If that one has no target the
// result is null, even when other allies are fighting.
BaseUnit* HeroQuiin::WeakestAllyInAFight() const {
  UnitList allies = GetAliveAllies();
  SortBy(allies, [](const BaseUnit* ally) { return ally->hp; });
  return !allies.empty() && allies.front()->target ? allies.front() : nullptr;
}

bool HeroQuiin::IsBuffedByHer(const BaseUnit& ally, StatModifierType type) const {
  return ally.buffController->IsReceivingBuffFrom(battleId, type);
}

// The freeing song.

bool HeroQuiin::IsTimeAutoSkill_0() {
  const BaseUnit* weakest = WeakestAllyInAFight();
  if (!weakest) return false;
  // The enemies are counted around the ally, not around her.
  return weakest->hpPercent() < kDangerHp || !GetEnemyInRange(weakest->Position(), kDangerRange).empty();
}

void HeroQuiin::UseSkill_0() {
  animationController->PlayAnimSkill(0, true, 1);
  ActiveCleanse(true);
}

void HeroQuiin::ActiveCleanse(bool isOn) {
  if (isOn) return StartUnlessRunning(routineCleanse, RoutineChanneling());
  routineCleanse.Stop();
  ResetAction(true);
}

Routine HeroQuiin::RoutineChanneling() {
  const float duration = skDataCleanse->duration;
  const float interval = skDataCleanse->interval;
  // Pulses come first and waits after: a duration of 2 and an interval of 0.5 give pulses at 0,
  // 0.5, 1 and 1.5 seconds, and the release at 2. Paused steps do not count.
  for (float timer = 0; timer < duration;) {
    if (!isPause) {
      PlaySfx(audioChanneling);
      fxChanneling->PlayAt(Position());
      timer += interval;
    }
    co_await Seconds(interval);
  }
  // Stopped before Cleanse, which starts the sound of the release.
  StopSfx();
  fxChanneling->Stop();
  fxRelease->PlayAt(Position());
  ResetAction(true);
  // The healing and freeing come only here, so a song that is cut short gives nothing.
  Cleanse();
}

void HeroQuiin::Cleanse() {
  PlaySfx(sfxRelease);
  const int level = skLevel_0;
  for (BaseUnit* ally : GetAliveAllies()) {
    // Only what holds: clearing a control that is not there would still stand the ally up and cut its cast short.
    for (const CrowdControlType type : EnumValues<CrowdControlType>()) {
      if (ally->crowdController->Has(type)) ally->crowdController->RemoveCC(type);
    }
    const float heal = BaseSkillData::AtLevel(skDataCleanse->atkPercentBuff, level) * stats.attack +
                       BaseSkillData::AtLevel(skDataCleanse->hpPercentHeal, level) * ally->GetMaxHp();
    // The cap depends on her attack alone. With attack 100, shares of 0.5 and 0.1, an ally of 2000
    // maximum hp and a cap of 1.5, the sum is 50 + 200 = 250 and the ally gets 150.
    ally->GetHeal(this, std::min(heal, BaseSkillData::AtLevel(skDataCleanse->maxHpHeal, level) * stats.attack));
  }
}

std::string SK_Quiin_0::GetDescription(int skillLevel) const {
  if (skillLevel < 1 || skillLevel > 3) return {};
  return Describe(skillLevel, {Rate(AtLevel(hpPercentHeal, skillLevel)), Rate(AtLevel(atkPercentBuff, skillLevel))});
}

// The melodic healing.

bool HeroQuiin::IsTimeAutoSkill_1() {
  const BaseUnit* weakest = WeakestAllyInAFight();
  // Her own wounds are reason enough, as long as the weakest ally is in a fight.
  return weakest && (weakest->hpPercent() < kDangerHp || hpPercent() < 1);
}

void HeroQuiin::MelodicHealing() {
  const int level = skLevel_1;
  if (level < 1) return;
  fxBuff1->Play();
  PlaySfx(sfxBuff1);
  UnitList weakest = GetAliveAllies();
  // Here the weakest is the one with the lowest share of hp, unlike in WeakestAllyInAFight.
  SortBy(weakest, [](const BaseUnit* ally) { return ally->hpPercent(); });
  UnitList strongest = GetAliveAllies();
  SortByDescending(strongest, [](const BaseUnit* ally) { return ally->stats.attack; });
  float heal = BaseSkillData::AtLevel(skDataMelodicHealing->atkPercentBuff, level) * stats.attack;
  // Must stand before the calls to front(), which is undefined on an empty list.
  if (weakest.empty()) return;
  if (level >= kSecondHealFromLevel && !strongest.empty()) {
    const bool isEitherRallied = IsBuffedByHer(*weakest.front(), StatModifierType::AttackPercent) ||
                                 IsBuffedByHer(*strongest.front(), StatModifierType::AttackPercent);
    if (level >= kExtraHealFromLevel && isEitherRallied) {
      // Raises the heal for both allies, even if only one of them carries the song: 100 with an
      // extra 0.3 becomes 130 for each.
      heal += heal * BaseSkillData::AtLevel(skDataMelodicHealing->extraHeal, level);
    }
    // The strongest may also be the weakest, who is then healed and buffed twice.
    strongest.front()->GetHeal(this, heal);
    strongest.front()->buffController->TakeBuffs(SkillBuffs(1));
  }
  weakest.front()->GetHeal(this, heal);
  weakest.front()->buffController->TakeBuffs(SkillBuffs(1));
  ReloadStats();
}

StatAdjustments SK_Quiin_1::GetBuffs(int skillLevel, BaseUnit* unit) const {
  // The heal's share decides whether there is a buff at all, while its strength comes from the
  // skill's value.
  if (AtLevel(atkPercentBuff, skillLevel) <= 0) return {};
  return {{unit, {StatModifierType::AttackSpeed, GetValue(skillLevel)}, duration}};
}

std::string SK_Quiin_1::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel, {{Rate(AtLevel(atkPercentBuff, 1)), Rate(GetValue(1)), duration},
                                     {Rate(AtLevel(atkPercentBuff, 2))},
                                     {},
                                     {Rate(AtLevel(extraHeal, 4))}});
}

// The song of strength.

void HeroQuiin::Sing() {
  const int level = skLevel_2;
  if (level < 1) return;
  fxBuff2->Play();
  PlaySfx(sfxBuff2);
  UnitList allies = GetAliveAllies();
  // Only ever shortens the list, since growing it would add null allies; a negative number becomes
  // 0 before it turns unsigned. A limit of 3 keeps three of five allies, and both of two.
  allies.resize(std::min<size_t>(allies.size(), std::max(0, skDataSing->numberAlliesBuff.at(level - 1))));
  for (BaseUnit* ally : allies) {
    // Made afresh for each ally, so that extra time given to one does not carry over to the next.
    StatAdjustments buffs = SkillBuffs(2);
    if (level >= kLongerSongFromLevel && IsBuffedByHer(*ally, StatModifierType::AttackSpeed)) {
      for (StatAdjustmentData& buff : buffs) buff.duration += BaseSkillData::AtLevel(skDataSing->extraDuration, level);
    }
    ally->buffController->TakeBuffs(buffs);
  }
  ReloadStats();
}

StatAdjustments SK_Quiin_2::GetBuffs(int skillLevel, BaseUnit* unit) const {
  if (skillLevel <= 0) return {};
  return {{unit, {StatModifierType::AttackPercent, GetValue(skillLevel)}, duration},
          {unit, {StatModifierType::DefencePercent, GetValue(skillLevel)}, duration}};
}

std::string SK_Quiin_2::GetDescription(int skillLevel) const {
  // The first two entries of numberAlliesBuff are read at any level, and at() throws if they do
  // not exist.
  return DescribeLevels(
      skillLevel,
      {{numberAlliesBuff.at(0), Rate(GetValue(1)), duration}, {numberAlliesBuff.at(1)}, {AtLevel(extraDuration, 3)}});
}

// The shock wave.

void HeroQuiin::OnHeroUseSkill(const UnitUseSkillData& data) {
  BaseHeroRanged::OnHeroUseSkill(data);
  // Only her own casts count. With an intervalShockWave of 3, a count of 1 or 2 returns here, and
  // 3 sends the wave and starts the count anew.
  if (data.battleId != battleId || skLevel_3 < 1 || skillUses < skDataShockWave->intervalShockWave) return;
  Start(ShockWave());
  skillUses = 0;
}

// The wave's first pulse comes in the step that opens its area, which is still empty then, and so hits nobody.
Routine HeroQuiin::ShockWave() {
  // The value is damage per second, so each pulse takes its share: 0.4 at an interval of 0.5 makes
  // pulses of 0.2. It is worked out once, and later changes to her stats do not reach a running
  // wave.
  AttackData pulse = SkillHit(SkillValue(3) * skDataShockWave->interval, DamageType::Magical);
  pulse.AddCC(skDataShockWave->GetCCs(skLevel_3, this));
  hitBoxShockWave->Active();
  for (float timer = 0; timer < skDataShockWave->duration;) {
    if (!isPause) {
      hitBoxShockWave->ApplyDamage(pulse, impactAttack);
      PlaySfx(sfxWave);
      fxShockWave->PlayAt(Position());
      timer += skDataShockWave->interval;
    }
    co_await Seconds(skDataShockWave->interval);
  }
  hitBoxShockWave->Deactive();
}

CrowdControls SK_Quiin_3::GetCCs(int skillLevel, BaseUnit* unit) const {
  if (skillLevel <= 0) return {};
  return {{.attacker = unit,
           .type = CrowdControlType::Disarm,
           .duration = AtLevel(durationCC, skillLevel),
           .rate = AtLevel(rateCC, skillLevel)}};
}

std::string SK_Quiin_3::GetDescription(int skillLevel) const {
  if (skillLevel == 1) return Describe(1, {intervalShockWave, Rate(GetValue(1))});
  // The first row stays empty because level 1 has already returned above.
  return DescribeLevels(skillLevel, {{},
                                     {Rate(GetValue(2)), Rate(AtLevel(rateCC, 2)), AtLevel(durationCC, 2)},
                                     {Rate(GetValue(3)), Rate(AtLevel(rateCC, 3)), AtLevel(durationCC, 3)}});
}

// Her notes stay upright however they fly.

BaseBullet* HeroQuiin::ReleaseBullet() {
  BaseBullet* bullet = BaseHeroRanged::ReleaseBullet();
  if (!bullet) return nullptr;
  Node& node = bullet->GetNode();
  for (const auto& child : node.Children()) {
    // Cancels the turn of the flying node: if that is rotated by 30 degrees, the sprite gets -30
    // and stands at 0. Children without a sprite keep turning with it.
    if (child->Get<Sprite>()) child->SetLocalRotation(-node.LocalRotation());
  }
  return bullet;
}

}  // namespace qm
