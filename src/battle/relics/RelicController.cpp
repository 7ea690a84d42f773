#include "battle/relics/RelicController.h"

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
#include "foundation/Extensions.h"
#include "foundation/StaticValue.h"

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

void DamageByMaxHp(BaseUnit& victim, float share) {
  victim.TakeDamage({.attacker = nullptr, .attackType = AttackType::Relic, .damage = share * victim.stats.maxHp});
}

/// What Firebringer and Icebringer leave on a victim. A hit that is one of several has its share of the chance.
StatAdjustmentData WearingDebuff(const AttackData& hit, StatModifierType stat) {
  return {.attacker = hit.attacker,
          .modifier = {stat, -0.02f},
          .duration = 300,
          .chance = 0.35f / hit.splitRate,
          .maxStacks = 25};
}

DamageOverTimeData EmbracePoison(const AttackData& hit) {
  return {.attacker = hit.attacker,
          .type = DamageOverTimeType::Poison,
          .calculateType = DamageOverTimeCalculateType::ByVictimMaxHp,
          .duration = 5,
          .multiply = 0.03f,
          .rate = 0.3f,
          .maxStacks = 5};
}

CrowdControlData SureControl(CrowdControlType type, float duration, float value = 0) {
  return {.attacker = nullptr, .type = type, .duration = duration, .value = value, .isUnableToResist = true};
}

}  // namespace

REGISTER(RelicController)

void RelicController::SetData(const RelicBattleData& relics) { data = std::make_shared<RelicBattleData>(relics); }

float RelicController::Value(RelicID id) const { return data ? data->GetValue(id) : 0; }

void RelicController::Initialize(BaseMode& battle) {
  mode = &battle;
  ResetValues();
  if (battle.type == GameMode::Maze && SavePart<UserModeMazeData>().relics)
    SetData(*SavePart<UserModeMazeData>().relics);
  if (Value(RelicID::WrathOfNature) > 0) PickWrathOfNatureTarget();
  if (Value(RelicID::Courage) > 0) PickCourageTargets();
  ringOfPower = data ? data->CountRings() : 0;
}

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
  if (!candidates.empty()) wrathOfNatureTarget = Random::Pick(candidates)->battleId;
}

void RelicController::PickCourageTargets() {
  for (BaseUnit* unit : mode->teamA()) {
    if (unit->hpPercent() >= Relic_36_Courage::HP_TRIGGER) courageTargets.push_back(unit->battleId);
  }
}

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
  for (BaseUnit* unit : UnitList(mode->teamA())) unit->ReloadStats();
}

// The start and the end of the battle.

void RelicController::OnBeginBattle() {
  if (!data) return;
  ScheduleBlessing();
  RefreshHeroes();
  if (mode->isDualMode()) HinderEnemyHeroes();
  Start(RoutineBattleTimer());
}

void RelicController::ScheduleBlessing() {
  const float share = Value(RelicID::Blessing);
  if (share <= 0) return;
  Delay(static_cast<float>(FindKind<Relic_14_Blessing>(RelicID::Blessing)->seconds), [this, share] {
    HeroList heroes = mode->GetAliveHeroes(TeamID::A);
    if (heroes.empty()) return;
    SortBy(heroes, [](BaseHero* hero) { return std::pair(hero->hpPercent(), hero->hp); });
    heroes.front()->GetHeal(nullptr, share * heroes.front()->stats.maxHp);
  });
}

void RelicController::RefreshHeroes() {
  const float energy = Value(RelicID::Inspiration);
  for (BaseHero* hero : mode->GetAliveHeroes(TeamID::A)) {
    hero->GetHeal(nullptr, Value(RelicID::Replenishment) * hero->stats.maxHp);
    if (energy > 0) hero->AdjustEnergy(TruncateToInt(energy), true);
  }
}

void RelicController::HinderEnemyHeroes() {
  const float charmSeconds = Value(RelicID::Charm);
  const float freezeShare = Value(RelicID::FreezingField);
  for (BaseHero* hero : mode->GetAliveHeroes(TeamID::B)) {
    if (charmSeconds > 0 && hero->isFrontline()) {
      hero->ResetAction(true);
      hero->crowdController->TakeCC(SureControl(CrowdControlType::Charm, charmSeconds));
    }
    if (freezeShare > 0) {
      const float seconds = FindKind<Relic_43_FreezingField>(RelicID::FreezingField)->freezeDuration;
      hero->crowdController->TakeCC(SureControl(CrowdControlType::Freeze, seconds, freezeShare * hero->stats.maxHp));
    }
  }
}

void RelicController::OnEndGame() {
  for (BaseHero* hero : mode->GetAliveHeroes(TeamID::A)) {
    hero->GetHeal(nullptr, Value(RelicID::LesserHeal) * (1 - hero->hpPercent()) * hero->stats.maxHp);
  }
}

// Second by second.

Routine RelicController::RoutineBattleTimer() {
  while (!mode->isEndMode) {
    if (Value(RelicID::Earthquake) > 0 && battleTimer == Relic_44_Earthquake::DELAY) CastEarthquake();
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
  const float pairBonus = moonstone > 0 && sunstone > 0 ? 2 : 1;
  if (unit.hpPercent() >= Relic_37_Sunstone::HP_TRIGGER) {
    const int energy =
        TruncateToInt(sunstone * pairBonus * StaticValue::ENERGY_CAPACITY * (1 + unit.stats.regenEnergyRate));
    if (energy > 0) unit.AdjustEnergy(energy);
  }
  if (unit.hpPercent() >= Relic_38_Moonstone::HP_TRIGGER) {
    unit.GetHeal(nullptr, moonstone * pairBonus * unit.stats.maxHp * (1 + unit.stats.regenHpRate), false, false, false);
  }
}

void RelicController::CastEarthquake() {
  Node& earthquake = prefabEarth.InstantiateHidden();
  earthquake.ShowAt(mode->map->GetCenterPoint());
  Delay(kEarthquakeSeconds, [&earthquake] { earthquake.Destroy(); });
  CameraController::Instance().AddShake(CameraShakeType::Medium);
  for (BaseUnit* enemy : AliveEnemies()) {
    enemy->crowdController->TakeCC(
        CrowdControlData{.attacker = nullptr, .type = CrowdControlType::Stun, .duration = kEarthquakeSeconds});
    DamageByMaxHp(*enemy, Value(RelicID::Earthquake));
  }
}

void RelicController::CastMeteor() {
  if (!objMeteor) objMeteor = &prefabMeteor.InstantiateHidden();
  const Vec2 end = mode->map->GetCenterPoint();
  objMeteor->ShowAt(CameraController::Instance().top->Position() + kMeteorStart);
  Extensions::FaceUpAxisToPoint(*objMeteor, end);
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
  if (!data || !atkData.attacker || !atkData.attacker->isTeamA()) return;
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
  for (int second = 0; second < Relic_46_ManaFlow::DURATION && unit && !unit->isDead(); ++second) {
    unit->AdjustEnergy(TruncateToInt(energy / Relic_46_ManaFlow::DURATION), true);
    co_await Seconds(1);
  }
}

bool RelicController::ActiveAngelProtection(BaseUnit& unit) {
  if (Value(RelicID::AngelProtection) <= 0 || !unit.isTeamA() || Contains(angelProtectionActived, unit.battleId))
    return false;
  angelProtectionActived.push_back(unit.battleId);
  unit.SetHp(1);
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
    unit->GetHeal(nullptr, kHealShare * unit->stats.maxHp, false, false, true);
    co_await Seconds(1);
    if (!unit || unit->isDead() || mode->isEndMode) co_return;
  }
}

}  // namespace qm
