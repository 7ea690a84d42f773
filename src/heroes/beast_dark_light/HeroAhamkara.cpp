/*
 * Runs the skills of a melee hero, several of which grow with his own max hp. A cast mostly
 * prepares a skill, and the animation events bound in InitSkills then release the chain, deal the
 * strokes and heal. The chain is a tween whose steps look for an enemy; the first catch ends it
 * and drags a group. The globe works apart from casts: a routine pulses it through the battle and
 * notes whom it hit, and the damage hook reads those notes to weaken their blows.
 */
#include "heroes/beast_dark_light/HeroAhamkara.h"

#include "battle/core/SkillKit.h"
#include "battle/play/GameController.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Time.h"

namespace qm {

namespace {

// Speed of the chain out and back and of the enemies it drags: 6 units take half a second.
constexpr float kChainUnitsPerSecond = 12;
constexpr float kHookStart = 0.6f;
/// Where a pulled enemy ends up, this far from his body toward where it stood.
constexpr float kPullGap = 0.5f;

/// The point at `radius` from `a` toward `b`, or `a` where they coincide.
Vec2 PullPoint(Vec2 a, Vec2 b, float radius) { return a + Normalized(b - a) * radius; }

}  // namespace

REGISTER(HeroAhamkara)
REGISTER(StackAhamkara)
REGISTER(SK_Ahamkara_0)
REGISTER(SK_Ahamkara_1)
REGISTER(SK_Ahamkara_2)
REGISTER(SK_Ahamkara_3)

void HeroAhamkara::InitSkills() {
  BaseHeroMelee::InitSkills();
  skDataPull = SkillData<SK_Ahamkara_0>(0);
  skDataSlice = SkillData<SK_Ahamkara_1>(1);
  skDataGlobe = SkillData<SK_Ahamkara_2>(2);
  skDataSecondWind = SkillData<SK_Ahamkara_3>(3);
  // This area reports an enemy to Pull by callback, while the other two wait to be read or told to
  // deal damage.
  hitBoxPull->Initialize(this, {this, &HeroAhamkara::Pull});
  hitBoxSlice->Initialize(this);
  hitBoxGlobe->Initialize(this);
  Detach(chain);

  OnEvent(eventReleaseChain, &HeroAhamkara::ReleaseChain);
  OnEvent(eventSlice, &HeroAhamkara::ApplyDamageSlice);
  OnEvent(eventDice, &HeroAhamkara::ApplyDamageDice);
  OnEvent(eventSecondWind, &HeroAhamkara::ActiveHealDamageTaken);
  // The pull has two animations: the end of the first starts animPull, and the end of that one
  // ends the skill.
  OnAnimEnd(animationController->animSkill_0, [this] { animationController->PlayAnim(animPull, false, 1); });
  EndSkillAfter(animPull);
  EndSkillAfter({1, 3});
}

void HeroAhamkara::OnEndGame() {
  BaseHeroMelee::OnEndGame();
  RemoveAllStacks();
}

void HeroAhamkara::Die() {
  BaseHeroMelee::Die();
  RemoveAllStacks();
}

// A cast cut short before its chain flew leaves no area open, and a slice none either.
void HeroAhamkara::OnSkillEnd() {
  // A chain in flight may outlast the cast and still needs its area; HideChain closes it later.
  if (!chain->IsActiveSelf()) hitBoxPull->Deactive();
  hitBoxSlice->Deactive();
}

void HeroAhamkara::DeactiveHitBoxes() {
  HideChain();
  hitBoxSlice->Deactive();
  hitBoxGlobe->Deactive();
}

// The pull.

void HeroAhamkara::UseSkill_0() {
  BaseHeroMelee::UseSkill_0();
  PlaySfx(sfxPull);
  if (useSkillActionType == SkillActionType::Auto) {
    if (!IsTimeAutoSkill_0()) return ResetAction(true);
    skillDirection = target->BodyCenter() - BodyCenter();
  }
  // The direction is normalized, so the chain aims at the full range however near the target is.
  skillPoint = BodyCenter() + Normalized(skillDirection) * skRange_0;
  hitBoxPull->GetNode().SetPosition(BodyCenter());
  Extensions::FaceRightAxisToPoint(hitBoxPull->GetNode(), skillPoint);
  hitBoxPull->Active();
  Face(skillPoint);
}

void HeroAhamkara::ReleaseChain() {
  Node& links = chain->GetNode();
  // A chain still drawing back from an earlier throw would otherwise hide the new one when it
  // finishes.
  Tween::Kill(links);
  links.SetPosition(BodyCenter());
  const float distance = Distance(BodyCenter(), skillPoint);
  Extensions::FaceRightAxisToPoint(links, skillPoint);
  hook->SetLocalPosition({kHookStart, 0});
  Extensions::FaceUpAxisToPoint(*hook, skillPoint);
  links.Show();
  const float seconds = distance / kChainUnitsPerSecond;
  tween = Tween::Value(links, chain->size.x, distance, seconds, [this](float length) {
            ExtendChain(length);
          }).OnComplete(this, [this] { RetractChain(); });
}

void HeroAhamkara::ExtendChain(float length) {
  chain->size.x = length;
  hook->SetLocalPosition({length, 0});
  // An enemy that already stood in the chain's way is caught when the hook reaches it, as one that steps in is.
  const Vec2 origin = chain->Position();
  const Vec2 along = Normalized(skillPoint - origin);
  for (const Ref<BaseUnit>& enemy : UnitList(hitBoxPull->nearbyEnemies)) {
    // The dot product is the enemy's distance along the chain, whatever its offset to the side.
    // With the hook at 4, an enemy 3 ahead and 1 aside is caught, and one 5 ahead is not yet.
    if (Dot(enemy->Position() - origin, along) <= length) return Pull(*enemy);
  }
}

void HeroAhamkara::RetractChain() {
  // Starts from the length actually reached, so the way back has the same speed as the way out.
  const float length = chain->size.x;
  Tween::Value(chain->GetNode(), length, 0, length / kChainUnitsPerSecond, [this](float shown) {
    chain->size.x = shown;
    hook->SetLocalPosition({shown, 0});
  }).OnComplete(this, [this] { HideChain(); });
}

void HeroAhamkara::HideChain() {
  Tween::Kill(chain->GetNode());
  chain->GetNode().Hide();
  hitBoxPull->Deactive();
}

void HeroAhamkara::Pull(BaseUnit& unit) {
  // Both the area and ExtendChain can report an enemy. Only the first report counts, and only
  // while the chain flies out: a caught or retracting chain has no running tween here.
  if (!tween.IsRunning()) return;
  tween.Kill();
  // The circle lies around the caught enemy and not around him, so its neighbours come along.
  UnitList pulled = GetEnemyInRange(unit.BodyCenter(), skRadius_0);
  // The first ones in the list are kept: with the default limit of 6, a crowd of 8 loses its last
  // two.
  if (Count(pulled) > skDataPull->maxEnemiesPulled) pulled.resize(skDataPull->maxEnemiesPulled);
  AttackData hit = SkillHit(skDataPull->GetValue(skLevel_0));
  hit.extraDamage = BaseSkillData::AtLevel(skDataPull->damageMaxHp, skLevel_0) * stats.maxHp;
  for (const Ref<BaseUnit>& enemy : pulled) {
    // Each enemy has its own travel time: one 3 units away is dragged for 0.25 seconds, one 6 away
    // for 0.5.
    const float seconds = Distance(BodyCenter(), enemy->BodyCenter()) / kChainUnitsPerSecond;
    enemy->Pulled(PullPoint(BodyCenter(), enemy->BodyCenter(), kPullGap), seconds);
    // From level 2 on, each enemy is taunted once its own drag time has passed. The damage below
    // lands at once.
    if (skLevel_0 > 1) {
      // The taunt outlives him.
      GameController::Instance().Delay(seconds, Callback<>(enemy.Get(), [this, enemy] {
                                         enemy->crowdController->TakeCC(skDataPull->GetCCs(skLevel_0, this));
                                       }));
    }
    enemy->TakeAttack(hit);
  }
  // Whether or not anyone stood near enough to be dragged, the chain that stopped is put away.
  HideChain();
}

CrowdControls SK_Ahamkara_0::GetCCs(int skillLevel, BaseUnit* unit) const {
  if (skillLevel <= 1) return {};
  return {{.attacker = unit, .type = CrowdControlType::Taunted, .duration = duration}};
}

std::string SK_Ahamkara_0::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel, {{Rate(GetValue(1)), Rate(AtLevel(damageMaxHp, 1))},
                                     {duration},
                                     {Rate(GetValue(3)), Rate(AtLevel(damageMaxHp, 3))}});
}

