/*
 * Puts the camera at a fixed local offset, without rotation and with a fixed field of view. Both
 * references named in Describe must be set before SetFovAndOffset is called.
 */
#include "game/combat/camera/EidtorCameraAndPlayer.h"

#include "engine/render/Camera.h"

namespace game {
namespace {

constexpr Vec3 kOffset{0.45F, 1.75F, -1.6F};
constexpr float kFov = 45;

}  // namespace

REGISTER_COMPONENT(EidtorCameraAndPlayer);

void EidtorCameraAndPlayer::Describe(Fields& fields) { fields("CameraTrans", CameraTrans)("MainCamera", MainCamera); }

void EidtorCameraAndPlayer::SetFovAndOffset(GunType /*gt*/) {
  CameraTrans->SetLocalPosition(kOffset);
  CameraTrans->SetLocalRotation(kNoRotation);
  MainCamera->fieldOfView = kFov;
}

}  // namespace game
