#include "platform/backend/Backend.h"

#include <fmt/format.h>

#include "engine/core/Lists.h"
#include "engine/core/Strings.h"
#include "platform/backend/DocumentCollection.h"
#include "platform/backend/Refusal.h"

namespace qm {
namespace {

constexpr int kDocumentIdBytes = 10;
/// Others download ranking entries by the dozen, so only a save may be large.
constexpr size_t kLargestEntryBytes = 64 << 10;

/// One request for documents, inside its transaction.
class DocumentRequest {
 public:
  DocumentRequest(SqlConnection& sql, const BackendRequest& request, std::optional<Account> caller)
      : sql(sql),
        request(request),
        caller(std::move(caller)),
        collection(sql, CollectionPathOf(request)),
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

  void Authorize() {
    const Right right = collection.Rules().rights.GetOr(request.operation, Right::Nobody);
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

  bool IsCallerOwner() const {
    const int segment = collection.Rules().ownerSegment;
    return HasIndex(request.path, segment) && request.path[segment] == caller->userId;
  }

  bool IsCallerBlocked() { return !DocumentCollection(sql, {Collections::kBlockedUsers}).Get(caller->userId).IsNull(); }

  void Write(const std::string& documentId) {
    if (request.path.front() != Collections::kUsers && request.value.Dump().size() > kLargestEntryBytes) {
      throw Refusal(ReplyStatus::TooLarge, "The document is too large.");
    }
    // Administrators block whomever an entry names, so it may name only its owner.
    const auto namesAnother = [&](const Json::Member& member) {
      return member.key == "userId" && member.value != Json(documentId);
    };
    if (request.operation == Operation::Set && request.value.IsObject() &&
        AnyOf(request.value.AsObject(), namesAnother)) {
      throw Refusal(ReplyStatus::Forbidden, "An entry must carry its owner's id.");
    }
    collection.Set(documentId, request.value);
  }

  void ChangeField() {
    if (request.field != collection.Rules().changeableField)
      throw Refusal(ReplyStatus::Forbidden, "This field cannot be changed.");
    Json document = collection.GetForUpdate(id);
    const Json& old = document[request.field];
    const Json value =
        request.operation == Operation::Update ? request.value : Json(old.IsInteger() ? old.AsInteger() + 1 : 1);
    if (!value.IsInteger() || SaturateToInt(value.AsInteger()) != value.AsInteger()) {
      throw Refusal(ReplyStatus::Malformed, "The value must be a whole number of 32 bits.");
    }
    document.Set(request.field, value);
    collection.Set(id, document);
  }

  SqlConnection& sql;
  const BackendRequest& request;
  std::optional<Account> caller;
  DocumentCollection collection;
  const std::string& id;
};

}  // namespace

Backend::Backend(std::unique_ptr<Database> opened) : database(std::move(opened)), accounts(*database) {
  database->Migrate(DocumentCollection::CreateTables);
}

BackendReply Backend::Handle(std::string_view requestText) {
  if (requestText.size() > kLargestRequestBytes) return {ReplyStatus::TooLarge, "The request is too large."};
  const std::optional<BackendRequest> request = TryFromJsonText<BackendRequest>(requestText);
  if (!request || request->operation == Operation::None || !IsDefined(request->operation)) {
    return {ReplyStatus::Malformed, "The request is malformed or nested too deeply."};
  }
  try {
    return {ReplyStatus::Ok, Perform(*request)};
  } catch (const Refusal& refusal) {
    return {refusal.status, refusal.what()};
  } catch (const std::exception& error) {
    fmt::print(stderr, "{} failed: {}\n", ToString(request->operation), error.what());
    return {ReplyStatus::Failed, "The database failed."};
  }
}

Json Backend::Perform(const BackendRequest& request) {
  switch (request.operation) {
    case Operation::SignUp: return ToJson(accounts.SignUp(request.accountName, request.password));
    case Operation::SignIn: return ToJson(accounts.SignIn(request.accountName, request.password));
    case Operation::SignOut: accounts.SignOut(request.token); return {};
    default: return PerformOnDocuments(request);
  }
}

Json Backend::PerformOnDocuments(const BackendRequest& request) {
  const std::optional<Account> caller = accounts.FindByToken(request.token);
  Json result;
  database->Transaction([&](SqlConnection& sql) { result = DocumentRequest(sql, request, caller).Perform(); });
  return result;
}

void Backend::AddGiftcode(std::string_view code, Json document) {
  const std::string id = ToLower(code);
  if (!IsPathSegment(id) || id.find_first_of("# ") != std::string::npos) {
    throw Refusal(ReplyStatus::Malformed, "A gift code cannot hold \"/\", \"#\" or a space.");
  }
  document.Set("code", id);
  document.Set("totalUses", 0);
  database->Transaction([&](SqlConnection& sql) {
    DocumentCollection giftcodes(sql, {Collections::kGiftcodes});
    if (!giftcodes.Get(id).IsNull()) throw Refusal(ReplyStatus::NameTaken, "This gift code exists already.");
    giftcodes.Set(id, document);
  });
}

}  // namespace qm
