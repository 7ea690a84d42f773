/*
 * Runs each transaction on a PostgreSQL connection of its own, taken from a pool of idle ones or
 * newly opened. Begin() hands out a connection with BEGIN already sent, the work runs its
 * statements on it, and COMMIT or ROLLBACK ends the transaction before GiveBack() returns the
 * connection. The mutex guards the idle list alone and isn't held while a query runs.
 */
#include "server/PostgresDatabase.h"

#include <fmt/format.h>
#include <libpq-fe.h>

#include <mutex>

#include "engine/core/Lists.h"
#include "engine/core/Strings.h"

namespace qm {
namespace {

class PostgresConnection final : public SqlConnection {
 public:
  explicit PostgresConnection(const std::string& url) : handle(PQconnectdb(url.c_str()), PQfinish) {
    if (PQstatus(handle.get()) != CONNECTION_OK) Fail(PQerrorMessage(handle.get()));
    Run("SET client_min_messages = warning");
  }

  // A parameter without a value is sent as SQL NULL, but a NULL in the result comes back as empty
  // text, since PQgetvalue gives "" for both.
  Rows Run(const std::string& sql, const Parameters& parameters = {}) override {
    const auto values = Mapped(parameters, [](const auto& text) { return text ? text->c_str() : nullptr; });
    const std::unique_ptr<PGresult, decltype(&PQclear)> result(
        PQexecParams(handle.get(), sql.c_str(), Count(values), nullptr, values.data(), nullptr, nullptr, 0), PQclear);
    const ExecStatusType status = PQresultStatus(result.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
      // Only the headline: the details can quote a row.
      const char* headline = PQresultErrorField(result.get(), PG_DIAG_MESSAGE_PRIMARY);
      Fail(headline ? headline : "the connection was lost");
    }
    Rows rows(PQntuples(result.get()));
    for (int row = 0; row < Count(rows); ++row) {
      for (int column = 0; column < PQnfields(result.get()); ++column)
        rows[row].emplace_back(PQgetvalue(result.get(), row, column));
    }
    return rows;
  }

  /// False if the connection is of no more use.
  bool TryRun(const char* sql) {
    // Judges the connection, not the statement, whose own result is dropped.
    PQclear(PQexec(handle.get(), sql));
    return PQstatus(handle.get()) == CONNECTION_OK;
  }

 private:
  [[noreturn]] static void Fail(std::string_view message) {
    throw std::runtime_error(fmt::format("PostgreSQL: {}", Trim(message)));
  }

  std::unique_ptr<PGconn, decltype(&PQfinish)> handle;
};

class PostgresDatabase final : public Database {
 public:
  explicit PostgresDatabase(std::string url) : url(std::move(url)) {}

  void Transaction(const Work& work) override {
    std::unique_ptr<PostgresConnection> connection = Begin();
    try {
      work(*connection);
      connection->Run("COMMIT");
    } catch (...) {
      // A lost connection is not given back: its unique_ptr closes it as the exception leaves.
      if (connection->TryRun("ROLLBACK")) GiveBack(std::move(connection));
      throw;
    }
    GiveBack(std::move(connection));
  }

  void Migrate(const Work& work) override {
    Transaction([&](SqlConnection& sql) {
      // Held until the transaction ends, by commit or rollback, so servers that start together on
      // one database migrate one after another.
      sql.Run("SELECT pg_advisory_xact_lock(hashtext('quillmoor'))");
      work(sql);
    });
  }

 private:
  std::unique_ptr<PostgresConnection> Begin() {
    // An idle connection may have died since its last use. BEGIN finds that out, and a dead one is
    // closed before the next is tried.
    while (std::unique_ptr<PostgresConnection> reused = TakeIdle()) {
      if (reused->TryRun("BEGIN")) return reused;
    }
    auto fresh = std::make_unique<PostgresConnection>(url);
    fresh->Run("BEGIN");
    return fresh;
  }

  std::unique_ptr<PostgresConnection> TakeIdle() {
    const std::scoped_lock lock(mutex);
    if (idle.empty()) return nullptr;
    std::unique_ptr<PostgresConnection> connection = std::move(idle.back());
    idle.pop_back();
    return connection;
  }

  void GiveBack(std::unique_ptr<PostgresConnection> connection) {
    const std::scoped_lock lock(mutex);
    idle.push_back(std::move(connection));
  }

  std::string url;
  std::mutex mutex;
  std::vector<std::unique_ptr<PostgresConnection>> idle;
};

}  // namespace

std::unique_ptr<Database> OpenPostgresDatabase(std::string url) {
  return std::make_unique<PostgresDatabase>(std::move(url));
}

}  // namespace qm
