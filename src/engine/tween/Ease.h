#pragma once

#include "engine/core/Enum.h"

namespace qm {

// After `Linear`, each family comes as In, Out and InOut.
// clang-format off
NAMED_ENUM(Ease, Linear,
           InSine, OutSine, InOutSine,
           InQuad, OutQuad, InOutQuad,
           InCubic, OutCubic, InOutCubic,
           InQuart, OutQuart, InOutQuart,
           InExpo, OutExpo, InOutExpo,
           InCirc, OutCirc, InOutCirc,
           InBack, OutBack, InOutBack,
           InElastic, OutElastic, InOutElastic,
           InBounce, OutBounce, InOutBounce);
// clang-format on

/// Maps progress from 0 to 1 onto the curve, which begins at 0 and ends at 1 and may overshoot in between.
float Evaluate(Ease ease, float progress);

}  // namespace qm
