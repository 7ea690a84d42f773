#pragma once

#include <vector>

#include "app/Game.h"
#include "data/GameData.h"
#include "data/campaign/StaticCampaignData.h"
#include "driver/battle/Skirmish.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "foundation/enums/HeroID.h"

namespace qm {

inline constexpr int kBenchHeroes = 5;
inline constexpr int kBenchWaveSize = 12;
inline constexpr float kBenchFrameSeconds = 1.f / 60;
/// The battle's clock, which no run outlasts: once it runs out the units stand idle, and a step costs next to nothing.
inline constexpr int kBenchBattleSeconds = 12 * 3600;

/// Five heroes who cannot fall, against a new wave whenever the last one has.
class EndlessBattle {
 public:
  explicit EndlessBattle(int waveSize) : waveSize(waveSize) {
    skirmish.OpenField({.seconds = kBenchBattleSeconds});
    const Fighter hero{.level = 100, .modifiers = {{StatModifierType::ScaleMaxHp, 1e6f}}, .autoCasts = true};
    for (int count = 0; count < kBenchHeroes; ++count) skirmish.AddHero(HeroID::Kenji, hero);
    skirmish.Begin();
    for (int frame = 0; frame < 600; ++frame) Step();  // Fills the pools.
  }

  void Step() {
    if (skirmish.Mode().teamB().empty()) SpawnWave();
    game.Step(kBenchFrameSeconds);
  }

  /// At `scale` pixels for each screen unit.
  void Draw(float scale = 1) {
    drawList.Begin(static_cast<int>(kScreenWidth * scale), static_cast<int>(kScreenHeight * scale), scale);
    DrawWorld(game.GetWorld(), drawList);
  }

  World& GetWorld() { return game.GetWorld(); }
  /// True once the battle's clock has run out, after which nothing that it measures is done.
  bool IsOver() const { return skirmish.Mode().isEndMode; }

  DrawList drawList;

 private:
  struct LoadedGame : Game {
    LoadedGame() : Game({.seed = 1, .startTime = DateTime()}) { LoadWithoutLogin(); }
  };

  void SpawnWave() {
    const std::vector<EnemyID>& kinds = StaticTable<StaticCampaignData>().GetMapData(0)->enemyIDs;
    for (int count = 0; count < waveSize; ++count) {
      skirmish.AddEnemy(Random::Pick(kinds), {.level = 120, .at = Random::InsideUnitCircle() * Vec2(6, 2.5f)});
    }
  }

  LoadedGame game;
  Skirmish skirmish;
  int waveSize;
};

}  // namespace qm
