#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/backend/AddressMeter.h"
#include "platform/backend/Database.h"
#include "platform/backend/PasswordHasher.h"
#include "platform/backend/Protocol.h"

namespace qm {

struct Account {
  std::string userId;
  bool isAdmin = false;
};

/// A sign-up or a sign-in that has passed every check but its password, whose hash is slow.
struct PasswordCheck {
  bool isSignUp = false;
  std::string name;
  std::string password;
  std::string address;
  /// A sign-in's account, empty if there is none.
  std::string userId;
  /// What a sign-in's password must fit: the account's hash, or one that no password fits.
  std::string passwordHash;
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
  Session SignUp(const std::string& name, const std::string& password, const std::string& address = "") {
    return FinishPasswordCheck(BeginSignUp(name, password, address));
  }
  /// Each sign-in gives a new token. After five wrong passwords in a row from one address, each further try from there
  /// has to wait twice as long as the last; other addresses, the owner's among them, are not held up. Wrong passwords
  /// for one account are also metered from all addresses together, and a name without an account counts as one.
  Session SignIn(const std::string& name, const std::string& password, const std::string& address = "") {
    return FinishPasswordCheck(BeginSignIn(name, password, address));
  }
  /// The quick part of each, which refuses what it can before a password is hashed.
  PasswordCheck BeginSignUp(const std::string& name, const std::string& password, const std::string& address);
  PasswordCheck BeginSignIn(const std::string& name, const std::string& password, const std::string& address);
  /// Hashes the password, which takes a while, and opens the session.
  Session FinishPasswordCheck(const PasswordCheck& check);
  void SignOut(const std::string& token);
  /// A session ends once unused for `kLongestIdleSession`, and in any case after `kLongestSession`.
  std::optional<Account> FindByToken(const std::string& token);

  /// From now on passwords are hashed by `other`, which outlives these accounts; the hash for names without an
  /// account is made at once, so that no request waits for it.
  void UseHasher(PasswordHasher& other);

  /// Gives the account's user id.
  std::string MakeAdmin(const std::string& name);
  std::vector<std::string> AdminIds();

 private:
  Session OpenSession(const std::string& userId, const std::string& name);
  Session FinishSignUp(const PasswordCheck& check);
  Session FinishSignIn(const PasswordCheck& check);
  /// Refuses a sign-in whose address must wait before it tries the account again, else finds the account.
  PasswordCheck CheckTriesOf(const std::string& name, const std::string& password, const std::string& address);
  int64_t Now() const;
  /// A hash made once, of a password that nobody knows, so that a name without an account costs a hash as well.
  const std::string& NobodysPasswordHash();

  Database& database;
  const Clock& clock;
  PasswordHasher inThisThread;
  PasswordHasher* hasher = &inThisThread;
  AddressMeter signUps;
  AddressMeter signIns;
  /// By account name.
  AddressMeter failedSignIns;
  std::once_flag nobodysPasswordHashed;
  std::string nobodysPasswordHash;
};

}  // namespace qm
