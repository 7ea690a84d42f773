#pragma once

#include "engine/core/Enum.h"

namespace qm {

/// The values are in `foundation/enums/HeroID.h`, which only the files that name one include. `HeroID{}` is
/// `HeroID::None`.
DECLARE_NAMED_ENUM(HeroID);

}  // namespace qm