// The slice and dice.

void HeroAhamkara::UseSkill_1() {
  BaseHeroMelee::UseSkill_1();
  fxSmash->PlayAt(Position());
  hitBoxSlice->GetNode().SetPosition(BodyCenter());
  hitBoxSlice->Active();
}

AttackData HeroAhamkara::SliceHit() {
  AttackData stroke = SkillHit(skDataSlice->GetValue(skLevel_1));
  // Max hp adds to the multiplier's damage: a share of 0.05 with 2000 max hp is 100 extra.
  stroke.extraDamage = BaseSkillData::AtLevel(skDataSlice->damageMaxHP, skLevel_1) * stats.maxHp;
  return stroke;
}

void HeroAhamkara::DealStroke(const AttackData& stroke) {
  if (skillControllers[0]->IsCooldownDone()) {
    // Without a target the single stroke is dropped, and its sound with it.
    if (!target) return;
    target->TakeAttack(stroke, fxImpact1);
  } else {
    hitBoxSlice->ApplyDamage(stroke, fxImpact1);
  }
  PlaySfx(sfxSlice);
}

void HeroAhamkara::ApplyDamageSlice() {
  if (skLevel_1 > 0) DealStroke(SliceHit());
}

void HeroAhamkara::ApplyDamageDice() {
  if (skLevel_1 > 0) {
    AttackData stroke = SliceHit();
    // SliceHit returns a new value each time, so the stun stays on this second stroke and does not
    // reach the first.
    stroke.AddCC(skDataSlice->GetCCs(skLevel_1, this));
    DealStroke(stroke);
  }
  // The second stroke is the last, so it closes the area that UseSkill_1 opened, at level 0 as
  // well.
  hitBoxSlice->Deactive();
}

