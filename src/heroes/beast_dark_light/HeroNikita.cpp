/*
 * Runs an archer whose attacks put marks on enemies, which burst when an enemy has collected
 * enough of them or when the mark skill sets them all off. Basic attacks, homing arrows and the
 * blast after the triple shot all go through AddMark. The stacks live in markedEnemies and their
 * icons in fxMarks, both keyed by battle id, and the two must be changed together. The arrows and
 * icons are pooled and reused, so each use has to reset position, parent and visibility. Timed
 * steps are started by animation events, delays and routines, and therefore check again whatever
 * may have gone in the meantime.
 */
#include "heroes/beast_dark_light/HeroNikita.h"

#include "battle/core/SkillKit.h"
#include "battle/core/presentation/HealthBar.h"
#include "battle/core/projectiles/HomingBullet.h"
#include "battle/play/GameController.h"
#include "engine/render/Sprite.h"
#include "foundation/EventDispatcher.h"

namespace qm {

namespace {

constexpr float kArrowStart = 1.5f;
constexpr float kArrowReach = 15;
constexpr float kArrowFlightSeconds = 0.5f;
constexpr float kArrowLingerSeconds = 1;
constexpr float kEnergyDelaySeconds = 0.8f;
/// The blast's area closes this soon after it opens, so that later comers are not caught.
constexpr float kEnergyOpenSeconds = 0.3f;
constexpr float kKnockSeconds = 0.3f;
constexpr float kNearTargetDistance = 1;
constexpr float kHomingSpreadDegrees = 135;
constexpr float kRepeatHitShare = 0.5f;
constexpr float kDoubleShotDelay = 0.15f;
constexpr float kDoubleShotGapSeconds = 0.5f;
constexpr float kMarkAboveBar = 0.25f;
constexpr float kBurstDelaySeconds = 0.2f;

// A node at rotation 0 has its up axis at 90 degrees, hence the quarter turn.
Vec2 UpAxisOf(const Node& node) { return DirectionOf(node.Rotation() + 90); }

}  // namespace

REGISTER(HeroNikita)
REGISTER(NikitaMark)
REGISTER(SK_Nikita_0)
REGISTER(SK_Nikita_1)
REGISTER(SK_Nikita_2)
REGISTER(SK_Nikita_3)

void HeroNikita::OnCreate() {
  BaseHeroRanged::OnCreate();
  RegisterListener(EventID::UnitDie, this, &HeroNikita::OnUnitDie);
}

void HeroNikita::InitSkills() {
  BaseHeroRanged::InitSkills();
  skillDataTripleShot = SkillData<SK_Nikita_0>(0);
  hitBoxEnergy->Initialize(this, {this, &HeroNikita::ApplyDamageEnergyExplode});
  for (const Ref<HitBoxDamage>& arrow : tripleShotArrows) {
    arrow->Initialize(this, {this, &HeroNikita::ApplyDamageTripleShot});
  }
  skillDataTumble = SkillData<SK_Nikita_1>(1);
  // The arrows are made once and handed out again by each tumble. The list is emptied first so
  // that a repeated call does not lengthen it.
  homingArrows.clear();
  for (int index = 0; index < skillDataTumble->totalHomingArrows; ++index) {
    HomingBullet& arrow = prefabHomingArrows.InstantiateHidden<HomingBullet>(GetNode());
    arrow.Init(this, {this, &HeroNikita::ApplyDamageHomingArrow});
    homingArrows.push_back(&arrow);
  }
  skillDataHunter = SkillData<SK_Nikita_2>(2);
  skillDataMarkShot = SkillData<SK_Nikita_3>(3);

  OnEvent(eventTripleShot, &HeroNikita::ReleaseTripleShot);
  OnEvent(eventTumble_1, [this] { Start(RoutineHomingArrow()); });
  OnEvent(eventHunter, [this] { ActiveHunter(true); });
  OnEvent(eventMark, &HeroNikita::ActiveAllMarks);
  EndSkillAfter({0, 2, 3});
  // The tumble is missing from the list above because its end must also grant the buffs, which
  // EndTumble does.
  OnAnimEnd(animationController->animSkill_1, &HeroNikita::EndTumble);
}

void HeroNikita::HideAllFxAndItems() {
  fxCharge->Stop();
  fxMuzzle->Stop();
  hitBoxEnergy->Deactive();
  ActiveHunter(false);
}

void HeroNikita::Die() {
  BaseHeroRanged::Die();
  RemoveAllMarks();
}

// The triple shot.

void HeroNikita::UseSkill_0() {
  BaseHeroRanged::UseSkill_0();
  // Starts a new tally for this cast, so that an enemy struck by several of the arrows is hurt
  // once, yet can be hurt again by the next cast.
  impactedUnits.clear();
  if (useSkillActionType == SkillActionType::Auto) {
    if (!IsTimeAutoSkill_0()) return ResetAction(true);
    skillDirection = target->Position() - Position();
  }
  // The direction is normalized, so the aim point lies at full skill range however near the target
  // stands.
  tripleShotPoint = Position() + Normalized(skillDirection) * skRange_0;
  Face(tripleShotPoint);
  fxCharge->Play();
}

void HeroNikita::ReleaseTripleShot() {
  const float fan = skillDataTripleShot->radius;
  for (int index = 0; index < Count(tripleShotArrows); ++index) {
    // With a radius of 15, the first arrow flies straight, the second turns by +15 and the third
    // by -15. Here radius is an angle, not a length.
    LaunchArrow(*tripleShotArrows[index], index == 1 ? fan : index == 2 ? -fan : 0);
  }
  fxCharge->Stop();
  Extensions::FaceRightAxisToPoint(fxMuzzle->GetNode(), tripleShotPoint);
  fxMuzzle->Play();
  PlaySfx(sfxTripleShotCast);
  Delay(kEnergyDelaySeconds, [this] { ExplodeEnergy(); });
}

void HeroNikita::LaunchArrow(HitBoxDamage& arrow, float turn) {
  Node& node = arrow.GetNode();
  // The arrow is reused, and a tween left from an earlier shot would go on pulling it along the
  // old path.
  Tween::Kill(node);
  node.SetPosition(BodyCenter());
  Extensions::FaceUpAxisToPoint(node, tripleShotPoint);
  arrow.Active();
  // The turn is added after the arrow faces the aim point, because facing sets the rotation anew.
  // The up axis must then be read after the turn, or all arrows would fly the same way.
  node.SetRotation(node.Rotation() + turn);
  const Vec2 from = node.Position();
  const Vec2 up = UpAxisOf(node);
  node.SetPosition(from + up * kArrowStart);
  // Both ends are measured from the body centre, so the arrow covers 15 - 1.5 = 13.5 units in half
  // a second. It then lingers for a second with its hit box open, and the Ref guards against an
  // arrow that is gone by then.
  Tween::Move(node, from + up * kArrowReach, kArrowFlightSeconds).OnComplete(this, [this, hitBox = Ref(&arrow)] {
    Delay(kArrowLingerSeconds, [hitBox] {
      if (!hitBox) return;
      hitBox->Deactive();
      hitBox->Hide();
    });
  });
  node.Show();
}

void HeroNikita::ExplodeEnergy() {
  Extensions::FaceUpAxisToPoint(fxEnergyExplode->GetNode(), tripleShotPoint);
  fxEnergyExplode->Play();
  Extensions::FaceUpAxisToPoint(hitBoxEnergy->GetNode(), tripleShotPoint);
  hitBoxEnergy->Active();
  Delay(kEnergyOpenSeconds, [this] { hitBoxEnergy->Deactive(); });
  ShakeCamera(CameraShakeType::Medium);
  PlaySfx(sfxTripleShotExplode);
}

void HeroNikita::ApplyDamageTripleShot(BaseUnit& opp) {
  if (!AddUnique(impactedUnits, opp.battleId)) return;
  opp.TakeAttack(SkillAttack(0), impactAttack);
}

void HeroNikita::ApplyDamageEnergyExplode(BaseUnit& opp) {
  // Damage comes before the marks, and AddMark skips the dead, so an enemy killed by the blast
  // receives none.
  opp.TakeAttack(SkillHit(BaseSkillData::AtLevel(skillDataTripleShot->damageEnergy, skLevel_0)), impactActiveMark);
  AddMark(opp, skillDataTripleShot->addedSymbols);
}

CrowdControls SK_Nikita_0::GetCCs(int /*skillLevel*/, BaseUnit* unit) const {
  return {{.attacker = unit, .type = CrowdControlType::KnockBack, .duration = kKnockSeconds}};
}

std::string SK_Nikita_0::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel, {{Rate(GetValue(1)), Rate(AtLevel(damageEnergy, 1)), addedSymbols},
                                     {Rate(GetValue(2))},
                                     {Rate(AtLevel(damageEnergy, 3))}});
}

