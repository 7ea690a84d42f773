#pragma once

#include <string>

#include "engine/core/Enum.h"

namespace qm {

NAMED_ENUM(MazeTempleBlessing, Revive, Heal, Energy);

namespace MazeTemple {

/// Grants the blessing to the heroes' maze hp or energy, owned and lent alike. The text tells the player what happened;
/// it is empty when nothing did.
std::string ApplyBlessing(MazeTempleBlessing blessing);

}  // namespace MazeTemple

}  // namespace qm
