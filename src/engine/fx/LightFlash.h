#pragma once

#include "engine/render/Lights.h"

namespace engine {

// A light that flares up and dies away.
class LightFlash final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Fire();

 private:
  void OnDisable() override;
  Sequence Fade();

  PointLook peak;
  Vec3 offset;
  float seconds = 0.1F;
  Ref<PointLight> light;
};

}  // namespace engine
