#pragma once

#include "engine/render/EffectBatch.h"
#include "engine/render/Listed.h"

namespace engine {

// The base of particles, trails and lines. A class that overrides OnEnable or OnDisable calls the one here.
class EffectSource : public Listed<EffectSource> {
 public:
  // Called while enabled, for each camera that sees the object's layer; never when nothing is drawn.
  virtual void Submit(EffectBatch& batch) const = 0;
};

}  // namespace engine
