/*
 * Makes a unit into a standing target with a fixed pool of hp. Initialize borrows the stats of one
 * hero, while Renew restores the hp, the intact look and the damage per hit that the difficulty
 * sets. TakeAttack puts that damage in place of the attacker's own, and Die ends the running mode
 * as a loss. The hp goes to the gems panel, which must therefore exist whenever the bar is
 * updated.
 */
#include "features/raids/gems/TowerGems.h"

#include <algorithm>

#include "battle/core/presentation/FxController.h"
#include "battle/core/unit/BaseHero.h"
#include "battle/play/BaseMode.h"
#include "battle/play/hud/UIGamePlay.h"
#include "data/Tables.h"
#include "data/challenges/raids/RaidModeData.h"
#include "data/units/HeroData.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "features/raids/gems/UIModeGems.h"
#include "foundation/AudioManager.h"
#include "foundation/DynamicValue.h"
#include "foundation/enums/GameMode.h"

namespace qm {

REGISTER(TowerGems)

void TowerGems::OnCreate() {
  // The first tower keeps Instance; a second one destroys itself before the base sets it up.
  if (Instance && Instance.Get() != this) return GetNode().Destroy();
  Instance = this;
  BaseUnit::OnCreate();
}

void TowerGems::Initialize() {
  BaseUnit::Initialize();
  // The tower stands as sturdy as the least of the heroes guarding it.
  HeroList heroes = CurrentMode().GetHeroes(TeamID::A);
  // Rarity decides before level: a hero of lower rarity at level 30 comes ahead of one of higher
  // rarity at level 5.
  std::ranges::sort(heroes, [](const BaseHero* one, const BaseHero* other) {
    const BattleHeroData &a = one->battleData, &b = other->battleData;
    return a.rarity != b.rarity ? a.rarity < b.rarity : a.level < b.level;
  });
  // Without heroes, or without data for the first one, baseStats stays as it was.
  if (!heroes.empty() && heroes.front()->heroData) {
    baseStats =
        heroes.front()->heroData->GetBaseStats(heroes.front()->battleData.rarity, heroes.front()->battleData.level);
  }
}

void TowerGems::Active(Vec2 position) {
  BaseUnit::Active(position);
  // Both looks take their depth from their own height on the field, so the ruin is already in
  // order when it replaces the tower.
  for (Node* look : {towerNormal.Get(), towerDestroyed.Get()}) look->SetDepth(look->Position().y);
}

void TowerGems::Renew() {
  BaseUnit::Renew();
  ReloadStats();
  // Set after ReloadStats, so the tower starts with its own 6000 hp whatever the borrowed stats
  // hold.
  hp = DEFAULT_TOWER_MAX_HP;
  UpdateHealthBar();
  bodyCollider->SetActive(true);
  towerNormal->Show();
  towerDestroyed->Hide();
  const auto* modeData = StaticTable<StaticGameModeData>().GetModeData<ModeGemsData>(GameMode::Gems);
  damageTakenPerHit = static_cast<float>(modeData->GetEnemyDamage(DynamicValue::challengeDifficultyIndex));
}

bool TowerGems::IsMiss(const BaseUnit& attacker, const AttackData& attackData) const {
  const float missRate = attacker.stats.basicAttackMissRate;
  // Only basic attacks can miss, at the attacker's own rate: 0.2 misses about one in five. The
  // test for > 0 keeps a roll of exactly 0 from missing at a rate of 0.
  return attackData.attackType == AttackType::BasicAttack && missRate > 0 && missRate >= Random::Value();
}

float TowerGems::TakeAttack(const AttackData& attackData, const Prefab& impact, UnitBodyPoint impactPoint) {
  BaseUnit* attacker = attackData.attacker;
  if (!attacker || isDead()) return 0;
  if (IsMiss(*attacker, attackData)) {
    // The word appears over the attacker that missed, not over the tower.
    FxController::Instance().ShowStatus(TextDamageStatus::Miss, attacker->BodyCenter());
    return 0;
  }
  if (impact) ShowImpactHit(impact, impactPoint);
  // Only the attacker and the type of the attack are passed on; its own strength plays no part. A
  // damage of 60 would be a hundredth of the tower's hp.
  return TakeDamage({attacker, attackData.attackType, damageTakenPerHit, false, false, true});
}

void TowerGems::FlashColorTakeDamage() {
  constexpr float kShudder = 0.06f;
  constexpr float kShudderSeconds = 0.15f;
  // A hit during a shudder starts no second one, so quick hits don't pile up on each other.
  if (!Tween::IsTweening(*towerNormal)) Tween::Punch(*towerNormal, kShudder, kShudderSeconds);
}

void TowerGems::Die() {
  StopAllRoutines();
  ResetControllers();
  hp = 0;
  bodyCollider->SetActive(false);
  ShowFxDie();
  // Called last, when the tower is already at 0 hp, out of collisions and shown as a ruin.
  CurrentMode().EndGame(false);
}

void TowerGems::ShowFxDie() {
  fxExplode->Play();
  AudioManager::PlaySfx(sfxFall);
  towerNormal->Hide();
  towerDestroyed->Show();
}

void TowerGems::UpdateHealthBar() {
  UIGamePlay::Instance().GetPanel<UIModeGems>().UpdateTowerHp(hp, DEFAULT_TOWER_MAX_HP);
}

}  // namespace qm