// The tumble.

void HeroNikita::UseSkill_1() {
  BaseHeroRanged::UseSkill_1();
  if (useSkillActionType == SkillActionType::Auto) {
    if (!IsTimeAutoSkill_1()) return ResetAction(true);
    // A target close by sends her away from it, somewhere about where she stands.
    const bool isFar = Distance(Position(), target->Position()) + skRange_1 > skRadius_1;
    // With a tumble range of 3 and a radius of 8, a target 6 away counts as far, since 6 + 3 > 8,
    // while one 4 away does not.
    const Vec2 aim = isFar ? target->Position() : Extensions::GetRandomPointAround(Position(), 0, kNearTargetDistance);
    skillDirection = aim - Position();
  }
  const Vec2 destination = ClampInMap(Position() + Normalized(skillDirection) * skRange_1);
  Face(destination);
  hitHomingArrowUnits.clear();
  rigid->TweenTo(destination, durationTumble).SetEase(easeType);
  PlaySfx(sfxTumble);
  if (skillDataTumble->IsTopLevel(skLevel_1)) ActiveHpAndCollider(false);
}

void HeroNikita::EndTumble() {
  ResetAction(true);
  buffController->TakeBuffs(SkillBuffs(1));
}

Routine HeroNikita::RoutineHomingArrow() {
  // Two counters are kept: shots counts attempts, and next counts arrows really used. A miss
  // spends an attempt but no arrow, so next cannot run past the list. While she is paused, neither
  // changes and the routine only waits.
  for (int shots = Count(homingArrows), next = 0; shots >= 1;) {
    if (!isPause) {
      // A shot with nobody in reach is lost.
      if (BaseUnit* chased = RandomUnit(GetEnemyInRange(skRadius_1))) {
        HomingBullet& arrow = *homingArrows[next++];
        arrow.SetTarget(chased);
        arrow.GetNode().SetParent(nullptr);
        arrow.GetNode().SetPosition(BodyCenter());
        arrow.GetNode().SetRotation(Random::Range(-kHomingSpreadDegrees, kHomingSpreadDegrees));
        arrow.Show();
      }
      --shots;
    }
    co_await Seconds(intervalHomingArrow);
  }
}

