/*
 * Runs the skills of a ranged hero who heals allies, curses enemies and leaves a healing staff
 * when he dies. The ultimate chooses between healing and damage at the cast, and isSunHeal carries
 * the choice to the animation event that releases it. The curse feeds the ultimate, since the moon
 * hits harder for each enemy on the cursed list. The leech blessing listens to an ally's normal
 * attacks and counts them down, and the staff calls back into the hero from its own routine.
 */
#include "heroes/beast_dark_light/HeroAnubis.h"

#include "battle/core/SkillKit.h"
#include "battle/core/input/SkillSimulator.h"
#include "battle/core/map/CameraController.h"
#include "battle/play/GameController.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"

namespace qm {

namespace {

// Shared by the cast animation and the emblem, so that both run at the same pace.
constexpr float kUltimateTimeScale = 2;
constexpr float kSunBelowHp = 0.2f;
constexpr float kMoonAboveHp = 0.95f;
constexpr float kSunChance = 0.5f;
constexpr float kEmblemSeconds = 2;
constexpr float kEmblemBelowMiddle = 1.5f;
constexpr float kStaffInterval = 1;

}  // namespace

REGISTER(HeroAnubis)
REGISTER(AnubisStaff)
REGISTER(AnubisBalance)
REGISTER(SK_Anubis_0)
REGISTER(SK_Anubis_1)
REGISTER(SK_Anubis_2)
REGISTER(SK_Anubis_3)

void HeroAnubis::InitSkills() {
  BaseHeroRanged::InitSkills();
  skillDataSunMoon = SkillData<SK_Anubis_0>(0);
  skillDataCurse = SkillData<SK_Anubis_1>(1);
  hitBoxCurse = PreviewHitBox(1, SkillSimulatorType::Rectangle);
  Detach(fxCurse);
  skillDataBuffLeech = SkillData<SK_Anubis_2>(2);
  skillDataStaffHeal = SkillData<SK_Anubis_3>(3);
  // The staff needs its owner and its duration before it is first shown, since its routine reads
  // both.
  staff->Init(*this, skillDataStaffHeal->duration);
  Detach(objBalance);
  Detach(fxReleaseSun);

  OnEvent(eventSunMoon, &HeroAnubis::ReleaseSunMoon);
  OnEvent(eventCurse, &HeroAnubis::Curse);
  OnEvent(eventBuffLeech, &HeroAnubis::BuffLeech);
  // The staff is missing from this list because his death brings it out, not a cast.
  EndSkillAfter({0, 1, 2});
}

void HeroAnubis::HideAllFxAndItems() {
  BaseHeroRanged::HideAllFxAndItems();
  staff->Deactive();
}

void HeroAnubis::Die() {
  BaseHeroRanged::Die();
  DropStaff();
}

// A cast that is cut short before the release leaves him open to control again.
void HeroAnubis::OnSkillEnd() { isDoingUltimate = false; }

// The scales.

void HeroAnubis::UseSkill_0() {
  // The choice comes first because the emblem shows it. It then stands until the release, even if
  // the allies' hp changes in between.
  CalculateBalance();
  animationController->PlayAnimSkill(0, false, kUltimateTimeScale);
  objBalance->Active(isSunHeal);
  PlaySfx(sfxChargeSkill);
  isDoingUltimate = true;
}

void HeroAnubis::CalculateBalance() {
  // The moon would strike nobody here, so the sun is certain.
  if (GetEnemyInRange(skRadius_0).empty()) {
    isSunHeal = true;
    return;
  }
  const UnitList allies = GetAliveAllies();
  // The sun needs each living ally at 20 percent hp or less, and the moon each at 95 or more. A
  // single ally at 50 percent rules out both and leaves it to an even chance.
  if (AllOf(allies, [](const BaseUnit* ally) { return ally->hpPercent() <= kSunBelowHp; })) {
    isSunHeal = true;
  } else if (AllOf(allies, [](const BaseUnit* ally) { return ally->hpPercent() >= kMoonAboveHp; })) {
    isSunHeal = false;
  } else {
    isSunHeal = Random::Range(0.f, 1.f) <= kSunChance;
  }
}

void HeroAnubis::ReleaseSunMoon() {
  if (isSunHeal) {
    HealAllies();
  } else {
    DamageMoonEnemies();
  }
  isDoingUltimate = false;
}

void HeroAnubis::HealAllies() {
  const int level = skLevel_0;
  // The limit depends on his attack and not on the ally. With 100 attack, a healMax of 3, a
  // healByAttack of 1 and a healByMaxHp of 0.1, an ally of 5000 max hp would get 100 + 500, and is
  // held to 300.
  const float most = stats.attack * BaseSkillData::AtLevel(skillDataSunMoon->healMax, level);
  for (BaseUnit* ally : GetAliveAllies()) {
    const float heal = stats.attack * BaseSkillData::AtLevel(skillDataSunMoon->healByAttack, level) +
                       ally->stats.maxHp * BaseSkillData::AtLevel(skillDataSunMoon->healByMaxHp, level);
    ally->GetHeal(this, std::clamp(heal, 0.f, most), /*sharedHeal=*/false, /*showFx=*/false);
    FxController::Instance().SpawnFx(fxSunHeal, ally->Position());
  }
  fxReleaseSun->PlayAt(Position());
  PlaySfx(sfxMoonHeal);  // The sun's heal has the clip named for the moon, and the other way round.
}

void HeroAnubis::DamageMoonEnemies() {
  // The bonus is added to the skill's multiplier: at 0.1 for each cursed enemy, four add 0.4,
  // unless extraDamageMax is lower.
  const float bonus = std::min(skillDataSunMoon->extraDamageByCursedEnemy * static_cast<float>(cursedEnemies.size()),
                               skillDataSunMoon->extraDamageMax);
  Strike(GetEnemyInRange(skRadius_0), SkillHit(SkillValue(0) + bonus, DamageType::Magical));
  ShakeCamera(CameraShakeType::Medium, true);
  fxReleaseMoon->Play();
  PlaySfx(sfxSunDamage);
}

std::string SK_Anubis_0::GetDescription(int skillLevel) const {
  if (skillLevel == 1) {
    return Describe(1, {Rate(GetValue(1)), Rate(AtLevel(healByMaxHp, 1)), Rate(AtLevel(healByAttack, 1)),
                        Rate(AtLevel(healMax, 1)), Rate(extraDamageByCursedEnemy), Rate(extraDamageMax)});
  }
  if (skillLevel != 2 && skillLevel != 3) return {};
  return Describe(skillLevel, {Rate(GetValue(skillLevel)), Rate(AtLevel(healByMaxHp, skillLevel)),
                               Rate(AtLevel(healByAttack, skillLevel)), Rate(AtLevel(healMax, skillLevel))});
}

// The curse.

void HeroAnubis::UseSkill_1() {
  BaseHeroRanged::UseSkill_1();
  if (isDraggedCast()) {
    cursePoint = Position() + SkillSimulator::AimOffset(skillDirection, skRange_1);
  } else if (useSkillActionType == SkillActionType::Auto) {
    // An automatic cast gives up here, before the area is opened, when its target is out of range.
    if (!IsTargetInRange(skRange_1)) return ResetAction(true);
    cursePoint = target->Position();
    // Nobody has aimed an automatic cast, so the area is turned and placed by hand.
    Node& area = skillControllers.at(1)->simulator->objEffectRadius->GetNode();
    area.SetRotation(AngleOf(cursePoint - Position()));
    area.SetPosition(cursePoint);
  }
  Face(cursePoint);
  hitBoxCurse->Active();
}

void HeroAnubis::Curse() {
  fxCurse->GetNode().SetRotation(hitBoxCurse->GetNode().Rotation());
  fxCurse->PlayAt(hitBoxCurse->Position());
  const AttackData curse = SkillAttack(1, DamageType::Magical);
  // A copy, because an attack can kill a unit and so change the area's list during the loop.
  for (BaseUnit* enemy : UnitList(hitBoxCurse->nearbyEnemies)) {
    enemy->TakeAttack(curse, impactAttack);
    // An enemy is listed once however often it is cursed, so repeated curses do not raise the
    // ultimate's bonus.
    if (!Contains(cursedEnemies, enemy->battleId)) cursedEnemies.push_back(enemy->battleId);
  }
  hitBoxCurse->Deactive();
  ShakeCamera(CameraShakeType::Medium);
  PlaySfx(sfxCurse);
}

StatAdjustments SK_Anubis_1::GetDebuffs(int skillLevel, BaseUnit* unit) const {
  if (skillLevel < 1) return {};
  // The data holds a positive share, and the sign is turned here: 0.2 becomes 20 percent less
  // attack.
  return {{unit, {StatModifierType::AttackPercent, -AtLevel(debuffAttack, skillLevel)}, durationDebuff, 1, maxStacks}};
}

std::string SK_Anubis_1::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel, {{Rate(GetValue(1)), Rate(AtLevel(debuffAttack, 1)), durationDebuff},
                                     {Rate(GetValue(2))},
                                     {Rate(AtLevel(debuffAttack, 3))},
                                     {Rate(GetValue(4))}});
}

