#pragma once

#include "engine/core/Enum.h"

NAMED_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InExpo,
           OutExpo, InOutExpo, InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce, InElastic, OutElastic,
           InOutElastic, Step);

// Maps time in [0, 1] to progress. Every ease starts at exactly 0 and ends at exactly 1; some overshoot between.
float Eased(Ease ease, float t);
