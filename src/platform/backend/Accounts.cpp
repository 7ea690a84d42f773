/*
 * Signs players up and in and recognises them by their session tokens. A password check has two
 * halves: `BeginSignUp` or `BeginSignIn` applies the limits and fills a `PasswordCheck`, and
 * `FinishPasswordCheck` hashes or compares the password and opens a session. The database holds
 * hashes of passwords and tokens, and account names in lower case. The limiters live in this
 * object, while the failures counted by account and address are kept in the database.
 */
#include "platform/backend/Accounts.h"

#include <sodium.h>

#include <algorithm>

#include "engine/core/Lists.h"
#include "engine/core/Strings.h"
#include "platform/backend/Refusal.h"

namespace qm {
namespace {

constexpr int kUserIdBytes = 14;
constexpr int kTokenBytes = 32;
constexpr int kFreeTries = 5;
constexpr int kMostDoublings = 9;  // A quarter of an hour, roughly.
constexpr int kSignUpBurst = 20;
constexpr TimeSpan kSignUpRefill = TimeSpan::FromSeconds(30);
constexpr int kSignInBurst = 30;
constexpr TimeSpan kSignInRefill = TimeSpan::FromSeconds(2);
/// Wrong passwords for one account, from anywhere.
constexpr int kFailedSignInBurst = 20;
constexpr TimeSpan kFailedSignInRefill = TimeSpan::FromSeconds(30);
/// A session's last use is written down at most this often.
constexpr int64_t kUseRecordedEverySeconds = 3600;

// `sodium_bin2hex` also writes a closing zero, which falls on the string's own terminator; hence
// the size plus one.
std::string ToHex(const std::vector<unsigned char>& bytes) {
  std::string hex(bytes.size() * 2, '\0');
  sodium_bin2hex(hex.data(), hex.size() + 1, bytes.data(), bytes.size());
  return hex;
}

// Sessions are stored under this hash, so the table alone yields no token to sign in with. The
// same token gives the same hash, which lets the queries find it.
std::string HashToken(const std::string& token) {
  std::vector<unsigned char> hash(crypto_generichash_BYTES);
  crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(token.data()), token.size(),
                     nullptr, 0);
  return ToHex(hash);
}

// Up to 4 failures cost no wait; 5 give 2 << 0 = 2 seconds, 6 give 4, and from 14 on it stays at 2
// << 9 = 1024.
int64_t SecondsToWait(int failures) {
  return failures < kFreeTries ? 0 : 2 << std::min(failures - kFreeTries, kMostDoublings);
}

[[noreturn]] void RefuseCredentials() {
  throw Refusal(ReplyStatus::NotSignedIn, "The account name or the password is wrong.");
}

[[noreturn]] void RefuseTries() {
  throw Refusal(ReplyStatus::TooManyTries, "There were too many tries. Wait a moment.");
}

}  // namespace

std::string RandomId(int bytes) {
  std::vector<unsigned char> random(bytes);
  randombytes_buf(random.data(), random.size());
  return ToHex(random);
}

Accounts::Accounts(Database& database, const Clock& clock)
    : database(database),
      clock(clock),
      signUps(clock, kSignUpBurst, kSignUpRefill),
      signIns(clock, kSignInBurst, kSignInRefill),
      failedSignIns(clock, kFailedSignInBurst, kFailedSignInRefill) {
  // `sodium_init` returns 1 when it has run before, so only a negative result is a failure.
  if (sodium_init() < 0) throw std::runtime_error("The source of random numbers cannot be used.");
  database.Migrate([](SqlConnection& sql) {
    sql.Run(R"(CREATE TABLE IF NOT EXISTS accounts (
                 id TEXT PRIMARY KEY, name TEXT NOT NULL UNIQUE, password_hash TEXT NOT NULL,
                 is_admin INTEGER NOT NULL DEFAULT 0))");
    sql.Run(R"(CREATE TABLE IF NOT EXISTS sign_in_failures (
                 account_id TEXT NOT NULL, address TEXT NOT NULL, failures INTEGER NOT NULL, tried_at BIGINT NOT NULL,
                 PRIMARY KEY (account_id, address)))");
    // Sessions once had no end; those are dropped, and their players sign in again.
    sql.Run("DROP TABLE IF EXISTS sessions");
    sql.Run(R"(CREATE TABLE IF NOT EXISTS account_sessions (
                 token_hash TEXT PRIMARY KEY, account_id TEXT NOT NULL, opened_at BIGINT NOT NULL, used_at BIGINT NOT NULL))");
  });
}

