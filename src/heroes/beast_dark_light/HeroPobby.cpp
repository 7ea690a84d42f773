/*
 * Drives a ranged support hero who heals over time, heals one ally at once and disarms enemies.
 * Both heals start from animation events and draw on the same list of allies, sorted by share of
 * hp. The disarm takes two steps: the cast settles skillPoint, and in dual mode an automatic one
 * also settles a single victim, then a later event applies the effects. An automatic cast that
 * finds no enemy is cancelled before its area is switched on.
 */
#include "heroes/beast_dark_light/HeroPobby.h"

#include "battle/core/SkillKit.h"
#include "battle/play/GameController.h"

namespace qm {

namespace {

constexpr float kHurtBelowHp = 0.95f;
constexpr float kHealInterval = 1;

}  // namespace

REGISTER(HeroPobby)
REGISTER(SK_Pobby_0)
REGISTER(SK_Pobby_1)
REGISTER(SK_Pobby_2)

void HeroPobby::InitSkills() {
  BaseHeroRanged::InitSkills();
  skillDataDance = SkillData<SK_Pobby_0>(0);
  skillDataHealDef = SkillData<SK_Pobby_1>(1);
  skillDataDisarm = SkillData<SK_Pobby_2>(2);
  Detach(fxHealDef);
  hitBoxDisarm = PreviewHitBox(2, SkillSimulatorType::TargetAOE);
  Detach(fxDisarm);

  OnEvent(eventHealOverTime, &HeroPobby::Dance);
  OnEvent(eventHealDef, &HeroPobby::HealDef);
  OnEvent(eventDisarm, &HeroPobby::CastDisarm);
  EndSkillAfter({0, 1, 2});
}

// Gates the automatic use of both heals: with 1000 max hp, an ally counts as hurt from 950 down.
bool HeroPobby::IsAnyAllyHurt() const {
  return AnyOf(GetAliveAllies(true), [](const BaseUnit* ally) { return ally->hpPercent() <= kHurtBelowHp; });
}

UnitList HeroPobby::WeakestAllies() const {
  UnitList allies = GetAliveAllies(true);
  // The share decides, not the amount: 300 of 1000 comes before 200 of 400.
  SortBy(allies, [](const BaseUnit* ally) { return ally->hpPercent(); });
  return allies;
}

// The dance.

void HeroPobby::Dance() {
  UnitList allies = WeakestAllies();
  if (allies.empty()) return;
  // The minimum keeps resize from growing a short list with empty entries.
  allies.resize(std::min(Count(allies), skillDataDance->targets));
  // Worked out once at the cast, so later changes of attack don't touch a running dance.
  const float hpHeal = stats.attack * SkillValue(0);
  // It goes on when she falls.
  GameController::Instance().Start(RoutineHealOverTime(this, std::move(allies), hpHeal));
  PlaySfx(sfxHeal);
  fxDance->Play();
}

Routine HeroPobby::RoutineHealOverTime(Ref<HeroPobby> owner, UnitList allies, float hpHeal) {
  const SK_Pobby_0& dance = *owner->skillDataDance;
  // The first heal comes at once and the others a second apart: a duration of 2.5 gives three, at
  // 0, 1 and 2 seconds. During a pause there is no heal and the timer stands still.
  for (float timer = 0; timer < dance.duration;) {
    if (!owner) co_return;
    if (!owner->isPause) {
      for (BaseUnit* ally : allies) {
        if (ally) ally->GetHeal(owner, hpHeal, /*sharedHeal=*/false, /*showFx=*/ally != owner.Get());
      }
      timer += kHealInterval;
    }
    co_await Seconds(kHealInterval);
  }
}

std::string SK_Pobby_0::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel, {{targets, Rate(GetValue(1)), duration}, {Rate(GetValue(2))}, {Rate(GetValue(3))}});
}

// The heal.

