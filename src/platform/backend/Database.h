#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

/// One connection. Statements are written in the SQL that SQLite and PostgreSQL share, and take every outside value as
/// a parameter ($1, $2, ...). A failure is a `std::runtime_error`.
class SqlConnection {
 public:
  using Parameters = std::vector<std::optional<std::string>>;
  using Rows = std::vector<std::vector<std::string>>;

  virtual ~SqlConnection() = default;
  virtual Rows Run(const std::string& sql, const Parameters& parameters = {}) = 0;
};

/// Where the back end keeps everything. Any thread may use it.
class Database {
 public:
  using Work = std::function<void(SqlConnection&)>;

  virtual ~Database() = default;

  /// All of the work is stored durably before this returns; if it throws, none is.
  virtual void Transaction(const Work& work) = 0;
  /// A transaction that no other server's `Migrate` overlaps.
  virtual void Migrate(const Work& work) { Transaction(work); }

  /// One statement, in a transaction of its own.
  SqlConnection::Rows Run(const std::string& sql, const SqlConnection::Parameters& parameters = {}) {
    SqlConnection::Rows rows;
    Transaction([&](SqlConnection& connection) { rows = connection.Run(sql, parameters); });
    return rows;
  }
};

}  // namespace qm
