#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/Types.h"

namespace engine {
class ParticleSystem;
}

namespace game {

// Sets the sky, sun, fog and rain.
class WeatherMgr final : public Component {
 public:
  void Describe(Fields& fields) override;

  void InitLevel(int weatherIndex);  // from 1
  void SetSunLight(float shadowStrength);

  Ref<Object> ParticleLight;  // shown at high quality

 private:
  std::vector<Ref<Object>> weathers;
  Ref<ParticleSystem> RainPar;
};

}  // namespace game
