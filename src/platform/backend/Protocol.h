#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"

// What the game and the back end say to each other. Over HTTP, a request is the JSON body of `POST /api`.
namespace qm {

/// Segments alternate between a collection and a document's id.
using DocumentPath = std::vector<std::string>;

/// `Increment` adds `value` (one if null) to the stored number, in a transaction. `Add` and `Query` take the path of a
/// collection.
NAMED_ENUM(Operation, None, SignUp, SignIn, SignOut, Get, Set, Update, Increment, Add, Delete, Query);

struct QueryOrder {
  std::string field;
  bool isDescending = false;
  bool operator==(const QueryOrder&) const = default;
  FIELDS(field, isDescending)
};

/// The back end answers only what one of its indexes can.
struct Query {
  static constexpr int kMostResults = 1000;

  std::vector<QueryOrder> orderBy;
  /// Bounds on the first field of the order.
  std::optional<double> atLeast;
  std::optional<double> below;
  /// A field path such as "profile.userName", and the text that it must equal.
  std::string where;
  std::string equals;
  int limit = kMostResults;
  FIELDS(orderBy, atLeast, below, where, equals, limit)
};

struct BackendRequest {
  Operation operation = Operation::None;
  DocumentPath path;
  /// The document to write, or the field's new value.
  Json value;
  std::string field;
  Query query;
  std::string accountName;
  std::string password;
  std::string token;
  FIELDS(operation, path, value, field, query, accountName, password, token)
};

/// The values are HTTP status codes.
NAMED_ENUM(ReplyStatus, Unreachable = 0, Ok = 200, Malformed = 400, NotSignedIn = 401, Forbidden = 403, NotFound = 404,
           NameTaken = 409, TooLarge = 413, TooManyTries = 429, Failed = 500, Unavailable = 503);

/// The request as the back end reads it, with the operation by its name.
std::string RequestText(const BackendRequest& request);

struct BackendReply {
  bool IsOk() const { return status == ReplyStatus::Ok; }

  ReplyStatus status = ReplyStatus::Unreachable;
  /// A document (null if there is none), a list of them, or a `Session`. After a refusal, a sentence that says why.
  Json result;
};

struct Session {
  std::string userId;
  std::string accountName;
  std::string token;
  FIELDS(userId, accountName, token)
};

inline constexpr int kShortestPassword = 8;

/// 3 to 32 letters, digits, dots, dashes and underscores.
bool IsValidAccountName(std::string_view name);
bool IsValidPassword(std::string_view password);
/// Whether the text can only ever name one collection or document.
bool IsPathSegment(std::string_view text);

}  // namespace qm