// The leech blessing.

void HeroAnubis::BuffLeech() {
  fxCastBuff->Play();
  PlaySfx(sfxBuff);
  BaseUnit* weakest = LowestHp(GetAliveAllies());
  if (!weakest) return;
  const int id = weakest->battleId;
  // An ally who is still blessed keeps the handler and the marker. A second handler would spend
  // two hits on one attack.
  if (!leechBuffAllies.contains(id)) {
    weakest->onNormalAttack.Connect(this, [this](int attackerBattleId) { OnAllyAttack(attackerBattleId); });
    Node& marker = GetFxBuff();
    marker.SetParent(&weakest->GetNode());
    marker.SetLocalPosition({0, 0});
    marker.Show();
    fxLeechBuff[id] = &marker;
  }
  // Levels start at 1 and the list at 0. The count is set anew and not added to, so unused hits do
  // not pile up.
  leechBuffAllies[id] = skillDataBuffLeech->hits.at(skLevel_2 - 1);
}

Node& HeroAnubis::GetFxBuff() {
  for (Node* marker : poolFxLeechBuff) {
    // Hidden means free, which is why RemoveBuffLeech only has to hide a marker to give it back.
    if (marker && !marker->IsActiveSelf()) return *marker;
  }
  Node& marker = prefabLeechBuff.InstantiateHidden();
  poolFxLeechBuff.push_back(&marker);
  return marker;
}

