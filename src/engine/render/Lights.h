#pragma once

#include "engine/render/Lighting.h"
#include "engine/render/Listed.h"

namespace engine {

// Shines along its object's forward axis. Of several, the one enabled last counts; so too with Sky.
class Sun final : public Listed<Sun>, public SunLook {
 public:
  void Describe(Fields& fields) override;
};

class Sky final : public Listed<Sky>, public SkyLook {
 public:
  void Describe(Fields& fields) override;
};

// Casts no shadow. A camera takes the few that matter most to it.
class PointLight final : public Listed<PointLight>, public PointLook {
 public:
  void Describe(Fields& fields) override;
};

}  // namespace engine
