#pragma once

#include "engine/core/Math.h"

namespace engine {

// Where an object is, in its parent's space or in the world's.
struct Place {
  Vec3 position = kZero;
  Quat rotation = kNoRotation;
  Vec3 scale = kOne;
};

// A place given in the space of `above`, in the space that `above` is given in. Scales multiply axis by axis, so
// nothing is ever sheared.
inline Place Below(const Place& above, const Place& local) {
  return {above.position + above.rotation * (above.scale * local.position), above.rotation * local.rotation,
          above.scale * local.scale};
}

}  // namespace engine
