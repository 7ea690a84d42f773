#pragma once

#include <memory>
#include <string_view>

#include "platform/backend/Accounts.h"
#include "platform/backend/CollectionRules.h"
#include "platform/backend/Database.h"
#include "platform/backend/Protocol.h"

namespace qm {

/// Accounts and documents, and the rights between them: the same inside the game and inside the server.
/// All its state is in the database, and any thread may call it.
class Backend {
 public:
  static constexpr size_t kLargestRequestBytes = 4 << 20;
  /// What a request may make the parser build, whatever its size in bytes.
  static constexpr JsonLimits kRequestLimits = {.mostValues = 100'000, .longestText = 64 << 10};

  /// `collections` and `clock` outlive the back end.
  Backend(std::unique_ptr<Database> database, const CollectionCatalog& collections, const Clock& clock = SystemTime());

  static const Clock& SystemTime();

  /// Takes a `BackendRequest` as JSON text, from anyone; `callerAddress` says from where, and is empty inside the
  /// game. Never throws.
  BackendReply Handle(std::string_view requestText, const std::string& callerAddress = "");

  // For the operator, past all rights.

  Accounts& GetAccounts() { return accounts; }
  /// Refuses a document that exists, so that nothing is replaced by mistake.
  void AddDocument(const DocumentPath& collection, const std::string& id, const Json& document);

 private:
  Json Perform(const BackendRequest& request, const std::string& callerAddress);
  Json PerformOnDocuments(const BackendRequest& request);

  std::unique_ptr<Database> database;
  const CollectionCatalog& collections;
  Accounts accounts;
};

}  // namespace qm