int64_t Accounts::Now() const { return static_cast<int64_t>(clock.UtcNow().SinceEpoch().TotalSeconds()); }

void Accounts::UseHasher(PasswordHasher& other) {
  hasher = &other;
  // Made now, so that the first sign-in under an unknown name is not slowed by this hash as well.
  NobodysPasswordHash();
}

const std::string& Accounts::NobodysPasswordHash() {
  // `call_once` makes threads that arrive together share one hash. Its password is random and kept
  // nowhere.
  std::call_once(nobodysPasswordHashed, [this] { nobodysPasswordHash = hasher->Hash(RandomId(kTokenBytes)); });
  return nobodysPasswordHash;
}

PasswordCheck Accounts::BeginSignUp(const std::string& name, const std::string& password, const std::string& address) {
  if (!IsValidAccountName(name)) throw Refusal(ReplyStatus::Malformed, "This cannot be an account name.");
  if (!IsValidPassword(password)) throw Refusal(ReplyStatus::Malformed, "The password is too short or too long.");
  // Comes after the checks of form, so that a malformed name or password uses up no try.
  if (!signUps.TryTake(address)) RefuseTries();
  return {.isSignUp = true, .name = name, .password = password, .address = address};
}

PasswordCheck Accounts::BeginSignIn(const std::string& name, const std::string& password, const std::string& address) {
  // Answers as a wrong password does, since sign-up lets no such name or password through.
  if (!IsValidAccountName(name) || !IsValidPassword(password)) RefuseCredentials();
  if (!signIns.TryTake(address)) RefuseTries();
  // A try counts as failed until it is verified, so that guesses made side by side gain nothing; one refused before
  // its hash is no try at all, lest one address that waits out its own tries use up the account's.
  if (!failedSignIns.TryTake(ToLower(name))) RefuseTries();
  try {
    return CheckTriesOf(name, password, address);
  } catch (...) {
    failedSignIns.GiveBack(ToLower(name));
    throw;
  }
}

PasswordCheck Accounts::CheckTriesOf(const std::string& name, const std::string& password, const std::string& address) {
  PasswordCheck check{.name = name, .password = password, .address = address};
  database.Transaction([&](SqlConnection& sql) {
    const auto found = sql.Run("SELECT id, password_hash FROM accounts WHERE name = $1", {ToLower(name)});
    if (!found.empty()) {
      check.userId = found[0][0];
      check.passwordHash = found[0][1];
    }
    // A name without an account is counted as one with, by the name, which no user id can be: else the wait that
    // follows five wrong passwords would tell which names have an account.
    const std::string triedAccount = found.empty() ? "name:" + ToLower(name) : check.userId;
    // Counts this try as failed before the password is checked; a right one deletes the row in
    // `FinishSignIn`. The old `tried_at` comes back, as the conflict branch changes only
    // `failures`.
    const auto tries = sql.Run(
        R"(INSERT INTO sign_in_failures (account_id, address, failures, tried_at) VALUES ($1, $2, 1, 0)
             ON CONFLICT (account_id, address) DO UPDATE SET failures = sign_in_failures.failures + 1
             RETURNING failures, tried_at)",
        {triedAccount, address});
    // The returned count includes this try, hence the minus one. With five failures before it, the
    // last at second 1000, the row says 6, the wait is 2 and a try before 1002 is refused. A first
    // try has no wait.
    const int64_t wait = SecondsToWait(std::stoi(tries[0][0]) - 1);
    if (wait > 0 && Now() < std::stoll(tries[0][1]) + wait) RefuseTries();
    // Reached only by a try that is let through, so a refused one does not start the wait afresh.
    sql.Run("UPDATE sign_in_failures SET tried_at = $1 WHERE account_id = $2 AND address = $3",
            {std::to_string(Now()), triedAccount, address});
  });
  // Whether the name has an account must not show in how long the answer takes.
  if (check.userId.empty()) check.passwordHash = NobodysPasswordHash();
  return check;
}

