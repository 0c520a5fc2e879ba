#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/Types.h"

namespace engine {
class Camera;
}

namespace game {

// A stand-in for player and camera, by which a designer judges a firing point.
class EidtorCameraAndPlayer final : public Component {
 public:
  void Describe(Fields& fields) override;
  // The same view for every gun.
  void SetFovAndOffset(GunType gt);

 private:
  Ref<Object> CameraTrans;
  Ref<Camera> MainCamera;
};

}  // namespace game
