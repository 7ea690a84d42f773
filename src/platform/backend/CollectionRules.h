#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "platform/DateTime.h"
#include "platform/backend/Database.h"
#include "platform/backend/Protocol.h"

namespace qm {

/// Who may do something. A blocked player counts as neither `Player` nor `Owner`, but still as `OwnerOrAdmin`.
enum class Right { Nobody, Anyone, Player, Owner, OwnerOrAdmin, Admin };

class CollectionCatalog;

/// What a number field may hold: a whole number from `least` to `most`.
struct WholeNumberRange {
  int64_t least = 0;
  int64_t most = INT32_MAX;
};

/// What a collection's own rule sees of a change, inside the change's transaction.
struct ChangeContext {
  SqlConnection& sql;
  const CollectionCatalog& collections;
  /// Of the document changed, or of the collection that one is added to.
  const DocumentPath& path;
  /// Empty when nobody is signed in.
  std::string callerId;
  bool isCallerOwner = false;
  DateTime now;
};

/// What one kind of collection allows, and what it is indexed by.
struct CollectionRules {
  /// Throws a `Refusal` when the document, as it stands before the change, does not allow it.
  using IncrementCheck = std::function<void(const Json& document, int64_t change, const ChangeContext& context)>;
  /// Throws a `Refusal` when a document may not be written as it is, after its fields are kept.
  using WriteCheck = std::function<void(const Json& document, const ChangeContext& context)>;

  /// "*" stands for any segment.
  DocumentPath pattern;
  /// Which segment of a document's path is its owner's user id; -1 if it has no owner.
  int ownerSegment = -1;
  /// What is not listed is allowed to nobody.
  OrderedMap<Operation, Right> rights;
  /// The one whole-number field that `Update` or `Increment` may change.
  std::string changeableField;
  /// How far one `Increment` may move that field up, and down.
  int64_t largestIncrement = 1;
  int64_t largestDecrement = 0;
  IncrementCheck checkIncrement;
  WriteCheck checkWrite;
  /// One or two number fields, the first descending. Queries can follow this order or its reverse.
  std::vector<QueryOrder> order;
  /// The text field that queries can compare.
  std::string searchField;
  /// The whole document, written as JSON.
  size_t largestDocumentBytes = 64 << 10;
  /// If not empty, the only fields that a written document keeps, each with its largest size as JSON; others are
  /// dropped.
  OrderedMap<std::string, size_t> fields;
  /// The number fields that must be whole and within their ranges when they are written, and after each change.
  OrderedMap<std::string, WholeNumberRange> wholeNumbers;
  /// Whether a written document must carry its owner's id as `userId`.
  bool requiresUserId = false;
  /// Whether a document here, by its id, blocks that player.
  bool isBlockList = false;
};

/// The collections that a back end serves, and their rights.
class CollectionCatalog {
 public:
  explicit CollectionCatalog(std::vector<CollectionRules> collections);

  /// Null for a collection that does not exist.
  const CollectionRules* Find(const DocumentPath& collection) const;
  /// Null if nobody can be blocked.
  const CollectionRules* BlockList() const { return blockList; }

 private:
  std::vector<CollectionRules> collections;
  const CollectionRules* blockList = nullptr;
};

}  // namespace qm
