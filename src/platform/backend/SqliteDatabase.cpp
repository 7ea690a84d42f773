/*
 * Keeps the back end's data in SQLite through a single connection. `Transaction` hands that
 * connection to the work, and the mutex lets one transaction run at a time. Work must not start
 * another one on the same database, as the mutex is not recursive.
 */
#include "platform/backend/SqliteDatabase.h"
#include "platform/PrivateFiles.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <mutex>

namespace qm {
namespace {

namespace fs = std::filesystem;

constexpr int kBusyMilliseconds = 5000;

class SqliteDatabase final : public Database, private SqlConnection {
 public:
  explicit SqliteDatabase(const fs::path& file) {
    sqlite3* opened = nullptr;
    if (!file.empty()) CreatePrivateFile(file);  // SQLite gives its journal the same rights.
    const int result = sqlite3_open(file.empty() ? ":memory:" : file.c_str(), &opened);
    // Owned before the check, since SQLite may return a handle even when opening fails; it holds
    // the error message and must be closed.
    handle.reset(opened);
    Check(result);
    sqlite3_busy_timeout(opened, kBusyMilliseconds);
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = FULL");
  }

  void Transaction(const Work& work) override {
    const std::scoped_lock lock(mutex);
    // Takes the write lock at the start, so a transaction that reads first cannot fail later when
    // it turns to writing.
    Run("BEGIN IMMEDIATE");
    try {
      work(*this);
      Run("COMMIT");
    } catch (...) {
      // Called directly rather than through `Run`, so that a failing rollback does not replace the
      // exception being rethrown.
      sqlite3_exec(handle.get(), "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
  }

 private:
  Rows Run(const std::string& sql, const Parameters& parameters = {}) override {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(handle.get(), sql.c_str(), -1, &prepared, nullptr));
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(prepared, sqlite3_finalize);
    for (size_t index = 0; index < parameters.size(); ++index) {
      // Looked up by name, because SQLite numbers `$1` and `$2` by first appearance, not by their
      // digits.
      const int place = sqlite3_bind_parameter_index(prepared, fmt::format("${}", index + 1).c_str());
      // A parameter without a value stays unbound, which SQLite reads as NULL. The text is not
      // copied, so `parameters` must outlive the statement, as it does here.
      if (const auto& text = parameters[index])
        Check(sqlite3_bind_text64(prepared, place, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8));
    }
    Rows rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW) rows.push_back(ReadRow(prepared));
    if (result != SQLITE_DONE) Check(result);
    return rows;
  }

  static std::vector<std::string> ReadRow(sqlite3_stmt* statement) {
    std::vector<std::string> row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
      const unsigned char* text = sqlite3_column_text(statement, column);
      // NULL and an empty text both come back as "".
      row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
    return row;
  }

  void Check(int result) const {
    if (result != SQLITE_OK) throw std::runtime_error(fmt::format("SQLite: {}", sqlite3_errmsg(handle.get())));
  }

  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> handle{nullptr, sqlite3_close};
  std::mutex mutex;
};

}  // namespace

std::unique_ptr<Database> OpenSqliteDatabase(const fs::path& dataFolder) {
  return std::make_unique<SqliteDatabase>(dataFolder.empty() ? fs::path() : dataFolder / "online.db");
}

}  // namespace qm