void HeroPobby::HealDef() {
  const UnitList allies = WeakestAllies();
  if (allies.empty()) return;
  BaseUnit& weakest = *allies.front();
  weakest.GetHeal(this, stats.attack * SkillValue(1));
  weakest.buffController->TakeBuffs(SkillBuffs(1));
  PlaySfx(sfxHeal);
  fxHealDef->PlayAt(weakest.Position());
}

StatAdjustments SK_Pobby_1::GetBuffs(int skillLevel, BaseUnit* unit) const {
  const float defence = AtLevel(buffDef, skillLevel);
  if (skillLevel < 1 || defence <= 0) return {};
  return {{unit, {StatModifierType::DefencePercent, defence}, duration, 1, 1}};
}

std::string SK_Pobby_1::GetDescription(int skillLevel) const {
  const std::string healing = Rate(GetValue(skillLevel));
  return DescribeLevels(skillLevel, {{healing}, {healing}, {Rate(AtLevel(buffDef, 3)), duration}, {healing}});
}

// The disarm.

void HeroPobby::UseSkill_2() {
  BaseHeroRanged::UseSkill_2();
  // Cleared at each cast, so that CastDisarm can't fall back on the victim of an earlier one.
  disarmTargetDualMode = -1;
  skillPoint = {0, 0};
  if (isDraggedCast()) {
    skillPoint = DragPoint(2);
  } else if (useSkillActionType == SkillActionType::Auto) {
    const std::optional<Vec2> point = PickDisarmPoint();
    if (!point) return ResetAction(true);
    skillPoint = *point;
  }
  skillPoint = ClampInMap(skillPoint);
  Face(skillPoint);
  hitBoxDisarm->Active(skillPoint);
}

// In dual mode this picks the enemy with the highest attack and keeps its id for CastDisarm.
// Otherwise it only finds the most crowded enemy in range, and the area decides who is hit.
std::optional<Vec2> HeroPobby::PickDisarmPoint() {
  if (CurrentMode().isDualMode()) {
    UnitList enemies = GetAliveEnemies();
    SortByDescending(enemies, [](const BaseUnit* enemy) { return enemy->stats.attack; });
    if (enemies.empty()) return std::nullopt;
    disarmTargetDualMode = enemies.front()->battleId;
    return enemies.front()->Position();
  }
  const BaseUnit* crowded = GetMostCrowdedEnemy(skRange_2, skRadius_2);
  if (!crowded) return std::nullopt;
  return crowded->Position();
}

void HeroPobby::CastDisarm() {
  fxDisarm->PlayAt(skillPoint);
  const CrowdControls controls = skillDataDisarm->GetCCs(skLevel_2, this);
  const StatAdjustments debuffs = skillDataDisarm->GetDebuffs(skLevel_2, this);
  // Dual mode affects only the stored victim, wherever it has moved since the cast. If the id no
  // longer finds a unit, no effect is applied.
  if (!CurrentMode().isDualMode()) {
    hitBoxDisarm->ApplyCCs(controls);
    hitBoxDisarm->ApplyDebuffs(debuffs);
  } else if (BaseUnit* victim = GameController::Instance().GetUnitByBattleId(disarmTargetDualMode)) {
    victim->crowdController->TakeCC(controls);
    victim->debuffController->TakeDebuffs(debuffs);
  }
  hitBoxDisarm->Deactive();
  PlaySfx(sfxDisarm);
}

CrowdControls SK_Pobby_2::GetCCs(int /*skillLevel*/, BaseUnit* unit) const {
  return {{.attacker = unit, .type = CrowdControlType::Disarm, .duration = duration, .rate = 1}};
}

StatAdjustments SK_Pobby_2::GetDebuffs(int skillLevel, BaseUnit* unit) const {
  if (GetValue(skillLevel) <= 0) return {};
  // The value is a reduction, so its sign is turned: 0.2 becomes -0.2.
  return {{unit, {StatModifierType::AmplifyDamageDeal, -GetValue(skillLevel)}, debuffDuration, 1, 1}};
}

std::string SK_Pobby_2::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel, {{duration}, {Rate(GetValue(2)), debuffDuration}});
}

}  // namespace qm
