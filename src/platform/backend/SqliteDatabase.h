#pragma once

#include <filesystem>
#include <memory>

#include "platform/backend/Database.h"

namespace qm {

/// The back end's file in a data folder, the game's or the server's. With no folder, nothing outlives the process.
std::unique_ptr<Database> OpenSqliteDatabase(const std::filesystem::path& dataFolder);

}  // namespace qm
