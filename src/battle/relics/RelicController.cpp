/*
 * Applies the relics of the player's team during a battle. Initialize clears the state of the last
 * battle, loads the maze relics and picks targets; OnBeginBattle then sets off the opening effects
 * and starts the routine that ticks once a second for the quake, the meteors and regeneration.
 * Other methods answer hits, ultimates and rescues from death as they come. Value is the common
 * switch, being 0 without relic data, while stat bonuses go by way of GetModifiers and include
 * those of the ring set.
 */
#include "battle/relics/RelicController.h"

#include <algorithm>

#include "battle/core/effects/BuffController.h"
#include "battle/core/effects/CrowdControlController.h"
#include "battle/core/effects/DamageOverTimeController.h"
#include "battle/core/effects/ShieldController.h"
#include "battle/core/map/BaseMap.h"
#include "battle/core/map/CameraController.h"
#include "battle/core/presentation/FxController.h"
#include "battle/core/unit/BaseHero.h"
#include "battle/play/BaseMode.h"
#include "battle/relics/RelicCatalogue.h"
#include "data/GameData.h"
#include "data/maze_conquest/maze/UserModeMazeData.h"
#include "data/maze_conquest/relics/RelicBattleData.h"
#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "foundation/DebugCustom.h"
#include "foundation/Extensions.h"
#include "foundation/StaticValue.h"
#include "foundation/enums/GameModeType.h"

