/*
 * Plays a melee hero whose skills draw on his defence and who shares damage and heals with one
 * ally. LinkWeakestAlly picks that ally as the battle begins and listens to its damage and heals,
 * while his own TakeDamage and GetHeal serve the other direction. What crosses the link is marked,
 * damage by its type and heals by a flag, so that it does not come back. The veil and the strike
 * wait for their events, but the defence stance begins with the cast itself. TakeDamage stores
 * what comes at him during the stance, and HealFromDamageTaken turns a share of it into a heal.
 */
#include "heroes/beast_dark_light/HeroKnull.h"

#include "battle/core/SkillKit.h"
#include "battle/play/GameController.h"
#include "data/units/HeroData.h"

namespace qm {

namespace {

constexpr float kVeilSecondsPerUnit = 0.25f;
constexpr float kStrikeAreaLinger = 2;
constexpr float kStrikeDebuffChance = 0.5f;

}  // namespace

REGISTER(HeroKnull)
REGISTER(SK_Knull_0)
REGISTER(SK_Knull_1)
REGISTER(SK_Knull_2)
REGISTER(SK_Knull_3)

void HeroKnull::InitSkills() {
  BaseHeroMelee::InitSkills();
  skDataMisty = SkillData<SK_Knull_0>(0);
  skDataStrike = SkillData<SK_Knull_1>(1);
  skDataDefense = SkillData<SK_Knull_2>(2);
  skDataDemon = SkillData<SK_Knull_3>(3);

  hitBoxMisty->Initialize(this, {this, &HeroKnull::ApplyDamageMistyVeil});
  hitBoxStrike->Initialize(this);
  for (ParticleEffect* fx : {fxShield.Get(), fxImpactMisty.Get(), fxStrike.Get(), fxDefense.Get(), fxDemon.Get()}) {
    Detach(fx);
  }
  Detach(misty);

  OnEvent(eventMisty, &HeroKnull::MistyVeil);
  OnEvent(eventStrike, [this] { Start(Strike()); });
  EndSkillAfter({0, 1});
}

// The demon link.

void HeroKnull::OnBeginBattle() {
  BaseHeroMelee::OnBeginBattle();
  LinkWeakestAlly();
}

void HeroKnull::LinkWeakestAlly() {
  // Only allied heroes with hero data count, and none with his own id, so he is never linked to
  // himself or to another of his kind.
  UnitList heroes = Filtered(GetAllies(), [this](const BaseUnit* ally) {
    const auto* hero = dynamic_cast<const BaseHero*>(ally);
    return hero && hero->heroData && hero->heroData->id != heroData->id;
  });
  // The sort is stable, so among allies with equal max hp the first in the list is taken. With
  // nobody in the list no link is made, which is why the sharing code tests linkedAlly.
  std::ranges::stable_sort(heroes, std::less{}, [](const BaseUnit* ally) { return ally->stats.maxHp; });
  if (!heroes.empty()) linkedAlly = heroes.front();
  if (linkedAlly) {
    fxDemon->GetNode().SetParent(&linkedAlly->GetNode());
    fxDemon->GetNode().SetLocalPosition({0, 0});
    fxDemon->Play();
    linkedAlly->onPreTakeDamage.Connect(this, [this](BaseUnit* attacker, AttackType type, float damage) {
      return LinkedAllyPreTakeDamage(attacker, type, damage);
    });
    linkedAlly->onTakeDamage.Connect(this, [this](int id, BaseUnit* attacker, AttackType type, float damage) {
      LinkedAllyTakeDamage(id, attacker, type, damage);
    });
    linkedAlly->onGetHeal.Connect(
        this, [this](BaseUnit* healer, float value, bool sharedHeal) { LinkedAllyGetHeal(healer, value, sharedHeal); });
  }
  // Connected with or without an ally, so the passive's damageShare also scales the blows he takes
  // when he has no link.
  onPreTakeDamage.Connect(this, [this](BaseUnit* attacker, AttackType type, float damage) {
    return PreTakeDamage(attacker, type, damage);
  });
  rateTakeDamage = skLevel_3 >= 1 ? skDataDemon->damageShare : 1;
}

float HeroKnull::SharedDamageFactor() const { return skLevel_3 >= 1 ? skDataDemon->GetValue(skLevel_3) : 1; }

// A blow is scaled once and a shared hit twice. With a rate of 0.5 and a factor of 0.8, a blow of
// 100 becomes 50 and a shared 100 becomes 40; other types pass unchanged.
float HeroKnull::PreTakeDamage(BaseUnit*, AttackType attackType, float damage) {
  if (IsBlowOrSkill(attackType)) return damage * rateTakeDamage;
  if (attackType == AttackType::SharedDamage) return damage * rateTakeDamage * SharedDamageFactor();
  return damage;
}

float HeroKnull::LinkedAllyPreTakeDamage(BaseUnit*, AttackType attackType, float damage) {
  return IsBlowOrSkill(attackType) || attackType == AttackType::SharedDamage ? damage * rateTakeDamage : damage;
}

void HeroKnull::LinkedAllyTakeDamage(int, BaseUnit* attacker, AttackType attackType, float damage) {
  // Shared damage is left out, or a hit that he handed to the ally would come straight back to
  // him.
  if (IsBlowOrSkill(attackType)) TakeDamage({attacker, AttackType::SharedDamage, damage});
}

float HeroKnull::TakeDamage(const TakeDamageData& data, bool showTextDamage, bool flashColor) {
  // Stored as it arrives, before the base class handles it, and shared hits count as well. Damage
  // without an attacker adds nothing.
  if (data.attacker && isDefensing) hpHeal += data.damage;
  // In the stance he hands nothing on. Otherwise the ally is sent the full figure, and
  // LinkedAllyPreTakeDamage scales it there: at a rate of 0.5, a blow of 100 becomes 50.
  if (linkedAlly && !isDefensing && IsBlowOrSkill(data.attackType)) {
    linkedAlly->TakeDamage({data.attacker, AttackType::SharedDamage, data.damage});
  }
  return BaseHeroMelee::TakeDamage(data, showTextDamage, flashColor);
}

void HeroKnull::GetHeal(BaseUnit* healer, float value, bool sharedHeal, bool showFx, bool showText, float fxScale) {
  // The ally's part comes on top and takes nothing from his own heal: at a share of 0.3, a heal of
  // 200 sends 60 to the ally and leaves him the 200. The true passed on marks it as shared, or the
  // two would heal each other without end.
  if (linkedAlly && !sharedHeal && value > 0 && skLevel_3 > 0) {
    const float share = BaseSkillData::AtLevel(skDataDemon->heathShare, skLevel_3);
    linkedAlly->GetHeal(healer, share * value, true, showFx, showText, fxScale);
  }
  BaseHeroMelee::GetHeal(healer, value, sharedHeal, showFx, showText, fxScale);
}

void HeroKnull::LinkedAllyGetHeal(BaseUnit* healer, float value, bool sharedHeal) {
  if (value <= 0 || sharedHeal || skLevel_3 <= 0) return;
  GetHeal(healer, BaseSkillData::AtLevel(skDataDemon->heathShare, skLevel_3) * value, true);
}

std::string SK_Knull_3::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel, {{Rate(damageShare), Rate(AtLevel(heathShare, 1))},
                                     {Rate(1 - GetValue(2)), Rate(AtLevel(heathShare, 2))},
                                     {Rate(GetValue(3)), Rate(AtLevel(heathShare, 3))}});
}

