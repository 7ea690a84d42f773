#include "platform/backend/Backend.h"

#include <fmt/format.h>

#include "engine/core/Lists.h"
#include "engine/core/Strings.h"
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
      case Operation::Add: Write(RandomId(kDocumentIdBytes)); break;
      case Operation::Delete: collection.Delete(id); break;
      default: ChangeField();
    }
    return {};
  }

 private:
  static DocumentPath CollectionPathOf(const BackendRequest& request) {
    if (request.path.empty() || !AllOf(request.path, IsPathSegment))
      throw Refusal(ReplyStatus::Malformed, "This is not a path.");
    const bool namesCollection = request.operation == Operation::Query || request.operation == Operation::Add;
    return {request.path.begin(), request.path.end() - (namesCollection ? 0 : 1)};
  }

  const CollectionRules& Rules() const { return collection.Rules(); }

  void Authorize() {
    const Right right = Rules().rights.GetOr(request.operation, Right::Nobody);
    if (right == Right::Anyone) return;
    if (right != Right::Nobody && !caller) throw Refusal(ReplyStatus::NotSignedIn, "Sign in first.");
    if (!CallerHas(right)) throw Refusal(ReplyStatus::Forbidden, "This is not allowed.");
  }

  bool CallerHas(Right right) {
    switch (right) {
      case Right::Player: return !IsCallerBlocked();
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

  bool IsCallerOwner() const {
    const int segment = Rules().ownerSegment;
    return HasIndex(request.path, segment) && request.path[segment] == caller->userId;
  }

  bool IsCallerBlocked() {
    const CollectionRules* blockList = collections.BlockList();
    return blockList && !DocumentCollection(sql, *blockList, blockList->pattern).Get(caller->userId).IsNull();
  }

  void Write(const std::string& documentId) {
    if (!request.value.IsObject()) throw Refusal(ReplyStatus::Malformed, "A document must be an object.");
    const Json document = KeptFieldsOf(request.value);
    if (document.Dump().size() > Rules().largestDocumentBytes)
      throw Refusal(ReplyStatus::TooLarge, "The document is too large.");
    // Administrators block whomever an entry names, so it must name its owner.
    const Json* userId = document.Find("userId");
    if ((userId || Rules().requiresUserId) && (!userId || *userId != Json(documentId)))
      throw Refusal(ReplyStatus::Forbidden, "An entry must carry its owner's id.");
    for (const auto& [field, range] : Rules().wholeNumbers) {
      if (const Json* value = document.Find(field)) CheckWithin(field, *value, range);
    }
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
    if (Rules().fields.empty()) return written;
    Json kept = Json::MakeObject();
    for (const auto& [key, value] : written.AsObject()) {
      const size_t* largest = Rules().fields.Find(key);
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
    Json document = collection.GetForUpdate(id);
    const Json& old = document[request.field];
    const Json value = request.operation == Operation::Update ? request.value : Json(Incremented(document, old));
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

std::optional<BackendRequest> ReadRequest(std::string_view requestText) {
  const std::optional<Json> json = Json::TryParse(requestText, Backend::kRequestLimits);
  // Operations are named: their numbers would change as the list grows.
  if (!json || !json->IsObject() || !(*json)["operation"].IsString()) return std::nullopt;
  try {
    std::optional<BackendRequest> request(std::in_place);
    FromJson(*json, *request);
    if (request->operation == Operation::None || !IsDefined(request->operation)) return std::nullopt;
    return request;
  } catch (const ContentError&) {
    return std::nullopt;
  }
}

/// In documents asked for.
int ReadCost(const BackendRequest& request) {
  switch (request.operation) {
    case Operation::Get: return 1;
    case Operation::Query: return std::max(request.query.limit, 1);
    default: return 0;
  }
}

/// Whatever it throws becomes the answer.
template <class Perform>
BackendReply ReplyOf(Operation operation, const Perform& perform) {
  try {
    return {ReplyStatus::Ok, perform()};
  } catch (const Refusal& refusal) {
    return {refusal.status, refusal.what()};
  } catch (const std::exception& error) {
    fmt::print(stderr, "{} failed: {}\n", ToString(operation), error.what());
    return {ReplyStatus::Failed, "The database failed."};
  }
}

}  // namespace

Backend::Backend(std::unique_ptr<Database> opened, const CollectionCatalog& collections, const Clock& clock)
    : database(std::move(opened)),
      collections(collections),
      clock(clock),
      accounts(*database, clock),
      reads(clock, kReadBurst, TimeSpan::FromSeconds(1.0 / kReadsPerSecond)) {
  database->Migrate(DocumentCollection::CreateTables);
}

const Clock& Backend::SystemTime() {
  static const SystemClock clock;
  return clock;
}

BackendReply Backend::Handle(std::string_view requestText, const std::string& callerAddress) {
  BackendReply answered;
  Handle(requestText, callerAddress, nullptr, [&answered](BackendReply reply) { answered = std::move(reply); });
  return answered;
}

void Backend::Handle(std::string_view requestText, const std::string& callerAddress, const Answer& answer) {
  Handle(requestText, callerAddress, &hashing, answer);
}

void Backend::Handle(std::string_view requestText, const std::string& callerAddress, PasswordHashing* hashing,
                     const Answer& answer) {
  if (requestText.size() > kLargestRequestBytes) return answer({ReplyStatus::TooLarge, "The request is too large."});
  const std::optional<BackendRequest> request = ReadRequest(requestText);
  if (!request) return answer({ReplyStatus::Malformed, "The request is malformed, too large or nested too deeply."});
  if (request->operation == Operation::SignUp || request->operation == Operation::SignIn)
    return CheckPassword(*request, callerAddress, hashing, answer);
  answer(ReplyOf(request->operation, [&] { return Perform(*request, callerAddress); }));
}

// A place for the hash is found first, so that a sign-in turned away as busy counts as no try.
void Backend::CheckPassword(const BackendRequest& request, const std::string& callerAddress, PasswordHashing* hashing,
                            const Answer& answer) {
  if (hashing && !hashing->TryReserve())
    return answer({ReplyStatus::TooManyTries, "The server is busy with other sign-ins. Try again in a moment."});
  std::optional<PasswordCheck> check;
  const BackendReply refusal = ReplyOf(request.operation, [&] {
    const bool isSignUp = request.operation == Operation::SignUp;
    check = isSignUp ? accounts.BeginSignUp(request.accountName, request.password, callerAddress)
                     : accounts.BeginSignIn(request.accountName, request.password, callerAddress);
    return Json();
  });
  if (!check) {
    if (hashing) hashing->Cancel();
    return answer(refusal);
  }
  auto finish = [this, check = std::move(*check), answer, operation = request.operation] {
    answer(ReplyOf(operation, [&] { return ToJson(accounts.FinishPasswordCheck(check)); }));
  };
  if (!hashing) return finish();
  hashing->Run(std::move(finish));
}

Json Backend::Perform(const BackendRequest& request, const std::string& callerAddress) {
  if (request.operation == Operation::SignOut) {
    accounts.SignOut(request.token);
    return {};
  }
  if (const int cost = ReadCost(request); cost > 0 && !reads.TryTake(callerAddress, cost))
    throw Refusal(ReplyStatus::TooManyTries, "There were too many reads. Wait a moment.");
  return PerformOnDocuments(request);
}

Json Backend::PerformOnDocuments(const BackendRequest& request) {
  const std::optional<Account> caller = accounts.FindByToken(request.token);
  Json result;
  database->Transaction([&](SqlConnection& sql) {
    result = DocumentRequest(sql, collections, request, caller, clock.UtcNow()).Perform();
  });
  return result;
}

void Backend::AddDocument(const DocumentPath& path, const std::string& id, const Json& document) {
  database->Transaction([&](SqlConnection& sql) {
    DocumentCollection collection(sql, collections, path);
    if (!collection.Get(id).IsNull()) throw Refusal(ReplyStatus::NameTaken, "This document exists already.");
    collection.Set(id, document);
  });
}

}  // namespace qm
