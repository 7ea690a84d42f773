#pragma once

#include <string>

#include "engine/core/Fields.h"
#include "engine/text/RichText.h"
#include "foundation/enums/HeroIDType.h"

namespace qm {

/// The face that a player shows to others.
struct ProfileDataModel {
  std::string userName;
  HeroID avatarId = {};
  int level = 0;
  int vipPoints = 0;
  FIELDS(userName, avatarId, level, vipPoints)

  /// The name is written by another player, so this is the only form of it that may go into a label.
  std::string GetDisplayName() const { return EscapeRichText(userName); }
};

}  // namespace qm
