/*
 * Keeps the preferences in one SQLite table: the constructor reads the rows into `values`, and
 * `Store` writes a flush's changes in one transaction. Results travel as SQLite codes, which the
 * constructor sorts into usable, damaged and otherwise unusable. `database` stays empty when the
 * file was missing or set aside, and `Store` then opens it. Error texts belong to the connection,
 * so they must be read before another call on it or its closing.
 */
#include "platform/SqlitePreferences.h"
#include "platform/PrivateFiles.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cerrno>
#include <stdexcept>

namespace qm {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value TEXT NOT NULL)";

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

Statement Prepare(sqlite3* database, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
  return {statement, &sqlite3_finalize};
}

// `SQLITE_STATIC` makes SQLite keep a pointer rather than a copy, so `text` must stay alive and
// unchanged until the statement has run.
void Bind(const Statement& statement, int index, const std::string& text) {
  sqlite3_bind_text(statement.get(), index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

// SQLite gives a null pointer for a value of no bytes; the length of 0 then makes an empty string.
std::string Column(const Statement& statement, int index) {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement.get(), index));
  return {bytes, bytes + sqlite3_column_bytes(statement.get(), index)};
}

/// A plain `SQLITE_ERROR` from our fixed statements means that the table is not ours.
bool MeansDamage(int result) { return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR; }

bool IsEmptyFile(const fs::path& file) {
  std::error_code unreadable;
  return fs::file_size(file, unreadable) == 0 && !unreadable;
}

// With `save.db.damaged-1` already there, `save.db` becomes `save.db.damaged-2`, so that an
// earlier copy is not overwritten.
fs::path SetAside(const fs::path& file) {
  fs::path target;
  for (int number = 1; target.empty() || fs::exists(target); ++number) {
    target = fmt::format("{}.damaged-{}", file.string(), number);
  }
  fs::rename(file, target);
  std::error_code thereIsNoJournal;
  // The journal has to follow under the matching name, as SQLite could otherwise apply it to a new
  // file at the old path.
  fs::rename(file.string() + "-journal", target.string() + "-journal", thereIsNoJournal);
  return target;
}

}  // namespace

void SqlitePreferences::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }

SqlitePreferences::SqlitePreferences(const fs::path& file) : path(file) {
  // A new file is made by its first flush, so that an empty one was emptied by something else.
  if (!fs::exists(file)) return;
  // SQLite would open a file of no bytes as a valid new database, so emptiness is tested first and
  // counted as damage.
  const int result = IsEmptyFile(file) ? SQLITE_NOTADB : OpenAndRead(file);
  if (MeansDamage(result)) {
    database.reset();
    values.clear();
    setAsideFile = SetAside(file);
  } else if (result != SQLITE_OK) {
    throw std::runtime_error(
        fmt::format("The save file {} cannot be used: {}.", file.string(), sqlite3_errstr(result)));
  }
}

bool SqlitePreferences::OpenNewFile() {
  if (OpenAndRead(path) == SQLITE_OK) return true;
  // Comes before the reset, as the message is read from the connection. With `database` empty
  // again, the next flush makes a new attempt.
  ReportFailure();
  database.reset();
  return false;
}

int SqlitePreferences::OpenAndRead(const fs::path& file) {
  sqlite3* opened = nullptr;
  CreatePrivateFile(file);  // SQLite gives its journal the same rights.
  int result = sqlite3_open(file.c_str(), &opened);
  // Taken over before the check, as SQLite usually hands out a connection even when opening fails,
  // and that one must be closed too.
  database.reset(opened);
  if (result != SQLITE_OK) return result;

  // A new file gets its table with its first flush, so that a launch that stores nothing writes nothing.
  const Statement table = Prepare(opened, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'preferences'");
  if (!table) return sqlite3_errcode(opened);
  result = sqlite3_step(table.get());
  if (result == SQLITE_DONE) return SQLITE_OK;
  if (result != SQLITE_ROW) return result;
  hasTable = true;

  const Statement rows = Prepare(opened, "SELECT key, value FROM preferences");
  if (!rows) return sqlite3_errcode(opened);
  while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) values[Column(rows, 0)] = Column(rows, 1);
  return result == SQLITE_DONE ? SQLITE_OK : result;
}

FlushFailure SqlitePreferences::Store(const Changes& changes) {
  if (!database && !OpenNewFile()) return FlushFailure::NotWritable;
  // `BEGIN IMMEDIATE` takes the write lock at the start, so that another writer shows here and not
  // halfway through the changes.
  bool isStored = Execute("BEGIN IMMEDIATE") == SQLITE_OK && (hasTable || Execute(kCreateTable) == SQLITE_OK);
  for (const auto& [key, value] : changes) isStored = isStored && StoreOne(key, value);
  if (isStored && Execute("COMMIT") == SQLITE_OK) {
    // Set only after the commit, as a rollback takes a newly created table away too.
    hasTable = true;
    return FlushFailure::None;
  }

  // Message and codes are read before `ROLLBACK`, which would replace them with its own.
  ReportFailure();
  const bool isDiskFull =
      sqlite3_errcode(database.get()) == SQLITE_FULL || sqlite3_system_errno(database.get()) == ENOSPC;
  Execute("ROLLBACK");
  return isDiskFull ? FlushFailure::DiskFull : FlushFailure::NotWritable;
}

void SqlitePreferences::ReportFailure() const {
  // `Flush` sets the failure only after `Store` returns, so this still sees how the flush before
  // went.
  if (!HasFailedFlush()) fmt::print(stderr, "The game could not be saved: {}.\n", sqlite3_errmsg(database.get()));
}

bool SqlitePreferences::StoreOne(const std::string& key, const std::optional<std::string>& value) {
  const Statement statement = Prepare(
      database.get(), value ? "REPLACE INTO preferences VALUES (?1, ?2)" : "DELETE FROM preferences WHERE key = ?1");
  if (!statement) return false;
  Bind(statement, 1, key);
  if (value) Bind(statement, 2, *value);
  return sqlite3_step(statement.get()) == SQLITE_DONE;
}

int SqlitePreferences::Execute(const char* sql) { return sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr); }

}  // namespace qm
