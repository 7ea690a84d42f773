/*
 * Builds a scene around a battle mode of its own, halts that mode between creating the map and
 * finishing its set-up, and lets the caller place units in the gap. Each unit's `Fighter` is
 * stored under its battle id, and the mode looks it up there when it gathers modifiers, warms up
 * skills or updates the unit. `Begin` then releases the set-up once per field, and running or
 * casting goes through it first. Time passes in fixed frames, inside `OpenField` and `RunUntil`; a
 * cast steps no frame itself.
 */
#include "driver/battle/Skirmish.h"

#include <unordered_map>

#include "app/Game.h"
#include "battle/core/PoolingController.h"
#include "battle/core/input/SkillInput.h"
#include "battle/core/input/SkillSimulator.h"
#include "battle/core/map/BaseMap.h"
#include "battle/core/map/CameraController.h"
#include "battle/core/skills/SkillController.h"
#include "battle/core/unit/BaseBoss.h"
#include "battle/play/BaseModeDual.h"
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/campaign/StaticCampaignData.h"
#include "data/profile/UserSettingData.h"
#include "data/units/PrefabUtils.h"
#include "data/units/StaticUnitData.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/World.h"
#include "foundation/DynamicValue.h"
#include "foundation/enums/GameMode.h"

namespace qm {
namespace {

constexpr float kFrameSeconds = 1.f / 60;
// In seconds, about eleven and a half days: as a cooldown it outlasts the default skirmish of 3600
// seconds.
constexpr float kNever = 1e6f;

constexpr std::string_view kScene = R"(<node>
  <use template="Prefabs/Battle/Camera"/>
  <use template="UI/Battle/Hud"/>
  <use template="Prefabs/Battle/GameController">
    <node name="mode" component="{0}" type="{1}" totalBattleTime="{2}" prefabMap="{3}"/>
  </use>
</node>)";

}  // namespace

GameMode DefaultSkirmishMode() { return GameMode::Trial; }

/// What a skirmish asks of its mode, whichever kind that is.
class SkirmishRules {
 public:
  // Lets the mode finish the set-up that it put off after creating the map.
  virtual void Begin() = 0;

  /// By battle id. Every unit of a long skirmish stays here, so it is looked up by hash rather than down a tree.
  std::unordered_map<int, Fighter> fighters;

 protected:
  // Protected and not virtual, so a mode cannot be deleted through this interface.
  ~SkirmishRules() = default;
};

/// Stops after the map, so that the units can be added one by one.
template <class Base>
class SkirmishMode : public Base, public SkirmishRules {
 public:
  void Initialize() override { this->CreateMap(); }
  void Begin() override { this->FinishSetUp(); }

  std::vector<StatModifier> GetModeModifiers(const BaseUnit& unit) const override {
    std::vector<StatModifier> modifiers = Base::GetModeModifiers(unit);
    // Units that were not added through `Skirmish` have no entry and keep just the base mode's
    // modifiers.
    if (const Fighter* fighter = Find(unit)) Append(modifiers, fighter->modifiers);
    return modifiers;
  }

  Prefab prefabMap;

 protected:
  Prefab GetMapPrefab() override { return prefabMap; }
  void OnEnemyDie(int battleId) override { this->RemoveEnemy(battleId); }

  // Does not call the base version, so heroes that cast by themselves get no cooldown here. A hero
  // that would cast by itself without being asked to has its skills put out of reach instead; the
  // explicit casts do not ask for the cooldown and still work.
  void WarmUpHeroSkills() override {
    for (BaseUnit* unit : GameController::Instance().GetAliveUnits(true)) {
      const Fighter* fighter = Find(*unit);
      if (!fighter || fighter->autoCasts || fighter->isIdle || !dynamic_cast<BaseHero&>(*unit).isAutoSkill()) continue;
      for (SkillController* skill : dynamic_cast<BaseHero&>(*unit).skillControllers) skill->BeginCooldown(kNever);
    }
  }

  void UpdateUnit(BaseUnit& unit) override {
    const Fighter* fighter = Find(unit);
    // Fear is the exception for idle units: a frightened one is updated like the rest until the
    // state ends.
    if (!fighter || !fighter->isIdle || unit.state == BattleState::Fear) Base::UpdateUnit(unit);
  }

 private:
  const Fighter* Find(const BaseUnit& unit) const {
    const auto entry = fighters.find(unit.battleId);
    return entry == fighters.end() ? nullptr : &entry->second;
  }
};

