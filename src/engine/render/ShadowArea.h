#pragma once

#include "engine/render/Viewpoint.h"

namespace engine {

// The ground that a shadow map covers: a disc a little ahead of the camera.
struct ShadowArea {
  // The sun's view of the disc, moved in whole texels so that shadows keep their edges from one map to the next.
  Viewpoint SunView(Vec3 toSun, const Viewpoint& camera) const;
  Vec3 Center(const Viewpoint& camera) const;

  float radius = 0;  // metres
  float lead = 0;    // from the camera to the centre
  float height = 0;  // of what must still receive shadows at the disc's edge
  int texels = 0;    // along a side of the map
};

inline constexpr ShadowArea kSceneryShadows{.radius = 72, .lead = 22, .height = 10, .texels = 2560};
inline constexpr ShadowArea kFigureShadows{.radius = 17, .lead = 14, .height = 2, .texels = 1024};

}  // namespace engine
