/*
 * Hands the material to the camera when enabled and clears it when disabled, if a camera is still
 * found.
 */
#include "game/foundation/utilities/CustomPostProcessing.h"

#include "engine/render/Camera.h"

namespace game {

REGISTER_COMPONENT(CustomPostProcessing);

void CustomPostProcessing::OnEnable() { Get<Camera>()->screenMaterial = material; }

void CustomPostProcessing::OnDisable() {
  if (const auto camera = Find<Camera>()) camera->screenMaterial.reset();
}

}  // namespace game
