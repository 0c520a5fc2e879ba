#pragma once

#include "engine/core/Enum.h"

namespace engine {

NAMED_ENUM(Ease, Linear, In, Out, InOut, InCubic, OutCubic, InBack, OutBack, Step);

// Maps progress 0..1 to 0..1; the Back curves overshoot on the way.
float Eased(Ease ease, float t);

}  // namespace engine
