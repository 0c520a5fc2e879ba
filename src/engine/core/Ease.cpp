/*
 * Shapes progress along a curve, clamping it to 0..1 first. The Out curves are their In curves
 * turned around.
 */
#include "engine/core/Ease.h"

#include "engine/core/Math.h"

namespace engine {

float Eased(Ease ease, float t) {
  constexpr float kOvershoot = 1.70158F;  // goes a tenth past the end
  t = Clamp01(t);
  switch (ease) {
    case Ease::Linear:
      break;
    case Ease::In:
      return t * t;
    case Ease::Out:
      // At 0.25 this is 1 - 0.75 * 0.75 = 0.4375, a quick start.
      return 1 - Eased(Ease::In, 1 - t);
    case Ease::InOut:
      return t * t * (3 - 2 * t);
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1 - Eased(Ease::InCubic, 1 - t);
    case Ease::InBack:
      // Dips below 0 before it rises: at 0.5 it is about -0.088.
      return t * t * (t + kOvershoot * (t - 1));
    case Ease::OutBack:
      return 1 - Eased(Ease::InBack, 1 - t);
    case Ease::Step:
      return t < 1 ? 0.0F : 1.0F;
  }
  return t;
}

}  // namespace engine
