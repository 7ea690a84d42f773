/*
 * Turns an attribute row's stored texts into localised ones and finds rows by type, with colour
 * applied to the name only on request.
 */
#include "data/units/AttributeData.h"

#include "data/GameUtils.h"
#include "data/Tables.h"
#include "foundation/localize/Localize.h"

namespace qm {

std::string AttributeData::GetName(bool isColored) const {
  return isColored ? GameUtils::Colored(Localize(displayName), colorText) : Localize(displayName);
}

std::string AttributeData::GetNameShorten() const { return Localize(shortenName); }

std::string AttributeData::GetDescription() const { return Localize(description); }

// Compares the `type` field, so a row's place in the table does not matter.
const AttributeData* StaticAttributeData::GetData(AttributeType type) const {
  return FindRow(*this, &AttributeData::type, type, "[StaticAttributeData] Not found=");
}

}  // namespace qm
