/*
 * Keeps one child light, made when first fired, and dims it frame by frame in a sequence.
 */
#include "engine/fx/LightFlash.h"

#include "engine/core/Ease.h"
#include "engine/scene/World.h"

namespace engine {

REGISTER_COMPONENT(LightFlash);

void LightFlash::Describe(Fields& fields) {
  fields("color", peak.color)("intensity", peak.intensity)("range", peak.range)("offset", offset)("seconds", seconds);
}

void LightFlash::Fire() {
  if (!light) {
    light = NewObject("Flash", Owner())->Add<PointLight>([&](PointLook& look) { look = peak; });
    light->Owner().SetLocalPosition(offset);
  }
  // An earlier fade still under way would write to the same intensity and switch the light off too
  // soon.
  StopSequences();
  Run(Fade());
}

Sequence LightFlash::Fade() {
  light->SetEnabled(true);
  for (float age = 0; age < seconds; age += Time::Delta()) {
    light->intensity = peak.intensity * Eased(Ease::In, 1 - age / seconds);
    co_await NextFrame();
  }
  light->SetEnabled(false);
}

void LightFlash::OnDisable() {
  // A fade that is cut short does not reach its own switching off.
  if (light) light->SetEnabled(false);
}

}  // namespace engine
