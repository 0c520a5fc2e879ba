#pragma once

#include "engine/render/ScreenEffects.h"
#include "engine/scene/Component.h"
#include "game/foundation/Types.h"

namespace game {

// While enabled, filters the picture of the camera on its object.
class CustomPostProcessing final : public Component {
 public:
  void Describe(Fields& fields) override { fields("material", material); }

 private:
  void OnEnable() override;
  void OnDisable() override;

  ScreenMaterial material;
};

}  // namespace game