CrowdControls SK_Ahamkara_1::GetCCs(int skillLevel, BaseUnit* unit) const {
  if (skillLevel <= 1) return {};
  return {{.attacker = unit, .type = CrowdControlType::Stun, .duration = duration, .rate = rateCC}};
}

std::string SK_Ahamkara_1::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel, {{Rate(GetValue(1)), Rate(AtLevel(damageMaxHP, 1))},
                                     {Rate(rateCC), duration},
                                     {Rate(GetValue(3)), Rate(AtLevel(damageMaxHP, 3))},
                                     {Rate(GetValue(4)), Rate(AtLevel(damageMaxHP, 4))}});
}

// The globe.

void HeroAhamkara::OnBeginBattle() {
  BaseHeroMelee::OnBeginBattle();
  Start(ApplyDamageGlobe());
  hitBoxGlobe->Active();
}

Routine HeroAhamkara::ApplyDamageGlobe() {
  while (!CurrentMode().isEndMode) {
    co_await Seconds(skDataGlobe->interval);
    PulseGlobe();
  }
}

void HeroAhamkara::PulseGlobe() {
  // A copy, because the attacks below can kill units and so change the area's own list during the
  // loop.
  const UnitList inside = hitBoxGlobe->nearbyEnemies;
  if (inside.empty()) RemoveAllStacks();
  numberStack = 0;
  for (const Ref<BaseUnit>& unit : inside) {
    if (!unit || unit->isDead()) {
      RemoveStack();
      continue;
    }
    if (skLevel_2 <= 0) continue;
    // The count starts from zero at each pulse and climbs from enemy to enemy. With a maximum of
    // 3, four living enemies are hit with 1, 2, 3 and 3 stacks.
    numberStack = std::min(numberStack + 1, skDataGlobe->maxStack);
    ShowFxStack();
    const auto stacks = static_cast<float>(numberStack);
    // Both sides grow with the stacks. With 1000 max hp, a value of 0.05, 40 attack and a limit of
    // 3, two stacks give the smaller of 100 and 240, which is 100. With 10 attack the limit would
    // be 60 and would win.
    const float extra = std::min(skDataGlobe->GetValue(skLevel_2) * stats.maxHp * stacks,
                                 stats.attack * skDataGlobe->limitDamage * stacks);
    unit->TakeAttack(SkillHit(1).WithExtraDamage(extra), fxImpact2);
    // The hook is connected at the first hit only; a second connection would reduce the same
    // damage twice.
    if (!std::exchange(isGuardedFromGlobeUnits, true)) {
      onPreTakeDamage.Connect(this, [this](BaseUnit* attacker, AttackType, float damage) {
        return OnPreTakeDamgeFromGlobeUnits(attacker, damage);
      });
    }
    // Each further pulse moves the end of the mark forward, so an enemy that stays inside remains
    // weakened.
    attackedEnemies[unit->battleId] = Time::Now() + skDataGlobe->duration;
  }
}

