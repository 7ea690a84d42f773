#include "platform/backend/Accounts.h"

#include <sodium.h>

#include <algorithm>
#include <ctime>

#include "engine/core/Lists.h"
#include "engine/core/Strings.h"
#include "platform/backend/Refusal.h"

namespace qm {
namespace {

constexpr int kUserIdBytes = 14;
constexpr int kTokenBytes = 32;
constexpr int kFreeTries = 5;
constexpr int kMostDoublings = 9;  // A quarter of an hour, roughly.

std::string ToHex(const std::vector<unsigned char>& bytes) {
  std::string hex(bytes.size() * 2, '\0');
  sodium_bin2hex(hex.data(), hex.size() + 1, bytes.data(), bytes.size());
  return hex;
}

std::string HashToken(const std::string& token) {
  std::vector<unsigned char> hash(crypto_generichash_BYTES);
  crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(token.data()), token.size(),
                     nullptr, 0);
  return ToHex(hash);
}

std::string HashPassword(const std::string& password) {
  char hash[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str_alg(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                            crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0) {
    throw std::runtime_error("There is not enough memory to hash a password.");
  }
  return hash;
}

int64_t SecondsToWait(int failures) {
  return failures < kFreeTries ? 0 : 2 << std::min(failures - kFreeTries, kMostDoublings);
}

[[noreturn]] void RefuseCredentials() {
  throw Refusal(ReplyStatus::NotSignedIn, "The account name or the password is wrong.");
}

}  // namespace

std::string RandomId(int bytes) {
  std::vector<unsigned char> random(bytes);
  randombytes_buf(random.data(), random.size());
  return ToHex(random);
}

Accounts::Accounts(Database& database) : database(database) {
  if (sodium_init() < 0) throw std::runtime_error("The source of random numbers cannot be used.");
  database.Migrate([](SqlConnection& sql) {
    sql.Run(R"(CREATE TABLE IF NOT EXISTS accounts (
                 id TEXT PRIMARY KEY, name TEXT NOT NULL UNIQUE, password_hash TEXT NOT NULL,
                 is_admin INTEGER NOT NULL DEFAULT 0, failures INTEGER NOT NULL DEFAULT 0, tried_at BIGINT NOT NULL DEFAULT 0))");
    sql.Run("CREATE TABLE IF NOT EXISTS sessions (token_hash TEXT PRIMARY KEY, account_id TEXT NOT NULL)");
  });
}

Session Accounts::SignUp(const std::string& name, const std::string& password) {
  if (!IsValidAccountName(name)) throw Refusal(ReplyStatus::Malformed, "This cannot be an account name.");
  if (!IsValidPassword(password)) throw Refusal(ReplyStatus::Malformed, "The password is too short or too long.");
  const auto created = database.Run(
      "INSERT INTO accounts (id, name, password_hash) VALUES ($1, $2, $3) ON CONFLICT DO NOTHING RETURNING id",
      {RandomId(kUserIdBytes), ToLower(name), HashPassword(password)});
  if (created.empty()) throw Refusal(ReplyStatus::NameTaken, "This account name is taken.");
  return OpenSession(created[0][0], name);
}

Session Accounts::SignIn(const std::string& name, const std::string& password) {
  if (!IsValidAccountName(name) || !IsValidPassword(password)) RefuseCredentials();
  std::string userId;
  std::string passwordHash;
  // A try counts as failed until it is verified, so that guesses made side by side gain nothing.
  database.Transaction([&](SqlConnection& sql) {
    const auto found = sql.Run(
        "UPDATE accounts SET failures = failures + 1 WHERE name = $1 RETURNING id, password_hash, failures, tried_at",
        {ToLower(name)});
    if (found.empty()) RefuseCredentials();
    userId = found[0][0];
    passwordHash = found[0][1];
    const int64_t now = std::time(nullptr);
    const int64_t wait = SecondsToWait(std::stoi(found[0][2]) - 1);
    if (wait > 0 && now < std::stoll(found[0][3]) + wait)
      throw Refusal(ReplyStatus::TooManyTries, "There were too many tries. Wait a moment.");
    sql.Run("UPDATE accounts SET tried_at = $1 WHERE id = $2", {std::to_string(now), userId});
  });
  if (crypto_pwhash_str_verify(passwordHash.c_str(), password.data(), password.size()) != 0) RefuseCredentials();
  database.Run("UPDATE accounts SET failures = 0 WHERE id = $1", {userId});
  return OpenSession(userId, name);
}

Session Accounts::OpenSession(const std::string& userId, const std::string& name) {
  Session session{userId, name, RandomId(kTokenBytes)};
  database.Run("INSERT INTO sessions (token_hash, account_id) VALUES ($1, $2)", {HashToken(session.token), userId});
  return session;
}

void Accounts::SignOut(const std::string& token) {
  database.Run("DELETE FROM sessions WHERE token_hash = $1", {HashToken(token)});
}

std::optional<Account> Accounts::FindByToken(const std::string& token) {
  if (token.empty()) return std::nullopt;
  const auto found = database.Run(
      "SELECT id, is_admin FROM sessions JOIN accounts ON id = account_id WHERE token_hash = $1", {HashToken(token)});
  if (found.empty()) return std::nullopt;
  return Account{found[0][0], found[0][1] == "1"};
}

std::string Accounts::MakeAdmin(const std::string& name) {
  const auto found = database.Run("UPDATE accounts SET is_admin = 1 WHERE name = $1 RETURNING id", {ToLower(name)});
  if (found.empty()) throw Refusal(ReplyStatus::NotFound, "There is no such account.");
  return found[0][0];
}

std::vector<std::string> Accounts::AdminIds() {
  return Mapped(database.Run("SELECT id FROM accounts WHERE is_admin = 1 ORDER BY id"),
                [](const auto& row) { return row[0]; });
}

}  // namespace qm
