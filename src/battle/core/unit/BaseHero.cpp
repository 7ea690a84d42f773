/*
 * Decides what a hero does from moment to moment, whether the player steers it or it acts for
 * itself. The joystick comes first in the idle, move and attack updates; after it come following
 * the controlled hero, skills, and then the fight with a target. The updates choose a state, while
 * `Moving` and `FaceToTarget` work out the direction from the same flags and targets. Events from
 * the rest of the game tell each hero who is controlled. In lobby modes damage is only shown.
 */
#include "battle/core/unit/BaseHero.h"

#include <typeinfo>
#include <unordered_map>

#include "battle/core/map/CameraController.h"
#include "battle/core/presentation/HealthBar.h"
#include "battle/core/unit/BaseEnemy.h"
#include "battle/play/BaseMode.h"
#include "battle/play/hud/UIGamePlay.h"
#include "data/GameUtils.h"
#include "data/campaign/CampaignUtils.h"
#include "data/units/HeroData.h"
#include "engine/core/Lists.h"
#include "foundation/DebugCustom.h"
#include "foundation/DynamicValue.h"
#include "foundation/EventDispatcher.h"
#include "foundation/Extensions.h"
#include "foundation/enums/GameMode.h"

namespace qm {

namespace {

/// Up to the last guarded stage of the campaign a hero falls to this share of its hp, and no lower.
constexpr float kDeathlessHpShare = 0.01f;
constexpr float kHighlightAboveBar = 0.08f;
constexpr float kCrowdingDistance = 0.8f;
constexpr float kSecondsToStandDown = 0.5f;

// A hero sets off after the controlled one beyond the first distances, and stops within the second.
constexpr Vec2 kStartFollowing{3.5f, 5};
// The gap between the two pairs stops a hero from starting and stopping over and over at one
// distance. With dx = 3 and dy = 0, an idle hero stays and a walking one keeps walking.
constexpr Vec2 kStopFollowing{2.5f, 3.5f};
constexpr float kFollowCheckInterval = 1;
constexpr float kFollowGap = 0.5f;

bool IsLobby() { return IsLobbyMode(CurrentMode().type); }

enum class UnitKind { Enemy, Hero, Other };

/// Follows from a unit's class alone. A resting hero asks it of every unit in the battle, so it is kept for each class
/// rather than cast for again.
UnitKind KindOf(const BaseUnit& unit) {
  // Keyed by the object's actual class, so the casts below run once for each class. The map has no
  // lock and must be used from one thread.
  static std::unordered_map<const std::type_info*, UnitKind> kinds;
  const std::type_info* type = &typeid(unit);
  auto known = kinds.find(type);
  if (known == kinds.end()) {
    const bool isEnemy = dynamic_cast<const BaseEnemy*>(&unit) != nullptr;
    const bool isHero = !isEnemy && dynamic_cast<const BaseHero*>(&unit) != nullptr;
    known = kinds.emplace(type, isEnemy ? UnitKind::Enemy : isHero ? UnitKind::Hero : UnitKind::Other).first;
  }
  return known->second;
}

bool TakesUpRoom(const BaseUnit* unit) {
  const UnitKind kind = KindOf(*unit);
  // The static cast relies on `KindOf` having found a `BaseEnemy`. Smaller enemies and units of
  // other kinds never count as crowding.
  const bool isBig = kind == UnitKind::Enemy ? static_cast<const BaseEnemy*>(unit)->type == EnemyType::BigBoss
                                             : kind == UnitKind::Hero;
  return isBig && unit->isTargetable();
}

}  // namespace

REGISTER(BaseHeroMelee)
REGISTER(BaseHeroRanged)

void BaseHero::OnCreate() {
  BaseUnit::OnCreate();
  groupSkills = GetNode().Find("Skills");
  // The hero's object must have a child named "Skills", since the result is used without a check.
  groupSkills->SetPosition(BodyCenter());
  RegisterListeners();
}

// Registered once for the object, from `OnCreate`, so that activating the hero again does not add
// the listeners a second time.
void BaseHero::RegisterListeners() {
  RegisterListener(EventID::SetControllingHero, this, &BaseHero::OnSetControllingHero);
  RegisterListener(EventID::ReloadSkillButtons, this, &BaseHero::OnReloadSkillButtons);
  RegisterListener(EventID::UseSkill, this, &BaseHero::OnHeroUseSkill);
  RegisterListener(EventID::UseSkillBySimulate, this, &BaseHero::OnUseSkillBySimulate);
  RegisterListener(EventID::UseSkillByClick, this, &BaseHero::OnUseSkillByClick);
  RegisterListener(EventID::InitModeDone, this, &BaseHero::OnInitModeDone);
}

void BaseHero::Active(const BattleHeroData& data, Vec2 position) {
  battleData = data;
  heroData = data.sourceData();
  // `Renew` and `CalculateCurrentStats` use `heroData` unchecked, so a hero without a row must
  // stop here, before activation.
  if (!heroData) throw ContentError(Format("The hero {0} has no row.", data.id));
  Active(position);
}

void BaseHero::Renew() {
  faction = heroData->factionType();
  attribute = heroData->attributeType;
  damageType = attribute == AttributeType::Intelligence ? DamageType::Magical : DamageType::Physical;
  BaseUnit::Renew();
  InitSkills();
  DebugCustom::Log("{0}, Lv={1}, Rarity={2}, Hp={3}, Atk={4}, Def={5}, %Hp={6}, %Energy={7}", Name(), battleData.level,
                   battleData.rarity, stats.maxHp, stats.attack, stats.def,
                   GameUtils::ToStringRate(battleData.hpRemaining, ColorRate::Green),
                   GameUtils::ToStringRate(battleData.energyRemaining, ColorRate::Green));
}

// The logs name every hero class by its id and battle id, as they do enemies; the object keeps its template's name.
std::string BaseHero::GetHierarchyName() const { return Format("{0}-{1}", battleData.id, battleId); }

void BaseHero::LoadPermanentModifiers() {
  BaseUnit::LoadPermanentModifiers();
  AddModifier(battleData.GetModifiers());
}

void BaseHero::CalculateCurrentStats() {
  stats = heroData->CalculateStats(battleData.rarity, battleData.level, modifiers);
}

// `hpRemaining` is a share: with a maximum of 1000 and 0.4 remaining, the hero starts at 400.
float BaseHero::GetStartingHp() const { return stats.maxHp * battleData.hpRemaining; }

// Slot 0 is in front in each mode, and slot 1 as well in dual modes.
bool BaseHero::isFrontline() const { return slotIndex == 0 || (slotIndex == 1 && CurrentMode().isDualMode()); }

// The player's control.

bool BaseHero::isManualControl() const {
  // The order matters: `Exists` has to be asked before `Instance`. In a dual mode the joystick
  // never steers a hero.
  return isControlling && !CurrentMode().isDualMode() && UIGamePlay::Exists() &&
         UIGamePlay::Instance().isUsingJoystick();
}

bool BaseHero::isAutoSkill() const {
  const BaseMode& mode = CurrentMode();
  // Finds the heroes that obey the player's switch: in dual modes team A, unless the mode casts
  // for it, and elsewhere the controlled hero. The others cast by themselves even with the switch
  // off.
  const bool isUpToPlayer = mode.isDualMode() ? isTeamA() && !mode.isDualModeAutoSkill() : isControlling;
  return !isUpToPlayer || DynamicValue::isAutoSkill;
}

void BaseHero::OnSetControllingHero(int controlledBattleId) {
  BaseUnit* controlled = GameController::Instance().GetUnitByBattleId(controlledBattleId);
  // An unknown battle id changes nothing: control, following and highlight stay as they were.
  if (!controlled) return;
  isControlling = controlled == this;
  if (isControlling) StopFollowMainHero();
  // `IsEnableFollowingMainHero` reads `isControlling`, so that flag must be up to date by now. The
  // controlled hero itself follows nobody.
  followingTarget = IsEnableFollowingMainHero() ? controlled : nullptr;
  ShowHighlight(isControlling);
}

void BaseHero::ShowHighlight(bool isOn) {
  // The marker is made the first time the hero is controlled, and afterwards only switched on and
  // off.
  if (isOn && !objHighlightControlling) {
    objHighlightControlling = &GameController::Instance().prefabHighlightControl.Instantiate(flipPoints);
    objHighlightControlling->SetPosition(hpBar->Position() + Vec2(0, kHighlightAboveBar));
  }
  if (objHighlightControlling) objHighlightControlling->SetActive(isOn);
}

void BaseHero::OnReloadSkillButtons() {
  if (!UIGamePlay::Exists()) return;
  UIGamePlay::Instance().ReloadSkillButtons();
  UIGamePlay::Instance().HighlightControllingHero();
}

void BaseHero::TakeJoystick() {
  // With no target left, `UpdateMove` returns the hero to `Idle` after the joystick is let go,
  // unless a skill is ready first.
  SetTarget(nullptr);
  StopFollowMainHero();
  ChangeState(BattleState::Move);
}

void BaseHero::ManualMove() {
  ResetAction(true);
  ChangeState(BattleState::Move);
}

void BaseHero::ShakeCamera(CameraShakeType type, bool forceShake) const {
  if (forceShake || isControlling) CameraController::Instance().AddShake(type);
}

// Following the controlled hero.

bool BaseHero::IsEnableFollowingMainHero() const {
  return !isControlling &&
         (DynamicValue::gameMode == GameMode::Prototype || DynamicValue::gameMode == GameMode::Campaign);
}

// Answers a different question in each state: while moving, whether the hero is near enough to
// stop, which takes both axes; while idle, whether it is far enough to set off, for which one axis
// will do. An offset of (4, 1) starts an idle hero, since 4 > 3.5, and (2, 1) stops it. In other
// states the answer is false.
bool BaseHero::IsChangeFollowCondition() {
  if (!followingTarget || !IsDue(lastTimeCheckFollow, kFollowCheckInterval)) return false;
  const Vec2 offset = followingTarget->Position() - Position();
  const float dx = std::abs(offset.x);
  const float dy = std::abs(offset.y);
  if (state == BattleState::Move) return dx < kStopFollowing.x && dy < kStopFollowing.y;
  return state == BattleState::Idle && (dx > kStartFollowing.x || dy > kStartFollowing.y);
}

// Decisions.

void BaseHero::UpdateIdle() {
  if (isManualControl()) return TakeJoystick();
  // This holds only for the controlled hero with automatic skills switched off. It looks for a
  // target anew on each idle update instead of keeping the one it has.
  if (!CurrentMode().isDualMode() && !isAutoSkill()) {
    FindNextTarget();
    if (IsTargetInAttackRange()) {
      combat.AttackWhenRested();
    } else if (target) {
      return ChangeState(BattleState::Move);
    }
  }
  // Catching up comes before skills and targets for an idle hero.
  if (IsChangeFollowCondition()) {
    BeginFollowMainHero();
    return ChangeState(BattleState::Move);
  }
  if (!IsReadyAutoSkill()) EngageTarget();
}

void BaseHero::EngageTarget() {
  if (!IsTargetAvailable()) {
    // Crowding is dealt with before a search or an attack, so heroes spread out before they
    // strike. A hero that still has to walk to its target skips the check.
    if (!AdjustPositionWithNearestUnit()) FindNextTarget();
  } else if (IsTargetInAttackRange()) {
    if (!AdjustPositionWithNearestUnit()) combat.AttackWhenRested();
  } else {
    FindNextTarget();
    if (target) ChangeState(BattleState::Move);
  }
}

void BaseHero::UpdateMove() {
  // The player decides where to go, and `Moving` reads the joystick.
  if (isManualControl()) return;
  if (isFollowingMainHero) {
    // Until it has caught up, a following hero passes over targets and skills.
    if (!IsChangeFollowCondition()) return;
    StopFollowMainHero();
    return ResetAction(true);
  }
  if (IsReadyAutoSkill()) return;
  if (!IsTargetAvailable()) ChangeState(BattleState::Idle);
  if (IsTargetInAttackRange()) combat.AttackWhenRested();
}

void BaseHero::UpdateAttack() {
  if (isManualControl()) TakeJoystick();
}

// True means that the state has already changed to `AdjustPosition`, so the caller must not start
// anything else.
bool BaseHero::AdjustPositionWithNearestUnit() {
  const GameController& battle = GameController::Instance();
  const UnitList others = CurrentMode().isDualMode() ? battle.GetAliveUnits(true) : battle.GetAliveUnits(false, false);
  if (!IsCrowdedBy(Filtered(others, TakesUpRoom), kCrowdingDistance)) return false;
  ChangeState(BattleState::AdjustPosition);
  return true;
}

void BaseHero::Moving() {
  if (!isMoving || !isEnableMove()) return;
  if (isManualControl()) {
    movement.Walk(UIGamePlay::Instance().JoystickDirection());
  } else if (isFollowingMainHero && followingTarget) {
    movement.Walk(movement.DirectionBeside(*followingTarget, kFollowGap));
  } else if (isFollowingMainHero) {
    StopFollowMainHero();
    ResetAction(true);
  } else {
    // Without a target the hero heads for the origin: from (3, 4) the direction is (-0.6, -0.8).
    movement.Walk(target ? movement.DirectionBeside(*target, target->bodyOffset) : Normalized(-Position()));
  }
}

void BaseHero::FaceToTarget() {
  if (!isEnableFaceDirection()) return;
  // With no joystick, nobody to follow and no target, the hero keeps facing as it was.
  if (isManualControl()) {
    Face(UIGamePlay::Instance().JoystickDirection().x > 0);
  } else if (isFollowingMainHero || target) {
    SetFacingDirection(GetDirectionToTarget());
  }
}

// Damage and death.

float BaseHero::TakeDamage(const TakeDamageData& data, bool showTextDamage, bool flashColor) {
  // In the lobby the number and the flash appear and the full damage is returned, but this method
  // leaves the hp alone.
  if (!IsLobby()) return BaseUnit::TakeDamage(data, showTextDamage, flashColor);
  ShowTextDamage(data);
  FlashColorTakeDamage();
  return data.damage;
}

void BaseHero::Die() {
  if (CurrentMode().isCampaignMode() &&
      DynamicValue::lastPlayedCampaignStage <= CampaignUtils::TUTORIAL_STAGE_LAST_GUARDED) {
    // A maximum of 2000 leaves the hero at 20. `BaseUnit::Die` is not reached, so the hero fights
    // on.
    return SetHp(stats.maxHp * kDeathlessHpShare);
  }
  BaseUnit::Die();
}

void BaseHero::PayHp(float cost) {
  if (IsLobby()) return;
  // A cost cannot kill. At 50 hp a cost of 30 leaves 20 and a cost of 80 leaves 1; a hero already
  // below 1, say at 0.5, keeps what it has and is not raised to 1.
  hp = std::max(hp - cost, std::min(hp, 1.f));
  UpdateHealthBar();
}

void BaseHero::UpdateHealthBar() {
  BaseUnit::UpdateHealthBar();
  if (!IsLobby() && UIGamePlay::Exists()) UIGamePlay::Instance().UpdateHpHero(battleId, hpPercent());
}

void BaseHero::OnEndGame() {
  if (!isDead()) ResetControllers();
  GameController::Instance().Delay(kSecondsToStandDown, Callback<>(this, [this] {
                                     // Asked again because the hero may have died during the half
                                     // second; the effects and items are hidden either way.
                                     if (!isDead()) BeginIdle();
                                     HideAllFxAndItems();
                                   }));
}

// The basic attack.

void BaseHero::PlaySfxAttack() {
  // Only the controlled hero's attacks are heard, so a full team does not sound all at once.
  if (battleId == CurrentMode().controllingHeroBattleId) BaseUnit::PlaySfxAttack();
}

}  // namespace qm
