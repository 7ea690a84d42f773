/*
 * Localises a role's stored name and description when they are asked for, and finds role rows by
 * their type.
 */
#include "data/units/RoleData.h"

#include "data/Tables.h"
#include "foundation/localize/Localize.h"

namespace qm {

std::string RoleData::GetName() const { return Localize(Name); }

std::string RoleData::GetDescription() const { return Localize(description); }

const RoleData* StaticRoleData::GetData(RoleType type) const {
  return FindRow(*this, &RoleData::type, type, "[StaticRoleData] Not found=");
}

}  // namespace qm
