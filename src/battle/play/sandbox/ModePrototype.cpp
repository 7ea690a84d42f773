/*
 * Runs a sandbox battle of chosen heroes against waves that never end. Initialize only opens the
 * config popup; the real setup starts when the popup hands its choices to ApplyConfigData. From
 * then on SpawnEnemyWave and OnEnemyDie keep the battle going: a wave sets remainingEnemies,
 * deaths count it down, and reaching zero schedules the next wave.
 */
#include "battle/core/map/BaseMap.h"
#include "battle/core/presentation/FxController.h"
#include "battle/core/unit/BaseEnemy.h"
#include "battle/play/BaseMode.h"
#include "battle/play/hud/UIGamePlay.h"
#include "battle/play/sandbox/PopupConfigPrototype.h"
#include "data/stats/BattleHeroData.h"
#include "engine/core/Random.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "foundation/DynamicValue.h"
#include "foundation/Extensions.h"
#include "foundation/StaticValue.h"
#include "foundation/enums/EnemyID.h"
#include "foundation/enums/HeroIDType.h"
#include "foundation/enums/Rarity.h"
#include "foundation/enums/SpawnArea.h"

namespace qm {

namespace {

constexpr float kSecondsBetweenWaves = 1;
/// The heroes gather within this distance of one point of the map.
constexpr Vec2 kHeroGathering{1, 1};
constexpr float kHeroScatter = 1.5f;

// Takes the first band whose top level is not below the given one, so the table must stay in
// ascending order. Level 60 gives Rare, 61 gives Elite, and 241 falls past the last band to
// Ascended_1.
Rarity GetSandboxRarity(int level) {
  constexpr std::pair<int, Rarity> kByTopLevel[] = {{60, Rarity::Rare},
                                                    {100, Rarity::Elite},
                                                    {160, Rarity::Legendary},
                                                    {200, Rarity::Mythical},
                                                    {240, Rarity::MythicalPlus}};
  const auto* band = FindIf(kByTopLevel, [=](const auto& entry) { return level <= entry.first; });
  return band ? band->second : Rarity::Ascended_1;
}

/// For developers: heroes of their choice against endless waves.
class ModePrototype final : public BaseMode {
 public:
  // BaseMode::Initialize is held back here, because the team cannot be built before the player has
  // confirmed the heroes.
  void Initialize() override {
    btReplay->OnClick(this, [] { World::LoadScene(StaticValue::SCENE_PROTOTYPE); });
    popupConfig->Init({this, &ModePrototype::ApplyConfigData});
    popupConfig->Show();
  }

 private:
  // The mode and the choices are stored before BaseMode::Initialize, since the overrides used
  // during setup and play read them from configData.
  void ApplyConfigData(const ModePrototypeConfigData& config) {
    DynamicValue::gameMode = type;
    configData = config;
    BaseMode::Initialize();
    popupConfig->Hide();
  }

  Prefab GetMapPrefab() override { return GetCampaignMapPrefab(1); }
  void LoadEnemyByMap() override {}
  // Ends at once, so this routine puts no time limit on the battle.
  Routine RoutineTimer() override { co_return; }

  void CreateTeamA() override {
    for (int slot = 0; slot < Count(configData.selectedHeroes); ++slot) {
      // Duplicating changes who fills the slots, not how many there are: three chosen heroes
      // become three copies of the first.
      const HeroID id = configData.selectedHeroes[duplicateHeroes ? 0 : slot];
      const Vec2 place = Extensions::GetRandomPointAround(kHeroGathering, 0, kHeroScatter);
      CreateHero({id, GetSandboxRarity(configData.lvHeroes), configData.lvHeroes}, slot, place, true);
    }
  }

  void StartGame() override {
    BaseMode::StartGame();
    UIGamePlay::Instance().UseJoystick(configData.isDynamicJoystick);
    SpawnEnemyWave(kSecondsBetweenWaves);
  }

  void SpawnEnemyWave(float delay) {
    Delay(delay, [this] {
      // The boss comes with the first wave only.
      const bool hasBoss = configData.isSpawnBoss && curWaveIndex == 0 && !prefabBosses.empty();
      ++curWaveIndex;
      // The whole wave is counted before its enemies appear, so an early kill cannot finish it
      // while others are still arriving. Ten enemies with a boss make 11.
      remainingEnemies = configData.quantitySpawn + (hasBoss ? 1 : 0);
      // One area is picked for the whole wave, and the map is then asked for a separate point in
      // it for each enemy.
      const SpawnArea area = Random::Pick(EnumValues<SpawnArea>());
      for (int count = 0; count < configData.quantitySpawn; ++count) {
        const Vec2 point = map->GetEnemySpawnPosition(area);
        // The point is captured by value, as the effect may run this callback after the loop has
        // moved on.
        const auto spawn = [this, point] {
          SpawnEnemy(Random::Pick(prefabEnemies), configData.lvEnemies, point, EnemyType::Normal);
        };
        FxController::Instance().ShowFxSpawnEnemy(point, {this, spawn});
      }
      if (hasBoss)
        FxController::Instance().ShowFxSpawnEnemy(map->bossPosition->Position(), {this, &ModePrototype::SpawnBoss});
    });
  }

  void SpawnBoss() {
    const Vec2 point = map->bossPosition->Position();
    BaseEnemy* boss = SpawnEnemy(Random::Pick(prefabBosses), configData.lvEnemies, point, EnemyType::BigBoss);
    if (!boss) return;
    // Health, collider and targeting are switched on by the callback of the intro, not at the
    // spawn, so the entrance comes before the fight.
    boss->Intro(point, {boss, [boss] {
                          boss->ActiveHpAndCollider(true);
                          boss->FindNextTarget();
                        }});
  }

  void OnEnemyDie(int battleId) override {
    // The count drops only when RemoveEnemy confirms the removal, so a death it rejects cannot
    // bring the next wave early.
    if (RemoveEnemy(battleId) && --remainingEnemies <= 0) SpawnEnemyWave(kSecondsBetweenWaves);
  }

  ModePrototypeConfigData configData;
  /// Waves started so far.
  int curWaveIndex = 0;

  Ref<Button> btReplay;
  Ref<PopupConfigPrototype> popupConfig;
  /// Every slot takes the first hero.
  bool duplicateHeroes = false;
  // An empty prefabBosses means no boss, even when the config asks for one.
  std::vector<EnemyID> prefabEnemies, prefabBosses;
  FIELDS(btReplay, popupConfig, duplicateHeroes, prefabEnemies, prefabBosses)
};

REGISTER(ModePrototype)

}  // namespace

}  // namespace qm
