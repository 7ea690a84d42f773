/*
 * Carries a hero's skills from setup through the choice to cast to the cast itself, and moves the
 * energy that goes with them. `InitSkills` has to run first, because it fills the controllers and
 * the per-level fields that the rest looks up by skill index. A cast starts from the automatic
 * check, a drag or a tap; each writes `useSkillActionType` and then enters `UseSkill`. The aim
 * helpers read that field again to decide whether the drag or a place of the skill's own choosing
 * counts, so a value left over from an earlier cast would aim the new one wrongly.
 */
#include "battle/core/unit/BaseHero.h"

#include "battle/core/effects/CrowdControlController.h"
#include "battle/core/input/SkillSimulator.h"
#include "battle/core/skills/HitBoxDamage.h"
#include "battle/core/skills/SkillController.h"
#include "battle/core/skills/SkillUtils.h"
#include "battle/core/unit/AnimationController.h"
#include "battle/core/unit/UnitPicks.h"
#include "battle/play/BaseMode.h"
#include "battle/play/hud/UIGamePlay.h"
#include "battle/relics/RelicController.h"
#include "data/units/HeroData.h"
#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "foundation/DebugCustom.h"
#include "foundation/EventDispatcher.h"
#include "foundation/Extensions.h"
#include "foundation/StaticValue.h"
#include "foundation/enums/GameModeType.h"
#include "foundation/localize/Localize.h"

