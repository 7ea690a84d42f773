#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace qm {

/// How a cast was started: by an aimed drag, by the hero itself, or by a tap.
NAMED_ENUM(SkillActionType, Simulate, Auto, Click);

struct UnitUseSkillData {
  int battleId = 0;
  /// 0 is the ultimate.
  int skillIndex = 0;
};

/// The player's request for a cast.
struct UseSkillData {
  SkillActionType actionType = SkillActionType::Click;
  UnitUseSkillData unitData;
  /// The drag, at most 1 long; zero for a tap.
  Vec2 direction{0, 0};
};

}  // namespace qm