namespace qm {
namespace {

constexpr float kEarthquakeSeconds = 3;
constexpr float kMeteorFlightSeconds = 0.5f;
/// From the middle of the view's top edge.
constexpr Vec2 kMeteorStart{-6, 4};

/// Null if the table lacks that kind.
template <class Kind>
const Kind* FindKind(RelicID id) {
  return dynamic_cast<const Kind*>(StaticTable<StaticRelicData>().GetData(id));
}

UnitList AliveEnemies() { return GameController::Instance().GetAliveUnits(false, false); }

// The blow carries no attacker, and OnUnitTakeAttack ignores such attacks, so a quake or meteor
// cannot set off Firebringer and its like. A share of 0.1 takes 200 from a victim with 2000 max
// hp, before whatever TakeDamage makes of it.
void DamageByMaxHp(BaseUnit& victim, float share) {
  victim.TakeDamage({.attacker = nullptr, .attackType = AttackType::Relic, .damage = share * victim.stats.maxHp});
}

/// What Firebringer and Icebringer leave on a victim. A hit that is one of several has its share of the chance.
StatAdjustmentData WearingDebuff(const AttackData& hit, StatModifierType stat) {
  // With a splitRate of 5, each hit has a chance of 0.07. The rate divides, so it must not be 0.
  return {.attacker = hit.attacker,
          .modifier = {stat, -0.02f},
          .duration = 300,
          .chance = 0.35f / hit.splitRate,
          .maxStacks = 25};
}

// Takes only the attacker from the hit; unlike in WearingDebuff, splitRate has no influence here.
DamageOverTimeData EmbracePoison(const AttackData& hit) {
  return {.attacker = hit.attacker,
          .type = DamageOverTimeType::Poison,
          .calculateType = DamageOverTimeCalculateType::ByVictimMaxHp,
          .duration = 5,
          .multiply = 0.03f,
          .rate = 0.3f,
          .maxStacks = 5};
}

// For controls that must not be resisted. The value stays 0 for a type that needs no amount, such
// as the charm below.
CrowdControlData SureControl(CrowdControlType type, float duration, float value = 0) {
  return {.attacker = nullptr, .type = type, .duration = duration, .value = value, .isUnableToResist = true};
}

}  // namespace

REGISTER(RelicController)

void RelicController::SetData(const RelicBattleData& relics) { data = std::make_shared<RelicBattleData>(relics); }

// Without data each relic reads as 0, so callers can test a value without checking data
// themselves.
float RelicController::Value(RelicID id) const { return data ? data->GetValue(id) : 0; }

// The order matters: the mode and the relic data must be set before the targets are picked, and
// team A must already stand, since the pickers go through it. Outside the maze, data given earlier
// through SetData stays in force.
void RelicController::Initialize(BaseMode& battle) {
  mode = &battle;
  ResetValues();
  if (IsMazeMode(battle.type) && SavePart<UserModeMazeData>().relics) SetData(*SavePart<UserModeMazeData>().relics);
  if (Value(RelicID::WrathOfNature) > 0) PickWrathOfNatureTarget();
  if (Value(RelicID::Courage) > 0) PickCourageTargets();
  if (!data) return;
  ringOfPower = data->CountRings();
  DebugCustom::Log("[Rings] Powers={0}, Ultimate={1}", ringOfPower, Value(RelicID::UltimateRing));
}

// An id of -1 and the empty lists mean that nobody is chosen yet. Clearing angelProtectionActived
// lets each unit be rescued anew.
void RelicController::ResetValues() {
  battleTimer = 0;
  wrathOfNatureTarget = -1;
  courageTargets.clear();
  angelProtectionActived.clear();
}

// Stats.

void RelicController::PickWrathOfNatureTarget() {
  const UnitList candidates =
      Filtered(mode->teamA(), [](BaseUnit* unit) { return unit->faction == FactionType::Nature; });
  // Without a Nature unit on team A the target stays -1, and the relic strengthens nobody.
  if (!candidates.empty()) wrathOfNatureTarget = Random::Pick(candidates)->battleId;
  DebugCustom::Log("[Wrath of Nature] target={0}", wrathOfNatureTarget);
}

void RelicController::PickCourageTargets() {
  for (BaseUnit* unit : mode->teamA()) {
    // Exactly 95% hp is enough. Hp is looked at only here, so later wounds do not take a unit off
    // the list.
    if (unit->hpPercent() >= Relic_36_Courage::HP_TRIGGER) courageTargets.push_back(unit->battleId);
  }
  DebugCustom::Log("[Courage] target={0}", ToJson(courageTargets).Dump());
}

// Relic kinds call this from their Grant to learn whether a unit was chosen. Any id but these two
// gets false.
bool RelicController::IsReceivedBuff(RelicID relicId, int battleId) const {
  if (relicId == RelicID::Courage) return Contains(courageTargets, battleId);
  return relicId == RelicID::WrathOfNature && battleId == wrathOfNatureTarget;
}

std::vector<StatModifier> RelicController::GetModifiers(const BaseUnit& unit) const {
  if (!data || !unit.isTeamA()) return {};
  std::vector<StatModifier> modifiers = data->GetModifiers(unit);
  AddRingModifiers(modifiers);
  return modifiers;
}

// The bonuses add up step by step: three rings pass through steps 1 to 3 and collect those for two
// and three. An UltimateRing value of 0.5 turns an attack bonus of 0.25 into 0.375. If the row of
// the first ring is not found, the loop does not run.
void RelicController::AddRingModifiers(std::vector<StatModifier>& modifiers) const {
  const auto* ring = FindKind<Relic_21_RingOfPower>(RelicID::RingOfPower_1);
  for (int tier = 1; ring && tier <= ringOfPower; ++tier) {
    if (const std::optional<StatModifier> bonus = ring->GetRingModifiers(tier)) {
      modifiers.push_back({bonus->type, bonus->value * (1 + Value(RelicID::UltimateRing))});
    }
  }
}

void RelicController::ReloadTeamStats() {
  if (!data) return;
  // Goes through a copy of the list, so the loop stays valid even if the team changes while stats
  // are reloaded.
  for (BaseUnit* unit : UnitList(mode->teamA())) unit->ReloadStats();
}

// The start and the end of the battle.

void RelicController::OnBeginBattle() {
  // Initialize must have run before this, since the steps below use mode.
  if (!data) return;
  DebugCustom::Log("[Relic] OnBeginBattle");
  ScheduleBlessing();
  RefreshHeroes();
  if (mode->isDualMode()) HinderEnemyHeroes();
  Start(RoutineBattleTimer());
}

void RelicController::ScheduleBlessing() {
  const float share = Value(RelicID::Blessing);
  const auto* blessing = FindKind<Relic_14_Blessing>(RelicID::Blessing);
  if (share <= 0 || !blessing) return;
  // The share is captured by value because the locals are gone when the delay ends. The heroes are
  // looked up only then, so the heal goes to whoever is alive and weakest at that moment.
  Delay(static_cast<float>(blessing->seconds), [this, share] {
    HeroList heroes = mode->GetAliveHeroes(TeamID::A);
    if (heroes.empty()) return;
    // The lowest percentage comes first, and equal percentages are settled by hp: of two heroes at
    // 40%, the one with 400 hp goes before the one with 800.
    SortBy(heroes, [](BaseHero* hero) { return std::pair(hero->hpPercent(), hero->hp); });
    const float heal = share * heroes.front()->stats.maxHp;
    DebugCustom::Log("[Blessing] Heal={0}", heal);
    heroes.front()->GetHeal(nullptr, heal);
  });
}

void RelicController::RefreshHeroes() {
  const HeroList heroes = mode->GetAliveHeroes(TeamID::A);
  if (const float share = Value(RelicID::Replenishment); share > 0) {
    for (BaseHero* hero : heroes) {
      const float heal = share * hero->stats.maxHp;
      DebugCustom::Log("[Replenishment] Heal {0} = {1}", hero->GetHierarchyName(), heal);
      hero->GetHeal(nullptr, heal);
    }
  }
  // Truncated before the test, so a value below 1 gives nothing.
  if (const int energy = TruncateToInt(Value(RelicID::Inspiration)); energy > 0) {
    for (BaseHero* hero : heroes) {
      DebugCustom::Log("[Inspiration] +Energy {0} = {1}", hero->GetHierarchyName(), energy);
      hero->AdjustEnergy(energy, true);
    }
  }
}

void RelicController::HinderEnemyHeroes() {
  const HeroList enemies = mode->GetAliveHeroes(TeamID::B);
  if (const float charmSeconds = Value(RelicID::Charm); charmSeconds > 0) {
    for (BaseHero* hero : enemies) {
      if (!hero->isFrontline()) continue;
      hero->ResetAction(true);
      hero->crowdController->TakeCC(SureControl(CrowdControlType::Charm, charmSeconds));
    }
  }
  const float freezeShare = Value(RelicID::FreezingField);
  const auto* freezingField = FindKind<Relic_43_FreezingField>(RelicID::FreezingField);
  if (freezeShare <= 0 || !freezingField) return;
  for (BaseHero* hero : enemies) {
    // The share becomes an amount of hp for each hero: 0.1 of 2000 max hp means that 200 must be
    // lost to break the ice.
    hero->crowdController->TakeCC(
        SureControl(CrowdControlType::Freeze, freezingField->freezeDuration, freezeShare * hero->stats.maxHp));
  }
}

void RelicController::OnEndGame() {
  DebugCustom::Log("[Relic] OnEndGame");
  const float share = Value(RelicID::LesserHeal);
  if (!data || share <= 0) return;
  for (BaseHero* hero : mode->GetAliveHeroes(TeamID::A)) {
    // Heals a share of what is missing: with a share of 0.5, a hero at 40% of 1000 max hp regains
    // 300. The clamp keeps the heal from turning negative if the percentage exceeds 1.
    const float heal = share * std::clamp(1 - hero->hpPercent(), 0.f, 1.f) * hero->stats.maxHp;
    DebugCustom::Log("[LesserHeal] Heal {0} = {1}", hero->GetHierarchyName(), heal);
    hero->GetHeal(nullptr, heal);
  }
}

// Second by second.

Routine RelicController::RoutineBattleTimer() {
  // The end of the battle is looked at before a pass strikes, so that no quake or meteor lands once it is decided.
  while (!mode->isEndMode) {
    // The timer grows by one each pass, so the equality holds once a battle, in the eleventh pass.
    if (Value(RelicID::Earthquake) > 0 && battleTimer == Relic_44_Earthquake::DELAY) CastEarthquake();
    // Zero is divisible by the interval too, so the test for a timer above 0 keeps a meteor out of
    // the first pass. They fall at 10, 20, 30 and so on.
    if (Value(RelicID::Meteor) > 0 && battleTimer > 0 && battleTimer % Relic_45_Meteor::INTERVAL_DAMAGE == 0)
      CastMeteor();
    for (BaseUnit* unit : GameController::Instance().GetAliveUnits(true, false)) Regenerate(*unit);
    co_await Seconds(1);
    ++battleTimer;
  }
}

void RelicController::Regenerate(BaseUnit& unit) const {
  const float moonstone = Value(RelicID::Moonstone);
  const float sunstone = Value(RelicID::Sunstone);
  // Owning both stones doubles both effects: a Moonstone value of 0.02 heals 0.04 of max hp a
  // second, before the unit's own regeneration rate is counted in.
  const float pairBonus = moonstone > 0 && sunstone > 0 ? 2 : 1;
  // Below half hp a unit gets neither the heal nor the energy; at exactly half it gets both.
  if (unit.hpPercent() < Relic_38_Moonstone::HP_TRIGGER) return;
  unit.GetHeal(nullptr, moonstone * pairBonus * unit.stats.maxHp * (1 + unit.stats.regenHpRate), false, false, false);
  // Truncated after all the factors are multiplied in. What is lost is not carried over, so a
  // result below 1 gives no energy in that second.
  const int energy =
      TruncateToInt(sunstone * pairBonus * StaticValue::ENERGY_CAPACITY * (1 + unit.stats.regenEnergyRate));
  if (energy > 0) unit.AdjustEnergy(energy);
}

void RelicController::CastEarthquake() {
  DebugCustom::Log("EARTHQUAKE");
  Node& earthquake = prefabEarth.InstantiateHidden();
  earthquake.ShowAt(mode->map->GetCenterPoint());
  // The captured reference names the node itself, not a local copy, so it outlives this method.
  // This call is what removes the node again.
  Delay(kEarthquakeSeconds, [&earthquake] { earthquake.Destroy(); });
  CameraController::Instance().AddShake(CameraShakeType::Medium);
  for (BaseUnit* enemy : AliveEnemies()) {
    // Built without isUnableToResist, unlike the controls of SureControl, and lasts as long as the
    // quake is shown.
    enemy->crowdController->TakeCC(
        CrowdControlData{.attacker = nullptr, .type = CrowdControlType::Stun, .duration = kEarthquakeSeconds});
    DamageByMaxHp(*enemy, Value(RelicID::Earthquake));
  }
}

void RelicController::CastMeteor() {
  DebugCustom::Log("METEOR");
  // Made at the first cast and kept for the later ones, as LandMeteor only hides it. The flight of
  // 0.5 seconds is far shorter than the interval between casts, so one object is enough.
  if (!objMeteor) objMeteor = &prefabMeteor.InstantiateHidden();
  const Vec2 end = mode->map->GetCenterPoint();
  objMeteor->ShowAt(CameraController::Instance().top->Position() + kMeteorStart);
  Extensions::FaceUpAxisToPoint(*objMeteor, end);
  // The damage waits for the landing, and LandMeteor looks up the living enemies at that time, not
  // at the cast.
  Tween::Move(objMeteor, end, kMeteorFlightSeconds).SetEase(Ease::InQuad).OnComplete(this, [this, end] {
    LandMeteor(end);
  });
}

void RelicController::LandMeteor(Vec2 point) {
  objMeteor->Hide();
  FxController::Instance().SpawnFx(fxMeteorImpact, point);
  CameraController::Instance().AddShake(CameraShakeType::Heavy);
  for (BaseUnit* enemy : AliveEnemies()) DamageByMaxHp(*enemy, Value(RelicID::Meteor));
}

// Answers to what the units do.

void RelicController::OnUnitTakeAttack(const AttackData& atkData, BaseUnit& defender) {
  // Only hits by a known attacker of team A go further, so the player's own units are not weakened
  // by enemy blows through these relics.
  if (!data || !atkData.attacker || !atkData.attacker->isTeamA()) return;
  // The value serves only as a switch here; the strength and chance are fixed in WearingDebuff.
  if (Value(RelicID::Firebringer) > 0)
    defender.debuffController->TakeDebuffs(WearingDebuff(atkData, StatModifierType::AttackPercent));
  if (Value(RelicID::Icebringer) > 0)
    defender.debuffController->TakeDebuffs(WearingDebuff(atkData, StatModifierType::DefencePercent));
  if (Value(RelicID::PoisonousEmbrace) > 0) defender.dotController->TakeDots({EmbracePoison(atkData)});
}

void RelicController::ActiveManaFlow(BaseUnit& unit) {
  const float energy = Value(RelicID::ManaFlow);
  if (energy > 0 && unit.isTeamA()) Start(RoutineManaFlow(&unit, energy));
}

Routine RelicController::RoutineManaFlow(Ref<BaseUnit> unit, float energy) {
  // The relic hears of the ultimate before it is paid for, which would swallow the first grant.
  co_await EndOfFrame();
  DebugCustom::Log("[ManaFlow] Begin={0}", unit ? unit->GetHierarchyName() : std::string());
  // The unit may die or vanish during a wait, so the Ref is tested before each grant.
  for (int second = 0; second < Relic_46_ManaFlow::DURATION && unit && !unit->isDead(); ++second) {
    // The total is split evenly and each part cut to a whole number: 100 becomes 20 a second for
    // five seconds.
    unit->AdjustEnergy(TruncateToInt(energy / Relic_46_ManaFlow::DURATION), true);
    co_await Seconds(1);
  }
}

// True means that the unit was kept alive at 1 hp. Its id is then recorded, so a second call for
// it in the same battle returns false. The shield is worth half of max hp: 1000 for a unit with
// 2000.
bool RelicController::ActiveAngelProtection(BaseUnit& unit) {
  if (Value(RelicID::AngelProtection) <= 0 || !unit.isTeamA() || Contains(angelProtectionActived, unit.battleId))
    return false;
  DebugCustom::Log("[AngelProtection] Begin={0}", unit.GetHierarchyName());
  unit.SetHp(1);
  angelProtectionActived.push_back(unit.battleId);
  unit.shieldController->TakeShield(ShieldData{.caster = nullptr,
                                               .id = ShieldId::RelicAngelProtection,
                                               .type = ShieldType::Absorb,
                                               .level = 3,
                                               .value = 0.5f * unit.stats.maxHp,
                                               .duration = Relic_41_AngelProtection::DURATION});
  Start(RoutineAngelProtection(&unit));
  return true;
}

Routine RelicController::RoutineAngelProtection(Ref<BaseUnit> unit) {
  constexpr float kHealShare = 0.1f;
  for (int second = 0; second < Relic_41_AngelProtection::DURATION; ++second) {
    // The first heal comes at once and the others a second apart, so five heals of 10% offer half
    // of max hp in all.
    unit->GetHeal(nullptr, kHealShare * unit->stats.maxHp, false, false, true);
    co_await Seconds(1);
    // The unit may be gone after the wait, so the Ref is tested before it is used. Death or the
    // end of the battle stops the remaining heals.
    if (!unit || unit->isDead() || mode->isEndMode) co_return;
  }
}

}  // namespace qm