void HeroNikita::ApplyDamageHomingArrow(BaseUnit& opp) {
  const bool isRepeat = Contains(hitHomingArrowUnits, opp.battleId);
  // The first arrow to hit an enemy in a tumble deals the full value and later ones half of it:
  // 0.6, then 0.3. The list is cleared by UseSkill_1.
  const float multiply = skillDataTumble->GetValue(skLevel_1) * (isRepeat ? kRepeatHitShare : 1);
  opp.TakeAttack(SkillHit(multiply), impactAttack);
  AddMark(opp, 1);
  AddUnique(hitHomingArrowUnits, opp.battleId);
  PlaySfx(sfxHomingArrowImpact);
}

StatAdjustments SK_Nikita_1::GetBuffs(int skillLevel, BaseUnit* unit) const {
  if (skillLevel < 2) return {};
  return {{unit, {StatModifierType::AttackSpeed, buffAttackSpeed}, duration}};
}

std::string SK_Nikita_1::GetDescription(int skillLevel) const {
  return DescribeLevels(
      skillLevel, {{totalHomingArrows, Rate(GetValue(1))}, {Rate(buffAttackSpeed), duration}, {Rate(GetValue(3))}, {}});
}

// The hunter mode.

void HeroNikita::ActiveHunter(bool isOn) {
  if (isOn) {
    StartUnlessRunning(routineHunter, RoutineHunter());
  } else {
    routineHunter.Stop();
    fxHunter->Stop();
  }
  ReloadStats();
}

Routine HeroNikita::RoutineHunter() {
  fxHunter->Play();
  // Whole seconds: a hunt of 4.5 s lasts 5.
  for (float timer = skillDataHunter->duration; timer > 0; timer -= 1) co_await Seconds(1);
  // The handle is emptied before the reload, so that the new stats are worked out with no hunter
  // routine running.
  routineHunter = {};
  fxHunter->Stop();
  ReloadStats();
}

