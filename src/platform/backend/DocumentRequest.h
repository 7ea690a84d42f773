#pragma once

#include <optional>

#include "engine/core/Json.h"
#include "platform/DateTime.h"
#include "platform/backend/Accounts.h"
#include "platform/backend/Protocol.h"

namespace qm {

class CollectionCatalog;
class SqlConnection;

/// Performs one request for documents inside its transaction, by the rules of its collection and the caller's rights:
/// the document or the documents asked for, or null. Throws a `Refusal` for what the caller may not do.
Json PerformDocumentRequest(SqlConnection& sql, const CollectionCatalog& collections, const BackendRequest& request,
                            std::optional<Account> caller, DateTime now);

}  // namespace qm
