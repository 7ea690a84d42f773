/*
 * Keeps the JSON documents of all collections in one table, where a row is found by its
 * collection's joined path and its id. Writes store the body together with ranks and a search text
 * derived from it, and queries filter and sort by those columns without opening the body. Every
 * statement runs on the connection handed in, so reads, locks and writes belong to the caller's
 * transaction.
 */
#include "platform/backend/DocumentCollection.h"

#include <fmt/format.h>

#include "engine/core/Lists.h"
#include "engine/core/Strings.h"
#include "platform/backend/Refusal.h"

namespace qm {
namespace {

constexpr size_t kLongestSearchText = 256;

const CollectionRules& RulesOf(const CollectionCatalog& collections, const DocumentPath& path) {
  const CollectionRules* rules = collections.Find(path);
  if (!rules) throw Refusal(ReplyStatus::NotFound, "There is no such collection.");
  return *rules;
}

std::optional<std::string> SearchTextOf(const Json& document, const std::string& field) {
  // A dotted field such as "a.b" is looked up as "a/b".
  const Json* text = field.empty() ? nullptr : document.FindPointer(ReplaceAll(field, ".", "/"));
  // Without a usable text the document is still stored, but its search column is null and no
  // search finds it.
  if (!text || !text->IsString() || text->AsString().size() > kLongestSearchText) return std::nullopt;
  return text->AsString();
}

}  // namespace

// Each document carries copies of the fields that its collection is ordered and searched by, so that two indexes serve
// every query. The ranks are signed so that the collection's own order is the descending one.
void DocumentCollection::CreateTables(SqlConnection& sql) {
  // Runs whenever a back end is made, so each statement leaves alone what exists already.
  sql.Run(R"(CREATE TABLE IF NOT EXISTS documents (
               collection TEXT NOT NULL, id TEXT NOT NULL, body TEXT NOT NULL,
               first_rank DOUBLE PRECISION, second_rank DOUBLE PRECISION, search_text TEXT, PRIMARY KEY (collection, id)))");
  sql.Run("CREATE INDEX IF NOT EXISTS documents_by_rank ON documents (collection, first_rank, second_rank, id)");
  sql.Run(
      "CREATE INDEX IF NOT EXISTS documents_by_text ON documents (collection, search_text, id) WHERE search_text IS "
      "NOT NULL");
}

DocumentCollection::DocumentCollection(SqlConnection& sql, const CollectionCatalog& collections,
                                       const DocumentPath& path)
    : DocumentCollection(sql, RulesOf(collections, path), path) {}

DocumentCollection::DocumentCollection(SqlConnection& sql, const CollectionRules& rules, const DocumentPath& path)
    : sql(sql), rules(rules), name(Join(path, "/")) {}

Json DocumentCollection::Get(const std::string& id) {
  const auto rows = sql.Run("SELECT body FROM documents WHERE collection = $1 AND id = $2", {name, id});
  // A missing document gives a null `Json`, where `GetForUpdate` throws.
  return rows.empty() ? Json() : Json::Parse(rows[0][0]);
}

// The lock lasts until the transaction ends, so a caller can change what it got and `Set` it
// without losing another's change in between.
Json DocumentCollection::GetForUpdate(const std::string& id) {
  // A write that changes nothing is the row lock that both databases understand.
  const auto rows =
      sql.Run("UPDATE documents SET body = body WHERE collection = $1 AND id = $2 RETURNING body", {name, id});
  if (rows.empty()) throw Refusal(ReplyStatus::NotFound, "There is no such document.");
  return Json::Parse(rows[0][0]);
}

// `absent` needs a number in each field of the collection's order even if the document exists,
// because its ranks are worked out before the insert runs.
Json DocumentCollection::GetForUpdateOrAdd(const std::string& id, const Json& absent) {
  // Of two requests that find none side by side, the second waits for the first's, and then locks it.
  sql.Run(
      R"(INSERT INTO documents (collection, id, body, first_rank, second_rank, search_text) VALUES ($1, $2, $3, $4, $5, $6)
             ON CONFLICT (collection, id) DO NOTHING)",
      {name, id, absent.Dump(), RankOf(absent, 0), RankOf(absent, 1), SearchTextOf(absent, rules.searchField)});
  return GetForUpdate(id);
}

