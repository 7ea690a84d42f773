/*
 * Carries out one document request on one collection. The constructor checks the path and binds
 * the collection, then `Perform` settles the caller's right before the operation reads or writes
 * anything. Set and Add share `Write`, which filters and checks a whole document, while the
 * changes to a single field go through `ChangeField`. Every step uses the same connection, so a
 * `Refusal` at any point undoes the whole request. The request is held by reference and must
 * outlive the object.
 */
#include "platform/backend/DocumentRequest.h"

#include <fmt/format.h>

#include "engine/core/Lists.h"
#include "platform/backend/DocumentCollection.h"
#include "platform/backend/Refusal.h"

namespace qm {
namespace {

constexpr int kDocumentIdBytes = 10;

/// One request for documents, inside its transaction.
class DocumentRequest {
 public:
  DocumentRequest(SqlConnection& sql, const CollectionCatalog& collections, const BackendRequest& request,
                  std::optional<Account> caller, DateTime now)
      : sql(sql),
        collections(collections),
        now(now),
        request(request),
        caller(std::move(caller)),
        collection(sql, collections, CollectionPathOf(request)),
        id(request.path.back()) {}

  Json Perform() {
    Authorize();
    switch (request.operation) {
      case Operation::Get: return collection.Get(id);
      case Operation::Query: return collection.Find(request.query);
      case Operation::Set: Write(id); break;
      // The path of an Add ends with the collection, so `id` holds no document's id here and a
      // random one is made.
      case Operation::Add: Write(RandomId(kDocumentIdBytes)); break;
      case Operation::Delete: collection.Delete(id); break;
      default: ChangeField();
    }
    return {};
  }

 private:
  static DocumentPath CollectionPathOf(const BackendRequest& request) {
    // This runs while `collection` is initialized, before `id` takes `path.back()`, so an empty
    // path is refused before it is read.
    if (request.path.empty() || !AllOf(request.path, IsPathSegment))
      throw Refusal(ReplyStatus::Malformed, "This is not a path.");
    const bool namesCollection = request.operation == Operation::Query || request.operation == Operation::Add;
    // For {"players", "42"}, a Get works in {"players"} on the document "42". A Query or an Add of
    // {"players"} keeps the path whole.
    return {request.path.begin(), request.path.end() - (namesCollection ? 0 : 1)};
  }

  const CollectionRules& Rules() const { return collection.Rules(); }

  void Authorize() {
    // An operation that the rules don't list falls to `Nobody`, so a new one stays closed until a
    // collection grants it.
    const Right right = Rules().rights.GetOr(request.operation, Right::Nobody);
    if (right == Right::Anyone) return;
    // Past this line every right but `Nobody` has a caller, which lets `CallerHas` read `caller`
    // unchecked. `Nobody` gets Forbidden even without a caller, as signing in would not help.
    if (right != Right::Nobody && !caller) throw Refusal(ReplyStatus::NotSignedIn, "Sign in first.");
    if (!CallerHas(right)) throw Refusal(ReplyStatus::Forbidden, "This is not allowed.");
  }

  bool CallerHas(Right right) {
    switch (right) {
      case Right::Player: return !IsCallerBlocked();
      // Ownership is compared first, which spares a stranger's request the query of the block
      // list. The two rights that admit administrators don't consult that list.
      case Right::Owner: return IsCallerOwner() && !IsCallerBlocked();
      case Right::OwnerOrAdmin: return IsCallerOwner() || caller->isAdmin;
      case Right::Admin: return caller->isAdmin;
      default: return false;
    }
  }

  ChangeContext Context() const {
    return {.sql = sql,
            .collections = collections,
            .path = request.path,
            .callerId = caller ? caller->userId : "",
            .isCallerOwner = caller && IsCallerOwner(),
            .now = now};
  }

  // Needs a caller, so `Context` tests for one first. With `ownerSegment` 1, the path {"players",
  // "42"} belongs to the user "42". An index outside the path makes nobody the owner.
  bool IsCallerOwner() const {
    const int segment = Rules().ownerSegment;
    return HasIndex(request.path, segment) && request.path[segment] == caller->userId;
  }

  bool IsCallerBlocked() {
    const CollectionRules* blockList = collections.BlockList();
    // A user is blocked if the block list has a document under their id, whatever it contains. A
    // catalog without such a list blocks nobody.
    return blockList && !DocumentCollection(sql, *blockList, blockList->pattern).Get(caller->userId).IsNull();
  }