void HeroNikita::LoadPermanentModifiers() {
  BaseHeroRanged::LoadPermanentModifiers();
  if (isActiveHunter()) AddModifier(skillDataHunter->GetHunterModifiers(skLevel_2));
}

AttackData HeroNikita::GetBasicAttackData(float damageMultiply) {
  if (!isActiveHunter()) return BaseHeroRanged::GetBasicAttackData(damageMultiply);
  return {.attacker = this, .resistancePierce = skillDataHunter->basicAttackIgnoreDef};
}

void HeroNikita::ReleaseNormalAttack() {
  BaseHeroRanged::ReleaseNormalAttack();
  if (!isActiveHunter()) return;
  const float rate = BaseSkillData::AtLevel(skillDataHunter->rateDoubleShot, skLevel_2);
  // At a rate of 0.3, a roll of 0.2 passes and one of 0.5 fails. The gap is measured from the last
  // extra shot that was really fired, since the time is set inside the delay.
  if (rate <= 0 || rate < Random::Value() || Time::Now() - lastTimeDoubleShot <= kDoubleShotGapSeconds) return;
  Delay(kDoubleShotDelay, [this] {
    // The target may have been lost during the delay. The extra arrow uses ReleaseBullet directly,
    // so it does not roll for yet another one.
    if (!target) return;
    lastTimeDoubleShot = Time::Now();
    ReleaseBullet();
  });
}

std::vector<StatModifier> SK_Nikita_2::GetHunterModifiers(int skillLevel) const {
  if (skillLevel < 1) return {};
  return {{StatModifierType::AttackPercent, GetValue(skillLevel)}};
}

CrowdControls SK_Nikita_2::GetCCs(int skillLevel, BaseUnit* unit) const {
  if (skillLevel < 1) return {};
  return {{.attacker = unit, .type = CrowdControlType::Stun, .duration = duration}};
}

std::string SK_Nikita_2::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel,
                        {{duration, Rate(GetValue(1)), Rate(basicAttackIgnoreDef), Rate(AtLevel(rateDoubleShot, 1))},
                         {Rate(GetValue(2))},
                         {Rate(AtLevel(rateDoubleShot, 3))}});
}

// The marks.

void HeroNikita::OnAttackDone(const ProcessedAttackData& processed, float damageDealt) {
  BaseHeroRanged::OnAttackDone(processed, damageDealt);
  if (processed.attackType == AttackType::BasicAttack && processed.victim) AddMark(*processed.victim, 1);
}

int HeroNikita::MarksOn(const BaseUnit& enemy) const {
  const auto found = markedEnemies.find(enemy.battleId);
  return found == markedEnemies.end() ? 0 : found->second;
}

void HeroNikita::AddMark(BaseUnit& opp, int quantity) {
  if (skLevel_3 < 1 || opp.isDead()) return;
  const int id = opp.battleId;
  NikitaMark* mark = markedEnemies.contains(id) && fxMarks.contains(id) ? fxMarks[id].Get() : nullptr;
  if (!mark) {
    mark = &GetMarkFromPool();
    if (opp.hpBar) {
      mark->SetPosition(opp.hpBar->Position() + Vec2(0, kMarkAboveBar));
      mark->GetNode().SetParent(&opp.GetNode());
    }
  }
  // Stacks beyond the maximum are lost: with a maximum of 5, an enemy at 4 who gains 3 ends at 5
  // and bursts.
  const int stacks = std::min(MarksOn(opp) + quantity, skillDataMarkShot->maxStacks);
  markedEnemies[id] = stacks;
  fxMarks[id] = mark;
  mark->SetMark(opp, stacks);
  // SetMark shows the icon, so it has to be hidden again for a unit without a health bar. The
  // stacks count all the same.
  if (!opp.hpBar) mark->Hide();
  if (stacks < skillDataMarkShot->maxStacks) return;

  // The burst is worked out before the marks are removed, and its data is copied into the delay.
  // The enemy starts again from zero while the hit is still on its way.
  const AttackData burst = MarkBurst(opp, stacks);
  RemoveMarks(id);
  if (!opp.IsActive()) return;
  opp.Delay(kBurstDelaySeconds, [this, victim = Ref(&opp), burst] {
    if (victim) victim->TakeAttack(burst, impactActiveMark);
  });
}