// The misty veil.

void HeroKnull::UseSkill_0() {
  BaseHeroMelee::UseSkill_0();
  if (isDraggedCast()) {
    skillPoint = BodyCenter() + Normalized(skillDirection) * skRange_0;
  } else if (useSkillActionType == SkillActionType::Auto) {
    if (!IsTimeAutoSkill_0()) return ResetAction(true);
    // An auto cast goes the full skRange_0 towards the target, even when the target stands nearer.
    skillPoint = Position() + Normalized(target->Position() - Position()) * skRange_0;
  }
  skillPoint = ClampInMap(skillPoint);
  Face(skillPoint);
}

void HeroKnull::MistyVeil() {
  PlaySfx(sfxShield);
  Node& shield = fxShield->GetNode();
  shield.SetLocalScale({skillPoint.x > Position().x ? 1.f : -1.f, shield.LocalScale().y});
  fxShield->PlayAt(Position());
  misty->ShowAt(BodyCenter());
  hitBoxMisty->Active(BodyCenter());
  Extensions::FaceUpAxisToPoint(*misty, skillPoint);
  // The time grows with the distance, which keeps the speed constant: 4 units take 1 second. The
  // end point is copied, since skillPoint may change while the veil is in flight.
  Tween::Move(misty, skillPoint, Distance(BodyCenter(), skillPoint) * kVeilSecondsPerUnit)
      .OnComplete(this, [this, point = skillPoint] {
        hitBoxMisty->Deactive();
        misty->Hide();
        fxImpactMisty->PlayAt(point);
      });
  // Buffs and taunts are given as the veil sets off, not when it lands.
  for (BaseUnit* ally : GetAliveAllies()) ally->buffController->TakeBuffs(skDataMisty->GetBuffs(skLevel_0, this));
  for (BaseUnit* enemy : GetEnemyInRange(skDataMisty->rangeTaunt)) {
    enemy->crowdController->TakeCC(skDataMisty->GetCCs(skLevel_0, this));
  }
}

void HeroKnull::ApplyDamageMistyVeil(BaseUnit& opp) {
  // The skill's value works on defence, not on the multiplier, which stays 1: 0.5 of 300 defence
  // adds 150 damage.
  opp.TakeAttack(SkillHit(1).WithExtraDamage(stats.def * skDataMisty->GetValue(skLevel_0)), impactAttack);
}

