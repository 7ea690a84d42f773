/*
 * Stages an automatic duel from values set on the scene object, for trying out teams, relics or a
 * boss. Initialize loads the relics and then hands over to BaseModeDual, whose hooks are
 * overridden here to supply the map and both sides. MakeTeam turns the listed hero ids into team
 * data, and a boss prefab, if set, takes the place of team B.
 */
#include "battle/core/map/BaseMap.h"
#include "battle/core/unit/BaseBoss.h"
#include "battle/core/unit/BaseEnemy.h"
#include "battle/core/unit/BaseUnit.h"
#include "battle/play/BaseModeDual.h"
#include "battle/play/GameController.h"
#include "battle/relics/RelicController.h"
#include "data/GameData.h"
#include "data/maze_conquest/relics/RelicBattleData.h"
#include "data/stats/TeamData.h"
#include "data/units/HeroData.h"
#include "data/units/StaticUnitData.h"
#include "engine/core/Random.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/DynamicValue.h"
#include "foundation/Extensions.h"
#include "foundation/StaticValue.h"
#include "foundation/enums/HeroID.h"
#include "foundation/enums/Rarity.h"

namespace qm {

namespace {

/// For developers: the two teams that the scene names fight by themselves.
class ModePrototypeDual final : public BaseModeDual {
 public:
  // The mode and the relics are in place before the base setup runs, so whatever it starts finds
  // them ready.
  void Initialize() override {
    DynamicValue::gameMode = type;
    btReplay->OnClick(this, [] { World::LoadScene(StaticValue::SCENE_PROTOTYPE_DUAL); });
    RelicBattleData relics;
    for (const EditorRelicData& entry : relics_A) relics.AddRelic(entry.ToRelicData());
    relic().SetData(relics);
    btStatistics->Hide();
    BaseModeDual::Initialize();
  }

 protected:
  void StartGame() override {
    BaseModeDual::StartGame();
    btStatistics->Show();
  }

  void UpdateBattleTime() override {
    BaseModeDual::UpdateBattleTime();
    // The base call comes first, so the time left is worked out from the timer as that call leaves
    // it. With a total of 90 and a timer at 30, it shows 60 seconds.
    txBattleTime->SetText(Extensions::ToStringTimer(totalBattleTime - battleTimer));
    txBattleTime->GetNode().Parent()->Show();
  }

 private:
  Prefab GetMapPrefab() override { return prefabMap; }
  void LoadEnemyByMap() override {}
  void CreateTeamA() override { CreateTeam(MakeTeam(heroTeamA), true); }
  // A boss prefab takes precedence, and heroTeamB is then ignored.
  void CreateTeamB() override { prefabBoss ? CreateBoss() : CreateTeam(MakeTeam(heroTeamB), false); }

  void CalculateResult(bool isWin, float delay) override {
    // The reward list is empty, so a sandbox duel grants nothing through this call.
    Delay(delay, [this, isWin] { ShowVictory(isWin, {}); });
  }

  // Slots keep their index when an entry is skipped. With fullTeam off, a list of hero, None, hero
  // gives slots 0 and 2, with slot 1 left empty.
  TeamData MakeTeam(const std::vector<HeroID>& ids) const {
    const auto candidates = Filtered(Mapped(StaticTable<StaticUnitData>().heroes, &HeroData::id),
                                     [](HeroID id) { return TierOf(id) != Tier::R; });
    TeamData team;
    for (int slot = 0; slot < Count(ids); ++slot) {
      // Each pick is independent, so the same hero can fill several slots or repeat one that is
      // already named.
      const HeroID id = ids[slot] == HeroID::None && fullTeam ? Random::Pick(candidates) : ids[slot];
      if (id != HeroID::None) team.slots.push_back({slot, {id, teamRarity, teamLevel}});
    }
    return team;
  }

  // The boss is placed with its level and position, then turned, and only then sent into its
  // intro, so the entrance starts from the final spot and facing.
  void CreateBoss() {
    isFightingBoss = true;
    auto& boss = prefabBoss.Instantiate<BaseBossDual>();
    PlaceEnemy(boss, teamLevel, map->bossPosition->Position(), EnemyType::BigBoss);
    boss.Face(false);
    boss.ChangeState(BattleState::Intro);
  }

  Prefab prefabMap, prefabBoss;
  Rarity teamRarity = Rarity::Elite;
  int teamLevel = 100;
  /// Fills each slot that says `None` with a random SR or SSR hero.
  bool fullTeam = false;
  std::vector<HeroID> heroTeamA, heroTeamB;
  std::vector<EditorRelicData> relics_A;
  Ref<Button> btReplay;
  /// Hidden until the teams walk in.
  Ref<Node> btStatistics;
  Ref<Text> txBattleTime;
  FIELDS(prefabMap, prefabBoss, teamRarity, teamLevel, fullTeam, heroTeamA, heroTeamB, relics_A, btReplay, btStatistics,
         txBattleTime)
};

REGISTER(ModePrototypeDual)

}  // namespace

}  // namespace qm
