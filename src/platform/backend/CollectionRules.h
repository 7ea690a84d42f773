#pragma once

#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "platform/backend/Protocol.h"

namespace qm {

/// Who may do something. A blocked player counts as neither `Player` nor `Owner`, but still as `OwnerOrAdmin`.
enum class Right { Nobody, Anyone, Player, Owner, OwnerOrAdmin, Admin };

/// What one kind of collection allows, and what it is indexed by.
struct CollectionRules {
  /// Null for a collection that does not exist.
  static const CollectionRules* Find(const DocumentPath& collection);

  /// "*" stands for any segment.
  DocumentPath pattern;
  /// Which segment of a document's path is its owner's user id; -1 if it has no owner.
  int ownerSegment = -1;
  /// What is not listed is allowed to nobody.
  OrderedMap<Operation, Right> rights;
  /// The one whole-number field that `Update` or `Increment` may change.
  std::string changeableField;
  /// One or two number fields, the first descending. Queries can follow this order or its reverse.
  std::vector<QueryOrder> order;
  /// The text field that queries can compare.
  std::string searchField;
};

}  // namespace qm
