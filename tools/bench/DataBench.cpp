#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "app/Game.h"
#include "data/GameData.h"
#include "data/GameUtils.h"
#include "data/UserData.h"
#include "data/campaign/StaticCampaignData.h"
#include "data/gears/UserGearData.h"
#include "data/items/ItemUtils.h"
#include "data/stats/TeamData.h"
#include "foundation/RunState.h"
#include "foundation/enums/HeroID.h"

namespace qm {
namespace {

/// Pictures are cached for the whole process, so only the first load of a run is as slow as a launch.
/// Each iteration is a run of its own that starts with no tables, as a launch does, and leaves none behind.
void LoadAllTables(benchmark::State& state) {
  for (auto _ : state) {
    const RunState run;
    GameData::staticData->Load();
    for (int index = 0; const CampaignMapData* map = StaticTable<StaticCampaignData>().GetMapData(index); ++index)
      map->stages();
  }
}
BENCHMARK(LoadAllTables)->Unit(benchmark::kMillisecond)->Iterations(1);

void ForcedSaveOfALargeRoster(benchmark::State& state) {
  const auto folder = std::filesystem::temp_directory_path() / ("quillmoor-bench-" + std::to_string(getpid()));
  {
    Game game({.dataFolder = folder, .seed = 1});
    game.LoadWithoutLogin();
    ItemUtils::Receive({RewardData::Hero(HeroID::Kenji, Rarity::Elite, 500),
                        RewardData::RandomGear(GearSlotType::Ring, Rarity::Mythical, 300)},
                       false, false, "");
    for (auto _ : state) {
      // The store passes over texts that are as before, so the two large parts have to differ.
      ItemUtils::Receive(RewardData::Fragments({HeroID::Kenji}, 1), false, false, "");
      SavePart<UserGearData>().AccumulateLevels(6);
      GameData::userData->Save(true);
    }
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(ForcedSaveOfALargeRoster)->Unit(benchmark::kMillisecond)->UseRealTime();

void LateGameBotTeam(benchmark::State& state) {
  Game game({.seed = 1});
  game.LoadWithoutLogin();
  for (auto _ : state) {
    benchmark::DoNotOptimize(GameUtils::CreateRandomTeam(1.2e7f, RandomTeamDifficulty::ByLevel, false, 240));
  }
}
BENCHMARK(LateGameBotTeam)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace qm
