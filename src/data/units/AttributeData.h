/*
 * Describes an attribute's texts, icon and colour, and the table that holds such rows.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Fields.h"
#include "engine/render/Picture.h"
#include "foundation/enums/UnitTraits.h"

namespace qm {

struct AttributeData {
  AttributeType type = AttributeType::None;
  // This and the next two texts are keys for Localize, not text to show as it is.
  std::string shortenName;
  std::string displayName;
  std::string description;
  Picture icon;
  Color colorText;
  FIELDS(type, shortenName, displayName, description, icon, colorText)

  std::string GetName(bool isColored = false) const;
  std::string GetNameShorten() const;
  std::string GetDescription() const;
};

// The table is itself the vector, so adding or removing rows can invalidate pointers to them.
class StaticAttributeData : public std::vector<AttributeData> {
 public:
  const AttributeData* GetData(AttributeType type) const;
};

}  // namespace qm
