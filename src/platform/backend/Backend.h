#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/backend/Accounts.h"
#include "platform/backend/CollectionRules.h"
#include "platform/backend/Database.h"
#include "platform/backend/PasswordHashing.h"
#include "platform/backend/Protocol.h"

namespace qm {

/// Accounts and documents, and the rights between them: the same inside the game and inside the server.
/// All its state is in the database, and any thread may call it.
class Backend {
 public:
  static constexpr size_t kLargestRequestBytes = 4 << 20;
  /// What a request may make the parser build, whatever its size in bytes.
  static constexpr JsonLimits kRequestLimits = {.mostValues = 100'000, .longestText = 64 << 10};
  /// The documents that one address may read at once, and then each second: a query costs as many as it asks for.
  static constexpr int kReadBurst = 20'000;
  static constexpr int kReadsPerSecond = 5'000;

  /// `collections` and `clock` outlive the back end.
  Backend(std::unique_ptr<Database> database, const CollectionCatalog& collections, const Clock& clock = SystemTime());

  static const Clock& SystemTime();

  using Answer = std::function<void(BackendReply)>;

  /// Takes a `BackendRequest` as JSON text, from anyone; `callerAddress` says from where, and is empty inside the
  /// game. Never throws.
  BackendReply Handle(std::string_view requestText, const std::string& callerAddress = "");
  /// The same for a server's many callers: a password is hashed on threads of their own, and a request that would
  /// wait too long for them is refused. `answer` is called once, maybe later and from another thread.
  void Handle(std::string_view requestText, const std::string& callerAddress, const Answer& answer);
  /// Answers no sign-in that waits for its password's hash, and waits for those being hashed, whose answers hold on
  /// to what their server has made.
  void StopHashing() { hashing.Stop(); }

  // For the operator, past all rights.

  Accounts& GetAccounts() { return accounts; }
  /// Refuses a document that exists, so that nothing is replaced by mistake.
  void AddDocument(const DocumentPath& collection, const std::string& id, const Json& document);

 private:
  /// Without `hashing`, passwords are hashed on the caller's thread.
  void Handle(std::string_view requestText, const std::string& callerAddress, PasswordHashing* hashing,
              const Answer& answer);
  void CheckPassword(const BackendRequest& request, const std::string& callerAddress, PasswordHashing* hashing,
                     const Answer& answer);
  Json Perform(const BackendRequest& request, const std::string& callerAddress);
  Json PerformOnDocuments(const BackendRequest& request);

  std::unique_ptr<Database> database;
  const CollectionCatalog& collections;
  const Clock& clock;
  Accounts accounts;
  AddressMeter reads;
  /// Last, so that its jobs end before what they use.
  PasswordHashing hashing;
};

}  // namespace qm
