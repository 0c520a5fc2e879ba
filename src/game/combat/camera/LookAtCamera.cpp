#include "engine/render/Camera.h"
#include "game/combat/camera/CameraSetting.h"

namespace game {

// Turns a flat object, mirrored so that it reads correctly, to the player's camera.
class LookAtCamera final : public Component {
  void Start() override { Owner().SetLocalScale({-1, 1, 1}); }
  void Update() override { Owner().LookAt(CameraSetting::Ins()->MainCamera->Position()); }
};

REGISTER_COMPONENT(LookAtCamera);

}  // namespace game
