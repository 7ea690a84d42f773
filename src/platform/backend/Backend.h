#pragma once

#include <memory>
#include <string_view>

#include "platform/backend/Accounts.h"
#include "platform/backend/Database.h"
#include "platform/backend/Protocol.h"

namespace qm {

/// Accounts and documents, and the rights between them: the same inside the game and inside the server.
/// All its state is in the database, and any thread may call it.
class Backend {
 public:
  static constexpr size_t kLargestRequestBytes = 4 << 20;

  explicit Backend(std::unique_ptr<Database> database);

  /// Takes a `BackendRequest` as JSON text, from anyone. Never throws.
  BackendReply Handle(std::string_view requestText);

  // For the operator, past all rights.

  Accounts& GetAccounts() { return accounts; }
  /// Refuses a code that exists, so that its counter is never reset by mistake.
  void AddGiftcode(std::string_view code, Json document);

 private:
  Json Perform(const BackendRequest& request);
  Json PerformOnDocuments(const BackendRequest& request);

  std::unique_ptr<Database> database;
  Accounts accounts;
};

}  // namespace qm
