#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/backend/CollectionRules.h"
#include "platform/backend/Database.h"

namespace qm {

/// The documents of one collection, inside a transaction. It checks no rights. What is refused throws a `Refusal`.
class DocumentCollection {
 public:
  static void CreateTables(SqlConnection& sql);

  /// Refuses a path that no collection of the catalog fits.
  DocumentCollection(SqlConnection& sql, const CollectionCatalog& collections, const DocumentPath& path);
  DocumentCollection(SqlConnection& sql, const CollectionRules& rules, const DocumentPath& path);

  const CollectionRules& Rules() const { return rules; }
  /// Null if there is none.
  Json Get(const std::string& id);
  /// The document must be there, and nobody else changes it until the transaction ends.
  Json GetForUpdate(const std::string& id);
  /// The same, with `absent` written first where there is no document.
  Json GetForUpdateOrAdd(const std::string& id, const Json& absent);
  void Set(const std::string& id, const Json& document);
  void Delete(const std::string& id);
  Json Find(const Query& query);
  /// The same, with each document's id.
  std::vector<std::pair<std::string, Json>> FindWithIds(const Query& query);

 private:
  std::string RankOf(const Json& document, size_t position) const;
  std::string OrderClause(const Query& query) const;

  SqlConnection& sql;
  const CollectionRules& rules;
  std::string name;
};

}  // namespace qm
