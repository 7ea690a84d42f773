/*
 * Times a ranking query through `Backend::Handle`. The table is filled and the request written
 * before the timed loop, so neither counts.
 */
#include <benchmark/benchmark.h>

#include "data/online/GameCollections.h"
#include "engine/core/Random.h"
#include "platform/backend/Backend.h"
#include "platform/backend/DocumentCollection.h"
#include "platform/backend/SqliteDatabase.h"

namespace qm {
namespace {

/// The best 60 of so many campaign entries, from request text to reply.
void LeaderboardQuery(benchmark::State& state) {
  std::unique_ptr<Database> database = OpenSqliteDatabase({});
  // A single transaction for all the entries spares a commit for each.
  database->Transaction([&](SqlConnection& sql) {
    DocumentCollection::CreateTables(sql);
    DocumentCollection entries(sql, GameCollections(), {Collections::collectionCampaignRanking});
    for (int player = 0; player < state.range(0); ++player) {
      // At 100,000 players about 190 share each stage, so `time` decides the order among them.
      entries.Set(std::to_string(player),
                  Json::MakeObject({{"stageId", Random::Range(501, 1021)}, {"time", Random::Range(20, 180)}}));
    }
  });
  Backend backend(std::move(database), GameCollections());
  const std::string request = RequestText({.operation = Operation::Query,
                                           .path = {Collections::collectionCampaignRanking},
                                           .query = {.orderBy = {{"stageId", true}, {"time", false}}, .limit = 60}});
  for (auto _ : state) {
    // Both sizes exceed the limit of 60, so a full reply has exactly that many; a failed or
    // partial query can't pass as a fast one.
    if (backend.Handle(request).result.AsArray().size() != 60) state.SkipWithError("The query came back short.");
  }
}
BENCHMARK(LeaderboardQuery)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qm
