#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Fields.h"

/// Makes a table of the configuration known, beside the code of its rows, so that a new one adds files and edits no
/// list: `REGISTER_CONFIG_TABLE(stores, 60, "Scriptable Objects/Shop/Stores.json")`. The file is read into that member
/// of `GameConfig` whenever the configuration is loaded, right after `GameConfig.json` and in the order of the places.
#define REGISTER_CONFIG_TABLE(member, place, path)                                        \
  [[maybe_unused]] static const bool kIsConfigTable_##member = ::qm::RegisterConfigTable( \
      {place, path, [](::qm::GameConfig& config) { ::qm::LoadTable(path, config.member); }});

namespace qm {

class GameConfig;

/// How one table of the configuration is read.
struct ConfigTableKind {
  int place;
  std::string_view path;
  void (*load)(GameConfig& config);
};

bool RegisterConfigTable(const ConfigTableKind& kind);
/// Every table of the configuration, in the order of their places.
const std::vector<ConfigTableKind>& ConfigTableKinds();

}  // namespace qm
