#pragma once

#include <memory>
#include <string>

#include "platform/backend/Database.h"

namespace qm {

/// Connects as needed, and again after a connection is lost. `url` is "postgresql://...".
std::unique_ptr<Database> OpenPostgresDatabase(std::string url);

}  // namespace qm