AttackData HeroNikita::MarkBurst(const BaseUnit& opp, int stacks) {
  const float share = skillDataMarkShot->GetValue(skLevel_3) * static_cast<float>(stacks) * opp.stats.maxHp;
  // The share of maximum health is capped by her attack. At 0.02 a stack, 5 stacks on 10000 health
  // give 1000, but an attack of 300 and a cap of 3 hold it to 900. It travels as extraDamage, with
  // the multiplier at 0 so that her attack is not added on top.
  const float damage = std::min(share, stats.attack * skillDataMarkShot->maxDamageByAttack);
  return {.attacker = this,
          .attackType = AttackType::Skill,
          .extraDamage = damage,
          .damageMultiply = 0,
          .isPureDamage = true};
}

void HeroNikita::ActiveAllMarks() {
  if (!markedEnemies.empty()) {
    // Walks a copy, because a burst can kill, and the death event then calls RemoveMarks, which
    // erases from the real map.
    for (const auto& [id, stacks] : std::map(markedEnemies)) {
      if (BaseUnit* unit = GameController::Instance().GetUnitByBattleId(id)) {
        unit->TakeAttack(MarkBurst(*unit, stacks), impactActiveMark);
      }
    }
    ShakeCamera(CameraShakeType::Light);
    PlaySfx(sfxMarkExplode);
  }
  RemoveAllMarks();
}

NikitaMark& HeroNikita::GetMarkFromPool() {
  // An inactive icon counts as free, so the pool grows only when every icon in it is in use.
  for (const Ref<NikitaMark>& mark : poolMarks) {
    if (mark && !mark->IsActiveSelf()) return *mark;
  }
  NikitaMark& mark = markPrefab.InstantiateHidden<NikitaMark>(GetNode().Parent());
  mark.Init(*this, skillDataMarkShot->duration);
  poolMarks.push_back(&mark);
  return mark;
}

void HeroNikita::RemoveMarks(int oppBattleId) {
  markedEnemies.erase(oppBattleId);
  const auto found = fxMarks.find(oppBattleId);
  if (found == fxMarks.end()) return;
  if (found->second) found->second->Deactive();
  fxMarks.erase(found);
}

void HeroNikita::RemoveAllMarks() {
  // The icons are put away directly, as calling RemoveMarks here would erase entries from the map
  // being walked.
  for (auto& [id, mark] : fxMarks) {
    if (mark) mark->Deactive();
  }
  fxMarks.clear();
  markedEnemies.clear();
}

void HeroNikita::OnUnitDie(int battleId) { RemoveMarks(battleId); }

std::string SK_Nikita_3::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel, {{maxStacks, Rate(GetValue(1))}, {Rate(GetValue(2))}, {Rate(GetValue(3))}});
}

void NikitaMark::Init(HeroNikita& owner, float seconds) {
  hero = &owner;
  duration = seconds;
}

void NikitaMark::SetMark(BaseUnit& unit, int count) {
  markedUnit = &unit;
  // The number of lit icons is limited by the icons there are, whatever the stack count.
  marks = std::min(count, Count(markIcons));
  // Each new mark refills the timer, so all the stacks expire together, a full duration after the
  // latest one.
  timer = duration;
  for (int index = 0; index < Count(markIcons); ++index) markIcons[index]->picture = index < marks ? icOn : icOff;
  Show();
}

void NikitaMark::Deactive() {
  // Leaves the enemy's node, so that the pooled icon does not share that node's fate.
  GetNode().SetParent(hero ? hero->GetNode().Parent() : nullptr);
  Hide();
}

void NikitaMark::OnFrame() {
  // The clock stands still while the hero is paused, and a timer already at zero does not expire
  // twice.
  if (!hero || hero->isPause || timer <= 0) return;
  timer -= Time::Delta();
  if (timer > 0) return;
  if (markedUnit) {
    // Expiry goes through the hero so that the stack count is dropped along with the icon.
    // RemoveMarks then calls Deactive on this mark.
    hero->RemoveMarks(markedUnit->battleId);
  } else {
    Deactive();
  }
}

}  // namespace qm
