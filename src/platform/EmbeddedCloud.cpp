/*
 * Runs the back end inside the process: Transmit hands it the request text directly, and only the
 * answer waits for a later frame.
 */
#include "platform/Cloud.h"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/backend/Backend.h"
#include "platform/backend/SqliteDatabase.h"

namespace qm {

EmbeddedCloud::EmbeddedCloud(std::filesystem::path folder, const CollectionCatalog& collections, const Clock& clock)
    : Cloud(folder, ""), dataFolder(std::move(folder)), collections(collections), clock(clock) {}

// Defined here because destroying the unique_ptr needs the complete Backend, which the header only
// declares.
EmbeddedCloud::~EmbeddedCloud() = default;

Backend& EmbeddedCloud::GetBackend() {
  // If opening throws, backend stays null and the next request tries again.
  if (!backend) backend = std::make_unique<Backend>(OpenSqliteDatabase(dataFolder), collections, clock);
  return *backend;
}

void EmbeddedCloud::Transmit(std::string requestText, Callback<BackendReply> onReply) {
  try {
    AnswerLater(onReply, GetBackend().Handle(requestText));
  } catch (const std::runtime_error& unopened) {
    fmt::print(stderr, "{}\n", unopened.what());
    AnswerLater(onReply, {ReplyStatus::Failed});
  }
}

}  // namespace qm
