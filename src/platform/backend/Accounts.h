#pragma once

#include <optional>
#include <semaphore>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/backend/AddressMeter.h"
#include "platform/backend/Database.h"
#include "platform/backend/Protocol.h"

namespace qm {

struct Account {
  std::string userId;
  bool isAdmin = false;
};

/// Hexadecimal, so that it is one path segment and cannot begin with "bot".
std::string RandomId(int bytes);

/// Names, passwords and sessions. Only hashes of passwords and tokens are stored. What is refused throws a `Refusal`.
/// `address` says where a request comes from; the game's own back end gives the empty one.
class Accounts {
 public:
  static constexpr TimeSpan kLongestIdleSession = TimeSpan::FromDays(30);
  static constexpr TimeSpan kLongestSession = TimeSpan::FromDays(90);

  Accounts(Database& database, const Clock& clock);

  /// Each address may open a few accounts at once, then one in so long.
  Session SignUp(const std::string& name, const std::string& password, const std::string& address = "");
  /// Each sign-in gives a new token. After five wrong passwords in a row from one address, each further try from there
  /// has to wait twice as long as the last; other addresses, the owner's among them, are not held up.
  Session SignIn(const std::string& name, const std::string& password, const std::string& address = "");
  void SignOut(const std::string& token);
  /// A session ends once unused for `kLongestIdleSession`, and in any case after `kLongestSession`.
  std::optional<Account> FindByToken(const std::string& token);

  /// Gives the account's user id.
  std::string MakeAdmin(const std::string& name);
  std::vector<std::string> AdminIds();

 private:
  Session OpenSession(const std::string& userId, const std::string& name);
  int64_t Now() const;
  std::string HashPassword(const std::string& password);
  bool IsPasswordOf(const std::string& passwordHash, const std::string& password);

  Database& database;
  const Clock& clock;
  AddressMeter signUps;
  AddressMeter signIns;
  /// Each hash takes 64 MiB while it runs.
  std::counting_semaphore<> hashing{4};
};

}  // namespace qm