namespace qm {

namespace {

constexpr int kUltimate = 0;
constexpr float kAutoSkillInterval = 0.1f;
/// A hero whose row reaches less far than this gains a melee hero's energy.
constexpr float kRangedAttackRange = 1.5f;

/// Picks the one of four numbered members that belongs to a skill.
template <class Member>
Member OfSkill(int index, Member first, Member second, Member third, Member fourth) {
  // An index outside 0 to 3 throws here. Given addresses, it yields a pointer to write through:
  // index 2 with the four `&skRange_N` gives `&skRange_2`. Given member functions, it yields the
  // one to call.
  return std::array{first, second, third, fourth}.at(index);
}

// `None` and any reason without a text give an empty view, which `ShowNoteSkillError` takes as
// nothing to show.
std::string_view MessageOf(SkillUseErrorType error) {
  switch (error) {
    case SkillUseErrorType::Default: return Localizable("This skill cannot be used at the moment");
    case SkillUseErrorType::NoEnemyInRange: return Localizable("No target within range");
    case SkillUseErrorType::BeingCC: return Localizable("Hero is currently under crowd control effects");
    case SkillUseErrorType::NotEnoughEnergy: return Localizable("Insufficient Energy");
    default: return {};
  }
}

// Instant and nearby skills need neither a point nor a direction, so a tap holds all they need.
// For the other kinds both request handlers must settle what a tap without a drag means.
bool NeedsAim(SkillSimulatorType preview) {
  return preview != SkillSimulatorType::Instantly && preview != SkillSimulatorType::NearbyAOE;
}

}  // namespace

// The old nodes and the list of pointers to their controllers go together, so that a second call
// leaves no pointer to a destroyed controller. The level comes first in each round because range
// and radius depend on it. A hero with fewer than four skills keeps the former values in the
// fields of the missing ones, and a fifth skill would throw in `OfSkill`.
void BaseHero::InitSkills() {
  groupSkills->DestroyChildren();
  skillControllers.clear();
  for (int index = 0; index < Count(heroData->skills); ++index) {
    const BaseSkillData& skill = SkillAt(index);
    const int level = SkillUtils::GetSkillLevel(heroData->tier(), index, battleData.level);
    *OfSkill(index, &skLevel_0, &skLevel_1, &skLevel_2, &skLevel_3) = level;
    *OfSkill(index, &skRange_0, &skRange_1, &skRange_2, &skRange_3) = skill.GetRange(level);
    *OfSkill(index, &skRadius_0, &skRadius_1, &skRadius_2, &skRadius_3) = skill.GetRadius(level);

    auto& controller = Node::Create(skill.skillName, groupSkills).Add<SkillController>();
    controller.Load(*this, index, level);
    skillControllers.push_back(&controller);
  }
}

// What hero classes build on.

const BaseSkillData& BaseHero::SkillAt(int index) const { return *heroData->skills.at(index); }
int BaseHero::SkillLevel(int index) const { return OfSkill(index, skLevel_0, skLevel_1, skLevel_2, skLevel_3); }
float BaseHero::SkillValue(int index) const { return SkillAt(index).GetValue(SkillLevel(index)); }
StatAdjustments BaseHero::SkillBuffs(int index) { return SkillAt(index).GetBuffs(SkillLevel(index), this); }

// `SkillHit` supplies the plain hit; the three effect lists are then replaced by those of the
// skill at the same level.
AttackData BaseHero::SkillAttack(int index, DamageType type) {
  const BaseSkillData& skill = SkillAt(index);
  const int level = SkillLevel(index);
  AttackData attack = SkillHit(skill.GetValue(level), type);
  attack.controls = skill.GetCCs(level, this);
  attack.dots = skill.GetDots(level, this);
  attack.debuffs = skill.GetDebuffs(level, this);
  return attack;
}

// The box belongs to the skill's preview and is not a copy, so every call for one skill
// initialises and returns the same box. A skill without a preview area is an error in the content
// and throws.
HitBoxDamage* BaseHero::PreviewHitBox(int index, Callback<BaseUnit&> onEnterEnemy, Callback<BaseUnit&> onEnterAlly) {
  const SkillSimulator* preview = skillControllers.at(index)->simulator;
  if (!preview || !preview->hitBox) throw ContentError(Format("Skill {0} of {1} has no area.", index, battleData.id));
  preview->hitBox->Initialize(this, std::move(onEnterEnemy), std::move(onEnterAlly));
  return preview->hitBox;
}

HitBoxDamage* BaseHero::PreviewHitBox(int index, SkillSimulatorType kind, Callback<BaseUnit&> onEnterEnemy,
                                      Callback<BaseUnit&> onEnterAlly) {
  const SkillSimulator* preview = skillControllers.at(index)->simulator;
  // A missing preview passes this test on purpose of the call below, which throws the error that
  // fits it.
  if (preview && preview->type != kind) {
    throw ContentError(
        Format("Skill {0} of {1} is aimed as {2}, not as {3}.", index, battleData.id, preview->type, kind));
  }
  return PreviewHitBox(index, std::move(onEnterEnemy), std::move(onEnterAlly));
}

// `DragPoint` measures from the controller's position, so this also shifts where a dragged cast
// lands, not just the picture.
void BaseHero::AimFromFeet(int index) { skillControllers.at(index)->SetPosition(Position()); }

Vec2 BaseHero::DragPoint(int index) const {
  const float range = OfSkill(index, skRange_0, skRange_1, skRange_2, skRange_3);
  return skillControllers.at(index)->Position() + SkillSimulator::AimOffset(skillDirection, range);
}

bool BaseHero::AimSkill(int index, std::optional<Vec2> autoPoint) {
  // A drag needs no `autoPoint` and ignores one that is given. Every other cast, a `Click`
  // included, needs it, and this test is what makes the dereference below valid. On false the
  // action is already reset, so the caller should simply stop.
  if (!isDraggedCast() && !autoPoint) {
    ResetAction(true);
    return false;
  }
  skillPoint = isDraggedCast() ? DragPoint(index) : *autoPoint;
  Face(skillPoint);
  return true;
}

bool BaseHero::AimSkill(int index, const BaseUnit* autoTarget) {
  // The target's `Position()` is copied at this moment; `skillPoint` does not follow it if it
  // walks on. A null target becomes an empty point and gives the cast up.
  return AimSkill(index, autoTarget ? std::optional(autoTarget->Position()) : std::nullopt);
}

bool BaseHero::AimInFront(HitBoxDamage& area) {
  if (!isDraggedCast()) {
    if (!IsTargetInAttackRange()) {
      ResetAction(true);
      return false;
    }
    // Outside a drag this is the full distance between the two bodies, so it can be longer than 1.
    // Only its angle and the sign of x matter below. It also stays in `skillDirection` for later
    // steps of the skill.
    skillDirection = target->BodyCenter() - BodyCenter();
  }
  area.GetNode().SetRotation(AngleOf(skillDirection));
  Face(skillDirection.x > 0);
  return true;
}

bool BaseHero::IsTargetOrEnemyInRange(float range) const {
  // A target out of range gives false even when another enemy stands close by.
  return target ? IsTargetInRange(range) : HasEnemyInRange(range);
}

bool BaseHero::IsTimeToDash(float range) const {
  if (!target) return HasEnemyInRange(range);
  // Attack range counts even if the dash is shorter than it. The dash itself is measured from the
  // hero's body centre to the target's `Position()`.
  return IsTargetInAttackRange() || VectorUtils::IsInRange(BodyCenter(), target->Position(), range);
}

// A target that is already set is returned without a look at `range`. A newly picked one remains
// the hero's target after the dash.
BaseUnit* BaseHero::PickDashTarget(float range) {
  if (!target) {
    const UnitList enemies = GetEnemyInRange(range);
    SetTarget(CurrentMode().isDualMode() ? RandomUnit(enemies) : FarthestFrom(Position(), enemies));
  }
  return target;
}

// Casting.

void BaseHero::UseSkill(int index) {
  SkillController& controller = *skillControllers.at(index);
  // A refused cast still hides its preview, which would otherwise stay on the field after the
  // player lets go.
  if (isDead() || !isEnableSkill() || state == BattleState::Skill) return controller.HideSimulator();
  // The reset has to come before the state change, so that it ends the previous action and not
  // this cast.
  ResetAction(false);
  ChangeState(BattleState::Skill);
  PostEvent(EventID::UseSkill, UnitUseSkillData{battleId, index});

  // The ultimate takes a full bar before its own code runs; other skills give energy after theirs.
  // `UseSkill_N` returns nothing, so neither this nor the cooldown depends on how it went.
  if (index == kUltimate) AdjustEnergy(-StaticValue::ENERGY_CAPACITY);
  (this->*OfSkill(index, &BaseHero::UseSkill_0, &BaseHero::UseSkill_1, &BaseHero::UseSkill_2, &BaseHero::UseSkill_3))();
  if (index != kUltimate) AdjustEnergyByAttack(AttackType::Skill);
  controller.HideSimulator();
  controller.BeginCooldown();
}

void BaseHero::UseSkill_0() { animationController->PlayAnimSkill(0); }
void BaseHero::UseSkill_1() { animationController->PlayAnimSkill(1); }
void BaseHero::UseSkill_2() { animationController->PlayAnimSkill(2); }
void BaseHero::UseSkill_3() { animationController->PlayAnimSkill(3); }

bool BaseHero::CanUseSkill(int index) {
  // The reason means something only when the result is false. For most casts it is noted before
  // `CanUseSkill_N` is asked, and it stays there even if that agrees.
  useSkillErrorType = SkillUseErrorType::None;
  if (!HasIndex(skillControllers, index)) return false;
  // Only an ultimate between two teams is tested for silence and energy here. Any other skill, and
  // the ultimate in other modes, goes straight to the hero's own condition with the reason from
  // its data.
  if (index != kUltimate || !CurrentMode().isDualMode()) {
    useSkillErrorType = SkillAt(index).useErrorType;
  } else if (crowdController->isSilencedUltimate()) {
    useSkillErrorType = SkillUseErrorType::BeingCC;
    return false;
  } else if (energy < StaticValue::ENERGY_CAPACITY) {
    useSkillErrorType = SkillUseErrorType::NotEnoughEnergy;
    return false;
  }
  return (this->*OfSkill(index, &BaseHero::CanUseSkill_0, &BaseHero::CanUseSkill_1, &BaseHero::CanUseSkill_2,
                         &BaseHero::CanUseSkill_3))();
}

void BaseHero::OnHeroUseSkill(const UnitUseSkillData& data) {
  if (data.battleId != battleId) return;
  ++skillUses;
  // `ultimateUses` rises only for skill 0, as the right side runs only then. Casting 0, 1, 0 from
  // fresh counters gives 3 `skillUses` and 2 `ultimateUses`, with the relic called once, on the
  // first.
  if (data.skillIndex == kUltimate && ++ultimateUses == 1) CurrentMode().relic().ActiveManaFlow(*this);
}

// The automatic choice.

bool BaseHero::IsTimeAutoSkill(int index) {
  // A skill the hero does not have is never due, and the index test keeps it from reaching the
  // lookups that would throw.
  return HasIndex(skillControllers, index) &&
         (this->*OfSkill(index, &BaseHero::IsTimeAutoSkill_0, &BaseHero::IsTimeAutoSkill_1,
                         &BaseHero::IsTimeAutoSkill_2, &BaseHero::IsTimeAutoSkill_3))();
}

bool BaseHero::IsAutoCastTime(int index) const {
  const float range = OfSkill(index, skRange_0, skRange_1, skRange_2, skRange_3);
  switch (SkillAutoCasts().at(index)) {
    case WhenTargetInAttackRange: return IsTargetInAttackRange();
    case WhenTargetInSkillRange: return IsTargetInRange(range);
    case WhenTargetInSkillRadius:
      return IsTargetInRange(OfSkill(index, skRadius_0, skRadius_1, skRadius_2, skRadius_3));
    case WhenEnemyInSkillRange: return HasEnemyInRange(range);
    case WhenHasTarget: return target != nullptr;
    case WhenTargetAvailable: return IsTargetAvailable();
    case Never:
    // A skill marked `OwnRule` is decided in its overridden `IsTimeAutoSkill_N`, so this shared
    // answer is false.
    case OwnRule: return false;
  }
  return false;
}

bool BaseHero::IsReadyAutoSkill() {
  // A check during the attack interval does not count, or it could use up the only one between two swings.
  if (isAttacking || !IsDue(lastTimeCheckAutoSkill, kAutoSkillInterval)) return false;
  // The interval has been used up by now, even if automatic casting is off or the hero cannot
  // cast.
  return isAutoSkill() && isEnableSkill() && CheckSkillOrder();
}

bool BaseHero::CheckSkillOrder() {
  const std::vector<int> readySkills = GetReadySkills();
  if (readySkills.empty()) return false;
  std::vector<int> preferred = GetPrioritySkills();
  // The ultimate leads only when the hero names no order. With {2, 1} preferred and 0 and 1 ready,
  // skill 1 is cast; with 0 and 3 ready, it is a random one of those.
  if (preferred.empty()) preferred = {kUltimate};
  const int* favourite = FindIf(preferred, [&](int index) { return Contains(readySkills, index); });
  // Without this, a drag from the last cast would still count and `skillDirection` would aim this
  // one.
  useSkillActionType = SkillActionType::Auto;
  UseSkill(favourite ? *favourite : Random::Pick(readySkills));
  return true;
}

std::vector<int> BaseHero::GetReadySkills() {
  std::vector<int> ready;
  for (const SkillController* controller : skillControllers) {
    if (controller->IsReadyAutoUse()) ready.push_back(controller->index);
  }
  return ready;
}

// The player's requests.

bool BaseHero::IsThisHeroUseSkill(const UseSkillData& data) const {
  // Between two teams a request names its hero by battle id. Elsewhere the id is ignored and the
  // controlled hero answers.
  return CurrentMode().isDualMode() ? data.unitData.battleId == battleId : isControlling;
}

void BaseHero::OnUseSkillBySimulate(const UseSkillData& data) {
  const int index = data.unitData.skillIndex;
  if (!IsThisHeroUseSkill(data) || !HasIndex(skillControllers, index)) return;
  // A request during a cast is refused, and must not change the aim of that cast.
  if (state != BattleState::Skill && CanUseSkill(index)) {
    // A tap on an aimed skill brings no usable drag, so it is cast as `Auto`, and only if the
    // skill's automatic rule approves. A tap on an instant skill goes through as `Simulate`.
    const bool lacksAim = data.actionType == SkillActionType::Click && NeedsAim(SkillAt(index).simulatorType);
    useSkillActionType = lacksAim ? SkillActionType::Auto : SkillActionType::Simulate;
    SetSkillDirection(data.direction);
    if (!lacksAim || IsTimeAutoSkill(index)) UseSkill(index);
  }
  // The preview is hidden after a refusal too, since the request has ended either way.
  skillControllers[index]->HideSimulator();
}

void BaseHero::OnUseSkillByClick(const UseSkillData& data) {
  const int index = data.unitData.skillIndex;
  if (!IsThisHeroUseSkill(data) || !HasIndex(skillControllers, index)) return;
  DebugCustom::Log("{0} use skill index={1}, simulator={2}, action={3}", Name(), index, SkillAt(index).simulatorType,
                   SkillActionType::Click);
  // This comes before the state test, so a tap during a cast can still show why the skill is
  // refused.
  if (!CanUseSkill(index)) return ShowNoteSkillError();
  // A tap during a cast is refused, as the cast itself would refuse it, and must not change how that cast aims.
  if (state == BattleState::Skill) return;
  // Unlike the drag handler, this does not ask the automatic rule first; an `Auto` cast that finds
  // no aim is left to the skill's own code.
  const bool borrowsAim = NeedsAim(SkillAt(index).simulatorType) && !HasClickAim(index);
  useSkillActionType = borrowsAim ? SkillActionType::Auto : SkillActionType::Click;
  UseSkill(index);
}

void BaseHero::ShowNoteSkillError() {
  const std::string_view message = MessageOf(useSkillErrorType);
  // Toasts are for a player steering one hero, so duels and the lobby stay silent.
  if (message.empty() || CurrentMode().isDualMode() || IsLobbyMode(CurrentMode().type)) return;
  if (UIGamePlay::Exists()) UIGamePlay::Instance().ShowToastMessage(message, true);
}

// Energy.

int BaseHero::GetStartingEnergy() const {
  // `energyRemaining` is a share of the full bar: 0.25 starts the hero a quarter full.
  return RoundToInt(battleData.energyRemaining * StaticValue::ENERGY_CAPACITY);
}

void BaseHero::AdjustEnergyByAttack(AttackType attackType) {
  // The gain for a skill is flat; the `gainEnergyByAttack` bonus raises only basic attacks, and
  // other attack types give nothing.
  if (attackType == AttackType::Skill) AdjustEnergy(StaticValue::ENERGY_GAIN_BY_USING_SKILL);
  if (attackType != AttackType::BasicAttack) return;
  // The row's range decides, not the current stats, so a range buff does not change the gain.
  // Exactly 1.5 counts as ranged.
  const bool isMelee = heroData->baseStats.attackRange < kRangedAttackRange;
  const float gain =
      isMelee ? StaticValue::ENERGY_GAIN_BY_BASIC_ATTACK_MELEE : StaticValue::ENERGY_GAIN_BY_BASIC_ATTACK_RANGED;
  AdjustEnergy(RoundToInt(gain * (1 + stats.gainEnergyByAttack)));
}

void BaseHero::AdjustEnergyByTakingDamage(float splitRate) {
  if (isDead()) return;
  const float gain =
      static_cast<float>(RoundToInt(StaticValue::ENERGY_GAIN_BY_TAKING_DAMAGE * (1 + stats.gainEnergyByTakingDamage)));
  // The gain is rounded with its bonus and again after the split: 10 at a rate of 3 gives 3. A
  // rate of 0 or less means no split, which also avoids dividing by zero.
  AdjustEnergy(RoundToInt(splitRate > 0 ? gain / splitRate : gain));
}

void BaseHero::AdjustEnergyByKilling() { AdjustEnergy(StaticValue::ENERGY_GAIN_BY_KILLING_ENEMY, true); }

void BaseHero::OnKillEnemy(int) {
  // Kills pay energy only between two teams, whichever enemy fell.
  if (CurrentMode().isDualMode()) AdjustEnergyByKilling();
}

}  // namespace qm
