#pragma once

#include <optional>
#include <string>
#include <vector>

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
class Accounts {
 public:
  explicit Accounts(Database& database);

  Session SignUp(const std::string& name, const std::string& password);
  /// After five wrong passwords in a row, each further try has to wait twice as long as the last.
  Session SignIn(const std::string& name, const std::string& password);
  void SignOut(const std::string& token);
  std::optional<Account> FindByToken(const std::string& token);

  /// Gives the account's user id.
  std::string MakeAdmin(const std::string& name);
  std::vector<std::string> AdminIds();

 private:
  Session OpenSession(const std::string& userId, const std::string& name);

  Database& database;
};

}  // namespace qm