class SkirmishSolo final : public SkirmishMode<BaseMode> {
  void StartGame() override {
    // Before the warm-up, which must know who is steered.
    if (!starterHeroes.empty()) SetControllingHero(starterHeroes.front()->battleId, false);
    BaseMode::StartGame();
  }

  FIELDS(prefabMap)
};

class SkirmishDual final : public SkirmishMode<BaseModeDual> {
  void StartGame() override {
    // Judged here rather than on opening the field, because team B is still empty then.
    isFightingBoss = AnyOf(teamB(), [](BaseUnit* unit) { return dynamic_cast<BaseBossDual*>(unit) != nullptr; });
    BeginFight();
  }

  FIELDS(prefabMap)
};

// `OpenField` writes these class names into the scene as text, so renaming a class means changing
// it there too.
REGISTER(SkirmishSolo)
REGISTER(SkirmishDual)

void Skirmish::OpenField(const SkirmishOptions& options) {
  const bool isDual = IsDualMode(options.mode);
  const std::string map = !options.map.empty() ? options.map : isDual ? "Prefabs/Maps/map-dual" : "Prefabs/Maps/map-1";
  Prefab::Define("Scenes/Skirmish",
                 Format(kScene, isDual ? "SkirmishDual" : "SkirmishSolo", options.mode, options.seconds, map));
  // Set before the scene loads, so that whatever reads the mode during loading finds the new one.
  DynamicValue::gameMode = options.mode;
  // Starts each field with automatic casting off; `AddHeroTo` turns it on if a hero calls for it.
  SavePart<UserSettingData>().autoSkill = false;
  World::LoadScene("Skirmish");
  // One frame loads the scene, and the next is its first.
  Game::Current().Step(kFrameSeconds);
  Game::Current().Step(kFrameSeconds);

  battle = &CurrentMode();
  hasBegun = false;
  // Two teams meet around the origin; a single team's field is centred at the height of the map's
  // boss position.
  middle = {0, isDual ? 0 : battle->map->bossPosition->Position().y};
  CameraController::Instance().SetPosition(middle);
}

SkirmishRules& Skirmish::Rules() {
  if (!battle) OpenField();
  // A cast across to the mode's other base class, which throws if the current mode is not one of
  // the skirmish modes.
  return dynamic_cast<SkirmishRules&>(*battle);
}

Vec2 Skirmish::At(Vec2 offset) const { return middle + offset; }

Vec2 Skirmish::PlaceFor(TeamID team, const Fighter& fighter) {
  if (fighter.at) return At(*fighter.at);
  constexpr Vec2 kFormation[] = {{1.5f, 0}, {2, 1.1f}, {2, -1.1f}, {2.9f, 0.6f}, {2.9f, -0.6f}};
  // The team's size before this unit joins picks the place, and team A's is mirrored. With two
  // units present, the third stands at (2, -1.1) for team B and (-2, -1.1) for team A; with five,
  // 5 % 5 = 0 gives the first place again.
  const Vec2 place = kFormation[battle->Team(team == TeamID::A).size() % std::size(kFormation)];
  return At({team == TeamID::A ? -place.x : place.x, place.y});
}

BaseHero& Skirmish::AddHero(HeroID id, const Fighter& fighter) { return AddHeroTo(TeamID::A, id, fighter); }

BaseHero& Skirmish::AddRival(HeroID id, const Fighter& fighter) { return AddHeroTo(TeamID::B, id, fighter); }

BaseHero& Skirmish::AddHeroTo(TeamID team, HeroID id, const Fighter& fighter) {
  SkirmishRules& rules = Rules();
  BattleHeroData data(id, fighter.rarity, fighter.level);
  data.hpRemaining = fighter.hp;
  const int slot = Count(battle->GetHeroes(team));
  // With one team, the setting follows the first hero, who is the steered one; with two, any hero
  // of team A can turn it on.
  if (team == TeamID::A && fighter.autoCasts && (slot == 0 || battle->isDualMode()))
    SavePart<UserSettingData>().autoSkill = true;

  const Prefab prefab = fighter.prefab ? fighter.prefab : PrefabUtils::GetHeroPrefab(id);
  if (!prefab) throw ContentError(Format("The hero {0} has no template.", id));
  BaseHero& hero = battle->PlaceHero(prefab, data, slot, PlaceFor(team, fighter), team == TeamID::A);
  hero.Face(team == TeamID::A);
  // Must precede `ReloadStats`, since the mode finds the fighter's modifiers through this entry.
  // The hp comes last, to be taken from the reloaded stats.
  rules.fighters[hero.battleId] = fighter;
  hero.ReloadStats();
  hero.hp = hero.GetStartingHp();
  return hero;
}