CrowdControls SK_Knull_0::GetCCs(int skillLevel, BaseUnit* unit) const {
  if (skillLevel <= 0) return {};
  return {{.attacker = unit, .type = CrowdControlType::Taunted, .duration = duration}};
}

StatAdjustments SK_Knull_0::GetBuffs(int skillLevel, BaseUnit* unit) const {
  if (skillLevel <= 0) return {};
  return {{unit, {StatModifierType::ReduceDamageTaken, AtLevel(damageReduce, skillLevel)}, timeBuff, 1, 1}};
}

std::string SK_Knull_0::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel, {{Rate(GetValue(1)), duration, Rate(AtLevel(damageReduce, 1)), timeBuff},
                                     {Rate(GetValue(2))},
                                     {Rate(AtLevel(damageReduce, 3))}});
}

// The strike.

void HeroKnull::UseSkill_1() {
  BaseHeroMelee::UseSkill_1();
  foisStrike = 0;
}

/// Its waves go on while he is paused, and the first one finds its area still empty.
Routine HeroKnull::Strike() {
  PlaySfx(sfxStrike);
  hitBoxStrike->Active(BodyCenter());
  // The test comes before the count goes up, so a maxDebuff of 3 gives four waves, entered at 0,
  // 1, 2 and 3. UseSkill_1 sets the count back to 0 for this loop.
  while (foisStrike <= skDataStrike->maxDebuff) {
    ++foisStrike;
    StrikeWave();
    co_await Seconds(skDataStrike->interval);
  }
  GameController::Instance().Delay(kStrikeAreaLinger, Callback<>(this, [this] { hitBoxStrike->Deactive(); }));
}

void HeroKnull::StrikeWave() {
  const StatAdjustments debuffs = skDataStrike->GetDebuffs(skLevel_1, this);
  const AttackData wave =
      SkillHit(1).WithExtraDamage(BaseSkillData::AtLevel(skDataStrike->extraDamage, skLevel_1) * stats.def);
  // Goes through a copy, as a hit can change the live list. The reference is tested again after
  // the hit, because the enemy may be gone by then.
  for (const Ref<BaseUnit>& enemy : UnitList(hitBoxStrike->nearbyEnemies)) {
    if (!enemy) continue;
    enemy->TakeAttack(wave);
    if (Random::Value() <= kStrikeDebuffChance && enemy) enemy->debuffController->TakeDebuffs(debuffs);
  }
  PlaySfx(sfxWave);
  fxStrike->PlayAt(Position());
}

StatAdjustments SK_Knull_1::GetDebuffs(int skillLevel, BaseUnit* unit) const {
  if (skillLevel <= 0) return {};
  return {{unit, {StatModifierType::CritRate, -GetValue(skillLevel)}, duration, 1, maxDebuff}};
}

std::string SK_Knull_1::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel, {{Rate(AtLevel(extraDamage, 1)), duration, maxDebuff, Rate(GetValue(1))},
                                     {Rate(AtLevel(extraDamage, 2))},
                                     {Rate(GetValue(3))},
                                     {Rate(AtLevel(extraDamage, 4))}});
}

// The defence stance.

void HeroKnull::UseSkill_2() {
  BaseHeroMelee::UseSkill_2();
  RemoveDebuffs();
  animationController->PlayAnim(animDefense, true);
  fxDefense->PlayAt(Position());
  PlaySfx(sfxDefense);
  ActiveDefense(true);
}

void HeroKnull::ActiveDefense(bool isOn) {
  // A call while the stance is running does not start it afresh, so its time is not extended.
  if (isOn && !routineDefense.IsRunning()) routineDefense = Start(RoutineDefense());
  if (!isOn) {
    routineDefense.Stop();
    routineDefense = {};
  }
  isDefensing = isOn;
  ReloadStats();
}

Routine HeroKnull::RoutineDefense() {
  // Only unpaused intervals use up the time, and the stance lasts a whole number of them: 1 second
  // in steps of 0.4 takes 1.2 seconds.
  for (float remaining = skDataDefense->duration; remaining > 0;) {
    co_await Seconds(skDataDefense->interval);
    if (!isPause) remaining -= skDataDefense->interval;
  }
  ActiveDefense(false);
  HealFromDamageTaken();
  ResetAction(true);
  fxDefense->Stop();
}

void HeroKnull::HealFromDamageTaken() {
  // Goes out as an ordinary heal, so with the passive the linked ally gets its share too. The
  // store is emptied afterwards, or the next stance would pay for the same damage again.
  GetHeal(this, hpHeal * skDataDefense->GetValue(skLevel_2));
  hpHeal = 0;
}

bool HeroKnull::IsBlockingDamage(const TakeDamageData& data) {
  // Comes first because unblockable damage must get through the stance as well.
  if (!data.isBlockable) return false;
  if (skLevel_2 > 0 && isDefensing) return true;
  return BaseHeroMelee::IsBlockingDamage(data);
}

std::string SK_Knull_2::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel, {{duration, Rate(GetValue(1))}, {Rate(GetValue(2))}, {}});
}

}  // namespace qm
