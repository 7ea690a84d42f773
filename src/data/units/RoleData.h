/*
 * Describes a role's texts and icon, with a table that is searched by type.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/render/Picture.h"
#include "foundation/enums/UnitTraits.h"

namespace qm {

struct RoleData {
  RoleType type = RoleType::None;
  // A key for Localize; GetName gives the text to show.
  std::string Name;
  std::string description;
  Picture icon;
  FIELDS(type, Name, description, icon)

  std::string GetName() const;
  std::string GetDescription() const;
};

class StaticRoleData : public std::vector<RoleData> {
 public:
  const RoleData* GetData(RoleType type) const;
};

}  // namespace qm