// Replaces the whole document. Body, ranks and search text change in one statement, so the columns
// that queries use cannot disagree with the body. Of the collection's rules only the order is
// enforced here, by `RankOf`.
void DocumentCollection::Set(const std::string& id, const Json& document) {
  if (!document.IsObject()) throw Refusal(ReplyStatus::Malformed, "A document must be an object.");
  sql.Run(
      R"(INSERT INTO documents (collection, id, body, first_rank, second_rank, search_text) VALUES ($1, $2, $3, $4, $5, $6)
             ON CONFLICT (collection, id) DO UPDATE SET body = $3, first_rank = $4, second_rank = $5, search_text = $6)",
      {name, id, document.Dump(), RankOf(document, 0), RankOf(document, 1), SearchTextOf(document, rules.searchField)});
}

// An id that does not exist is no error.
void DocumentCollection::Delete(const std::string& id) {
  sql.Run("DELETE FROM documents WHERE collection = $1 AND id = $2", {name, id});
}

Json DocumentCollection::Find(const Query& query) {
  return Mapped(FindWithIds(query), [](const auto& found) { return found.second; });
}

std::vector<std::pair<std::string, Json>> DocumentCollection::FindWithIds(const Query& query) {
  // Bounds are compared with `first_rank`, which holds the field's own value as the first order
  // field is descending. They need an order, and a search must name the collection's one search
  // field.
  const bool hasBounds = query.atLeast || query.below;
  const bool isSearch = !query.where.empty();
  if ((hasBounds && query.orderBy.empty()) || (isSearch && query.where != rules.searchField)) {
    throw Refusal(ReplyStatus::Malformed, "No index answers this condition.");
  }
  if (query.limit < 1 || query.limit > Query::kMostResults)
    throw Refusal(ReplyStatus::Malformed, "The limit is out of range.");

  std::string conditions = "collection = $1";
  SqlConnection::Parameters parameters = {name};
  // The value is pushed first, so that the list's size is its number: the name is $1, and both
  // bounds give "collection = $1 AND first_rank >= $2 AND first_rank < $3".
  const auto require = [&](std::string_view comparison, std::string value) {
    parameters.push_back(std::move(value));
    conditions += fmt::format(" AND {} ${}", comparison, parameters.size());
  };
  if (query.atLeast) require("first_rank >=", fmt::to_string(*query.atLeast));
  if (query.below) require("first_rank <", fmt::to_string(*query.below));
  if (isSearch) require("search_text =", query.equals);

  const auto rows = sql.Run(fmt::format("SELECT id, body FROM documents WHERE {} ORDER BY {} LIMIT {}", conditions,
                                        OrderClause(query), query.limit),
                            parameters);
  return Mapped(rows, [](const auto& row) { return std::pair(row[0], Json::Parse(row[1])); });
}

std::string DocumentCollection::RankOf(const Json& document, size_t position) const {
  // A collection ordered by one field gets the same second rank everywhere, so that ties fall
  // through to the id.
  if (position >= rules.order.size()) return "0";
  const auto& [field, isDescending] = rules.order[position];
  if (!document[field].IsNumber())
    throw Refusal(ReplyStatus::Malformed, fmt::format("The field \"{}\" must be a number.", field));
  // An ascending field is negated: 3 and 5 become -3 and -5, and descending ranks put 3 first.
  return fmt::to_string(isDescending ? document[field].AsNumber() : -document[field].AsNumber());
}

std::string DocumentCollection::OrderClause(const Query& query) const {
  // Ids within one collection, or one search text, are already sorted in the primary key and the
  // text index.
  if (query.orderBy.empty()) return "id";
  // The id comes last so that documents with equal ranks keep a fixed order.
  if (query.orderBy == rules.order) return "first_rank DESC, second_rank DESC, id DESC";
  const auto reversed = [](const QueryOrder& order) { return QueryOrder{order.field, !order.isDescending}; };
  // If the collection has a descending and b ascending, a query for a ascending and b descending
  // flips into just that, and reads the same index the other way. An order that names only some of
  // the fields is refused.
  if (Mapped(query.orderBy, reversed) == rules.order) return "first_rank, second_rank, id";
  throw Refusal(ReplyStatus::Malformed, "No index answers this order.");
}

}  // namespace qm
