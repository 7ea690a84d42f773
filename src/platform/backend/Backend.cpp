/*
 * Turns a request's text into exactly one reply. The text is parsed and checked first; sign-ups
 * and sign-ins then go through a quick check and a slow hash, which may run on another thread,
 * while everything else is performed at once on the caller's thread. Document operations run in
 * one transaction each, after the reads they ask for have been taken from the caller's meter.
 * Refusals and failures travel as exceptions up to `ReplyOf`, which makes them replies.
 */
#include "platform/backend/Backend.h"

#include <fmt/format.h>

#include "platform/backend/DocumentCollection.h"
#include "platform/backend/DocumentRequest.h"
#include "platform/backend/Refusal.h"

namespace qm {
namespace {

std::optional<BackendRequest> ReadRequest(std::string_view requestText) {
  const std::optional<Json> json = Json::TryParse(requestText, Backend::kRequestLimits);
  // Operations are named: their numbers would change as the list grows.
  if (!json || !json->IsObject() || !(*json)["operation"].IsString()) return std::nullopt;
  try {
    // Made in place, because `FromJson` fills an existing request; a field that it cannot read
    // throws `ContentError`, which ends as a malformed request too.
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
    // A query with a limit of 50 costs 50, even if it finds three. A limit of 0 or less still
    // costs 1, so that `Perform` meters it.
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
    // The details go to the server's log only; the caller gets a general text.
    fmt::print(stderr, "{} failed: {}\n", ToString(operation), error.what());
    return {ReplyStatus::Failed, "The database failed."};
  }
}

}  // namespace

// The parameter is not called `database`, so that `*database` in the list means the member, which
// is declared first and thus already filled. One read refills in 1/5000 s = 0.2 ms, an empty
// bucket in 4 s.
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
  // Capturing a local by reference works because, without `hashing`, the answer is called before
  // `Handle` returns.
  Handle(requestText, callerAddress, nullptr, [&answered](BackendReply reply) { answered = std::move(reply); });
  return answered;
}

void Backend::Handle(std::string_view requestText, const std::string& callerAddress, const Answer& answer) {
  Handle(requestText, callerAddress, &hashing, answer);
}

void Backend::Handle(std::string_view requestText, const std::string& callerAddress, PasswordHashing* hashing,
                     const Answer& answer) {
  // Checked before parsing, so that an oversized text costs no parser time.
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
  // A place taken here must be used up: `Cancel` gives it back if the quick check refuses,
  // otherwise the job goes to `Run`.
  if (hashing && !hashing->TryReserve())
    return answer({ReplyStatus::TooManyTries, "The server is busy with other sign-ins. Try again in a moment."});
  std::optional<PasswordCheck> check;
  // The result leaves through `check`, since `ReplyOf` returns only a reply. If `check` is still
  // empty afterwards, something was thrown and the reply says what.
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
  // Holds its own copies of the check, the answer and the operation, because `request` and
  // `answer` are the caller's and may be gone when the job runs.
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
  // Taken before the token is looked up, so that a caller over the limit costs no database work.
  // Operations that cost 0 are not metered here.
  if (const int cost = ReadCost(request); cost > 0 && !reads.TryTake(callerAddress, cost))
    throw Refusal(ReplyStatus::TooManyTries, "There were too many reads. Wait a moment.");
  return PerformOnDocuments(request);
}

Json Backend::PerformOnDocuments(const BackendRequest& request) {
  const std::optional<Account> caller = accounts.FindByToken(request.token);
  Json result;
  // `result` is returned only after the transaction is stored, so an `Ok` reply is never sent for
  // a change that was rolled back.
  database->Transaction(
      [&](SqlConnection& sql) { result = PerformDocumentRequest(sql, collections, request, caller, clock.UtcNow()); });
  return result;
}

// Lets its exceptions out, unlike `Handle`: an unknown collection, an existing id or a document
// that `Set` refuses each throw a `Refusal`, and nothing is stored.
void Backend::AddDocument(const DocumentPath& path, const std::string& id, const Json& document) {
  database->Transaction([&](SqlConnection& sql) {
    DocumentCollection collection(sql, collections, path);
    if (!collection.Get(id).IsNull()) throw Refusal(ReplyStatus::NameTaken, "This document exists already.");
    collection.Set(id, document);
  });
}

}  // namespace qm