BaseEnemy& Skirmish::AddEnemy(EnemyID id, const Fighter& fighter) {
  SkirmishRules& rules = Rules();
  BaseEnemy* enemy =
      fighter.prefab ? &fighter.prefab.Instantiate<BaseEnemy>() : PoolingController::Instance().GetEnemy(id);
  if (!enemy) throw ContentError(Format("The enemy {0} has no template.", id));
  // The class outranks the caller's choice, so a boss is placed as one even if the fighter's type
  // says `Normal`.
  const EnemyType type = dynamic_cast<BaseBoss*>(enemy) ? EnemyType::BigBoss : fighter.type;
  battle->PlaceEnemy(*enemy, fighter.level, PlaceFor(TeamID::B, fighter), type);
  enemy->Face(false);
  rules.fighters[enemy->battleId] = fighter;
  enemy->ReloadStats();
  enemy->hp = enemy->GetStartingHp();
  return *enemy;
}

BaseEnemy& Skirmish::AddDummy(Vec2 at) {
  const EnemyID firstEnemy = StaticTable<StaticCampaignData>().GetMapData(0)->enemyIDs.front();
  return AddEnemy(firstEnemy, {.at = at, .isIdle = true, .modifiers = {{StatModifierType::ScaleMaxHp, 10'000}}});
}

void Skirmish::Begin() {
  SkirmishRules& rules = Rules();
  // `Rules` has to come first, as above: it may open a field, which clears the flag. Setting the
  // flag before the call keeps a repeated `Begin` from finishing the set-up twice.
  if (!std::exchange(hasBegun, true)) rules.Begin();
}

void Skirmish::RunFor(float seconds) {
  RunUntil([] { return false; }, seconds);
}

bool Skirmish::RunUntil(const std::function<bool()>& isMet, float seconds) {
  if (battle) Begin();
  // Rounded to whole frames: half a second is 30. The condition is tested before each frame and
  // once after the last, so one that already holds costs no time, and zero seconds still tests it.
  for (int frames = RoundToInt(seconds / kFrameSeconds); frames > 0; --frames) {
    if (isMet()) return true;
    Game::Current().Step(kFrameSeconds);
  }
  return isMet();
}

void Skirmish::PrepareCast(BaseHero& hero) {
  // Casting may come before any frame has let the hero look for a target, and an idle hero's own
  // update is withheld. A target that is still available is kept.
  if (!hero.IsTargetAvailable()) hero.FindNextTarget();
}

bool Skirmish::CastAuto(BaseHero& hero, int skillIndex) {
  Begin();
  PrepareCast(hero);
  if (!hero.CanUseSkill(skillIndex) || !hero.IsTimeAutoSkill(skillIndex)) return false;
  const int usesBefore = hero.skillUses;
  hero.useSkillActionType = SkillActionType::Auto;
  hero.UseSkill(skillIndex);
  // A rise in the counter, not the mere call, is what counts as having cast.
  return hero.skillUses > usesBefore;
}

bool Skirmish::CastByTap(BaseHero& hero, int skillIndex) {
  return Request(hero, skillIndex, true, SkillActionType::Click, {0, 0});
}

bool Skirmish::CastByClick(BaseHero& hero, int skillIndex) {
  return Request(hero, skillIndex, false, SkillActionType::Click, {0, 0});
}

bool Skirmish::CastByDrag(BaseHero& hero, int skillIndex, Vec2 direction) {
  return Request(hero, skillIndex, true, SkillActionType::Simulate, direction);
}

bool Skirmish::Request(BaseHero& hero, int skillIndex, bool isAimingOn, SkillActionType action, Vec2 direction) {
  Begin();
  // This is a shared setting and is not restored afterwards; the next request sets it anew.
  GameConfig::Instance().enableSkillSimulator = isAimingOn;
  if (!battle->isDualMode() && !hero.isControlling) battle->SetControllingHero(hero.battleId, true);
  PrepareCast(hero);
  SkillSimulator* preview = hero.skillControllers.at(skillIndex)->simulator;
  // A drag moves the preview before the request, as aiming would; a tap or click skips this, and a
  // skill may have no preview at all.
  if (preview && action == SkillActionType::Simulate) preview->Simulate(direction);
  const int usesBefore = hero.skillUses;
  RequestSkill(hero, skillIndex, action, direction);
  return hero.skillUses > usesBefore;
}

void Skirmish::SaveScreenshot(const std::string& file) const { Screenshot(World::Current()).SavePng(file); }

}  // namespace qm