void HeroAnubis::OnAllyAttack(int attackerBattleId) {
  if (!leechBuffAllies.contains(attackerBattleId)) return;
  BaseUnit* ally = GameController::Instance().GetUnitByBattleId(attackerBattleId);
  if (!ally) return;
  ally->GetHeal(this, ally->stats.maxHp * SkillValue(2));
  // With 3 hits, the third attack still heals, then brings the count to 0 and ends the blessing.
  if (--leechBuffAllies[attackerBattleId] < 1) RemoveBuffLeech(attackerBattleId);
}

void HeroAnubis::RemoveBuffLeech(int allyBattleId) {
  if (leechBuffAllies.contains(allyBattleId)) {
    leechBuffAllies.erase(allyBattleId);
    if (BaseUnit* ally = GameController::Instance().GetUnitByBattleId(allyBattleId))
      ally->onNormalAttack.Disconnect(this);
  }
  if (Ref<Node>* marker = fxLeechBuff.Find(allyBattleId); marker && *marker) {
    (*marker)->SetParent(nullptr);
    (*marker)->Hide();
  }
}

std::string SK_Anubis_2::GetDescription(int skillLevel) const {
  // The texts read the first and the third entry, so a shorter list gets no description.
  if (hits.size() < 3) return {};
  return DescribeLevels(skillLevel, {{hits[0], Rate(GetValue(1))}, {Rate(GetValue(2))}, {hits[2]}});
}

// The staff.

void HeroAnubis::DropStaff() {
  if (skLevel_3 < 1) return;
  staff->Active(Position());
  // The damage reduction is given once, as the staff drops, while its heals repeat.
  for (BaseUnit* ally : GetAliveAllies())
    ally->buffController->TakeBuffs(skillDataStaffHeal->GetBuffs(skLevel_3, this));
}

void HeroAnubis::StaffHeal() {
  for (BaseUnit* ally : GetAliveAllies()) {
    ally->GetHeal(this, ally->stats.maxHp * skillDataStaffHeal->GetValue(skLevel_3), /*sharedHeal=*/false,
                  /*showFx=*/false);
    FxController::Instance().SpawnFx(fxSunHeal, ally->Position());
  }
}

StatAdjustments SK_Anubis_3::GetBuffs(int skillLevel, BaseUnit* unit) const {
  const float reduction = AtLevel(buffDamageReduction, skillLevel);
  // A level without a reduction gives no buff at all, instead of one that does nothing.
  if (skillLevel < 1 || reduction <= 0) return {};
  return {{unit, {StatModifierType::ReduceDamageTaken, reduction}, duration, 1, 1}};
}

std::string SK_Anubis_3::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel, {{Rate(GetValue(1)), duration},
                                     {Rate(AtLevel(buffDamageReduction, 2))},
                                     {Rate(AtLevel(buffDamageReduction, 3))}});
}

void AnubisStaff::Init(HeroAnubis& owner, float seconds) {
  hero = &owner;
  duration = seconds;
  // Without a parent the staff stays where it was dropped, whatever becomes of his node.
  GetNode().SetParent(nullptr);
}

void AnubisStaff::Active(Vec2 position) {
  SetPosition(position);
  Show();
}

void AnubisStaff::OnShow() {
  Extensions::CheckActive(*audioSource);
  // Active leads here through Show, so each drop starts a new count of heals.
  Start(RoutineHeal());
}

Routine AnubisStaff::RoutineHeal() {
  // Each heal comes at the end of an interval. A duration of 5 gives five heals, and one of 2.5
  // gives three, the last after 3 seconds.
  for (float timer = duration; timer > 0; timer -= kStaffInterval) {
    co_await Seconds(kStaffInterval);
    if (hero) hero->StaffHeal();
  }
  Deactive();
}

void AnubisBalance::Active(bool isSun) {
  animation->Play(isSun ? animSunHeal : animMoonDamage, kUltimateTimeScale);
  SetPosition(CameraController::Instance().GetMiddlePoint() - Vec2(0, kEmblemBelowMiddle));
  Show();
  // The emblem goes away by this timer alone, whether or not the cast reached its release.
  GameController::Instance().Delay(kEmblemSeconds, Callback<>(this, [this] { Deactive(); }));
}

}  // namespace qm
