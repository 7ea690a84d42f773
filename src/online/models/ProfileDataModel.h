#pragma once

#include <string>

#include "data/enums/HeroID.h"
#include "engine/core/Fields.h"

namespace qm {

/// The face that a player shows to others. `userName` may come from outside: escape it before it goes into rich text.
struct ProfileDataModel {
  std::string userName;
  HeroID avatarId = HeroID::None;
  int level = 0;
  int vipPoints = 0;
  FIELDS(userName, avatarId, level, vipPoints)
};

}  // namespace qm