Session Accounts::FinishPasswordCheck(const PasswordCheck& check) {
  return check.isSignUp ? FinishSignUp(check) : FinishSignIn(check);
}

Session Accounts::FinishSignUp(const PasswordCheck& check) {
  // The unique name decides between sign-ups that run side by side: the loser gets no row back,
  // where a look-up beforehand could let both pass.
  const auto created = database.Run(
      "INSERT INTO accounts (id, name, password_hash) VALUES ($1, $2, $3) ON CONFLICT DO NOTHING RETURNING id",
      {RandomId(kUserIdBytes), ToLower(check.name), hasher->Hash(check.password)});
  if (created.empty()) throw Refusal(ReplyStatus::NameTaken, "This account name is taken.");
  return OpenSession(created[0][0], check.name);
}

Session Accounts::FinishSignIn(const PasswordCheck& check) {
  // The hash is checked first, so that an unknown name takes as long as a known one; the empty
  // user id then refuses even a match.
  if (!hasher->IsPasswordOf(check.passwordHash, check.password) || check.userId.empty()) RefuseCredentials();
  // Undoes what `BeginSignIn` took; after a wrong password it stays taken.
  failedSignIns.GiveBack(ToLower(check.name));
  database.Run("DELETE FROM sign_in_failures WHERE account_id = $1 AND address = $2", {check.userId, check.address});
  return OpenSession(check.userId, check.name);
}

Session Accounts::OpenSession(const std::string& userId, const std::string& name) {
  Session session{userId, name, RandomId(kTokenBytes)};
  const std::string now = std::to_string(Now());
  database.Transaction([&](SqlConnection& sql) {
    // Sweeps out this account's sessions that have run out, by idle time or by age, which
    // `FindByToken` would no longer accept.
    sql.Run("DELETE FROM account_sessions WHERE account_id = $1 AND (used_at < $2 OR opened_at < $3)",
            {userId, std::to_string(Now() - static_cast<int64_t>(kLongestIdleSession.TotalSeconds())),
             std::to_string(Now() - static_cast<int64_t>(kLongestSession.TotalSeconds()))});
    sql.Run("INSERT INTO account_sessions (token_hash, account_id, opened_at, used_at) VALUES ($1, $2, $3, $3)",
            {HashToken(session.token), userId, now});
  });
  return session;
}

void Accounts::SignOut(const std::string& token) {
  database.Run("DELETE FROM account_sessions WHERE token_hash = $1", {HashToken(token)});
}

std::optional<Account> Accounts::FindByToken(const std::string& token) {
  if (token.empty()) return std::nullopt;
  const int64_t now = Now();
  // A session must pass both limits, so even steady use does not carry it beyond
  // `kLongestSession`.
  const auto found = database.Run(
      R"(SELECT id, is_admin, used_at FROM account_sessions JOIN accounts ON id = account_id
           WHERE token_hash = $1 AND used_at >= $2 AND opened_at >= $3)",
      {HashToken(token), std::to_string(now - static_cast<int64_t>(kLongestIdleSession.TotalSeconds())),
       std::to_string(now - static_cast<int64_t>(kLongestSession.TotalSeconds()))});
  if (found.empty()) return std::nullopt;
  // Last recorded at 1000, a use is written again from 4600 on. The stored time can thus lag by up
  // to an hour, and idle time is counted from it.
  if (std::stoll(found[0][2]) + kUseRecordedEverySeconds <= now) {
    database.Run("UPDATE account_sessions SET used_at = $1 WHERE token_hash = $2",
                 {std::to_string(now), HashToken(token)});
  }
  return Account{found[0][0], found[0][1] == "1"};
}

std::string Accounts::MakeAdmin(const std::string& name) {
  // An account that is an admin already still matches and returns its id, so the call can be
  // repeated.
  const auto found = database.Run("UPDATE accounts SET is_admin = 1 WHERE name = $1 RETURNING id", {ToLower(name)});
  if (found.empty()) throw Refusal(ReplyStatus::NotFound, "There is no such account.");
  return found[0][0];
}

std::vector<std::string> Accounts::AdminIds() {
  return Mapped(database.Run("SELECT id FROM accounts WHERE is_admin = 1 ORDER BY id"),
                [](const auto& row) { return row[0]; });
}

}  // namespace qm
