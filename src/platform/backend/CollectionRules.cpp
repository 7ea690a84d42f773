/*
 * Finds a collection's rules by comparing its path with each pattern, segment by segment.
 */
#include "platform/backend/CollectionRules.h"

#include <algorithm>

#include "engine/core/Lists.h"

namespace qm {

CollectionCatalog::CollectionCatalog(std::vector<CollectionRules> rules)
    : collections(std::move(rules)), blockList(FindIf(collections, &CollectionRules::isBlockList)) {}

const CollectionRules* CollectionCatalog::Find(const DocumentPath& collection) const {
  const auto fits = [](const std::string& wanted, const std::string& segment) {
    return wanted == "*" || wanted == segment;
  };
  return FindIf(collections,
                [&](const CollectionRules& rules) { return std::ranges::equal(rules.pattern, collection, fits); });
}

}  // namespace qm