float HeroAhamkara::OnPreTakeDamgeFromGlobeUnits(BaseUnit* attacker, float damage) const {
  if (skLevel_2 <= 0 || !attacker) return damage;
  const auto until = attackedEnemies.find(attacker->battleId);
  // Marks are not erased when they run out, so an old entry has to count as none.
  if (until == attackedEnemies.end() || Time::Now() >= until->second) return damage;
  // A reduction of 0.2 lets 80 of 100 damage through.
  return (1 - BaseSkillData::AtLevel(skDataGlobe->damageReduction, skLevel_2)) * damage;
}

void HeroAhamkara::ShowFxStack() {
  if (skLevel_2 < 1 || isDead()) return;
  while (Count(activeStacks) < numberStack) {
    StackAhamkara& marker = GetMarkFromPool();
    if (hpBar) {
      marker.SetPosition(BodyCenter());
      marker.GetNode().SetParent(&GetNode());
    }
    marker.SetStack(numberStack);
    activeStacks.push_back(&marker);
  }
  while (Count(activeStacks) > numberStack) {
    activeStacks.back()->Hide();
    activeStacks.pop_back();
  }
}

StackAhamkara& HeroAhamkara::GetMarkFromPool() {
  // A hidden marker is a free one, so the pool grows only when all of its markers are showing.
  for (const Ref<StackAhamkara>& marker : poolStacks) {
    if (marker && !marker->IsActiveSelf()) return *marker;
  }
  StackAhamkara& marker = stackPrefab.InstantiateHidden<StackAhamkara>(GetNode());
  marker.hero = this;
  poolStacks.push_back(&marker);
  return marker;
}

void HeroAhamkara::RemoveStack() {
  const auto shown =
      std::ranges::find_if(poolStacks, [](const StackAhamkara* marker) { return marker && marker->IsActiveSelf(); });
  if (shown != poolStacks.end()) (*shown)->Hide();
}

void HeroAhamkara::RemoveAllStacks() {
  for (const Ref<StackAhamkara>& marker : poolStacks) {
    if (marker) marker->Hide();
  }
  activeStacks.clear();
}

std::string SK_Ahamkara_2::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel, {{maxStack, interval, Rate(GetValue(1))},
                                     {Rate(AtLevel(damageReduction, 2)), duration},
                                     {Rate(AtLevel(damageReduction, 3)), duration}});
}

// The second wind.

float HeroAhamkara::TakeDamage(const TakeDamageData& data, bool showTextDamage, bool flashColor) {
  // Damage without an attacker is not recorded, and so the second wind does not heal it.
  if (data.attacker) {
    listDamageTaken.push_back(data.damage);
    Start(RemoveDamageAfterDelay(data.damage, skDataSecondWind->duration));
  }
  return BaseHeroMelee::TakeDamage(data, showTextDamage, flashColor);
}

Routine HeroAhamkara::RemoveDamageAfterDelay(float damage, float delay) {
  co_await Seconds(delay);
  // Equal amounts are interchangeable in the sum, so the first match will do, whichever hit it
  // came from.
  if (const auto found = std::ranges::find(listDamageTaken, damage); found != listDamageTaken.end()) {
    listDamageTaken.erase(found);
  }
}

void HeroAhamkara::UseSkill_3() {
  BaseHeroMelee::UseSkill_3();
  fxCast->PlayAt(Position());
  PlaySfx(sfxHeal);
  if (skLevel_3 > 2) RemoveDebuffs();
}

void HeroAhamkara::ActiveHealDamageTaken() {
  float taken = 0;
  for (const float damage : listDamageTaken) taken += damage;
  // With 100 and 50 on record and a value of 0.4, he heals 60.
  GetHeal(this, taken * skDataSecondWind->GetValue(skLevel_3));
}

std::string SK_Ahamkara_3::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel, {{duration, Rate(GetValue(1))}, {Rate(GetValue(2))}, {Rate(GetValue(3))}});
}

}  // namespace qm