  void Write(const std::string& documentId) {
    if (!request.value.IsObject()) throw Refusal(ReplyStatus::Malformed, "A document must be an object.");
    // Fields are dropped before the size is measured, so those that are not kept don't count
    // towards the document's limit.
    const Json document = KeptFieldsOf(request.value);
    if (document.Dump().size() > Rules().largestDocumentBytes)
      throw Refusal(ReplyStatus::TooLarge, "The document is too large.");
    // Administrators block whomever an entry names, so it must name its owner.
    const Json* userId = document.Find("userId");
    // A `userId` may be absent unless the rules require it, but one that is present must equal the
    // document's id.
    if ((userId || Rules().requiresUserId) && (!userId || *userId != Json(documentId)))
      throw Refusal(ReplyStatus::Forbidden, "An entry must carry its owner's id.");
    for (const auto& [field, range] : Rules().wholeNumbers) {
      // Only fields that are present are checked, so a missing number is no error.
      if (const Json* value = document.Find(field)) CheckWithin(field, *value, range);
    }
    // The collection's own check comes last and sees the document as it will be stored.
    if (Rules().checkWrite) Rules().checkWrite(document, Context());
    collection.Set(documentId, document);
  }

  static void CheckWithin(const std::string& field, const Json& value, WholeNumberRange range) {
    if (!value.IsInteger() || value.AsInteger() < range.least || value.AsInteger() > range.most) {
      throw Refusal(ReplyStatus::Malformed,
                    fmt::format("\"{}\" must be a whole number from {} to {}.", field, range.least, range.most));
    }
  }

  /// Others download these by the dozen, so each holds only what the game reads, and no field is large.
  Json KeptFieldsOf(const Json& written) const {
    // An empty list of fields means no restriction, not that nothing is kept.
    if (Rules().fields.empty()) return written;
    Json kept = Json::MakeObject();
    for (const auto& [key, value] : written.AsObject()) {
      const size_t* largest = Rules().fields.Find(key);
      // An unlisted field is dropped silently, while a listed one that is too large refuses the
      // whole write.
      if (!largest) continue;
      if (value.Dump().size() > *largest)
        throw Refusal(ReplyStatus::TooLarge, fmt::format("The field \"{}\" is too large.", key));
      kept.Set(key, value);
    }
    return kept;
  }

  void ChangeField() {
    if (request.field != Rules().changeableField)
      throw Refusal(ReplyStatus::Forbidden, "This field cannot be changed.");
    // Holds the document until the transaction ends, so no other change can slip in between this
    // read and the write below.
    Json document = collection.GetForUpdate(id);
    const Json& old = document[request.field];
    const Json value = request.operation == Operation::Update ? request.value : Json(Incremented(document, old));
    // The result is checked, not the change: with a most of 10, adding 3 to 8 is refused. A field
    // without a range of its own may go down to INT32_MIN.
    CheckWithin(request.field, value, Rules().wholeNumbers.GetOr(request.field, {.least = INT32_MIN}));
    document.Set(request.field, value);
    collection.Set(id, document);
  }

  /// The change is applied here, to the stored value, so that changes made side by side all count.
  int64_t Incremented(const Json& document, const Json& old) const {
    if (!request.value.IsNull() && !request.value.IsInteger())
      throw Refusal(ReplyStatus::Malformed, "The change must be a whole number.");
    const int64_t change = request.value.IsNull() ? 1 : request.value.AsInteger();
    if (change < -Rules().largestDecrement || change > Rules().largestIncrement)
      throw Refusal(ReplyStatus::Malformed, "The change is larger than allowed.");
    if (Rules().checkIncrement) Rules().checkIncrement(document, change, Context());
    // A missing or non-integer stored value counts as 0. With no value in the request, a stored 7
    // becomes 8.
    return (old.IsInteger() ? old.AsInteger() : 0) + change;
  }

  SqlConnection& sql;
  const CollectionCatalog& collections;
  DateTime now;
  const BackendRequest& request;
  std::optional<Account> caller;
  DocumentCollection collection;
  const std::string& id;
};

}  // namespace

Json PerformDocumentRequest(SqlConnection& sql, const CollectionCatalog& collections, const BackendRequest& request,
                            std::optional<Account> caller, DateTime now) {
  return DocumentRequest(sql, collections, request, std::move(caller), now).Perform();
}

}  // namespace qm
