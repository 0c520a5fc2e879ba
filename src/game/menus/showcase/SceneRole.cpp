/*
 * Sets the lobby's character, camera rig and depth of field from one record of the role table. The
 * constructor only subscribes, so nothing moves until SwitchRoleAction fires or a caller runs
 * UpdateInfo.
 */
#include "game/menus/showcase/SceneRole.h"

#include "engine/render/Camera.h"
#include "game/combat/camera/CameraSetting.h"
#include "game/combat/camera/CameraView.h"
#include "game/foundation/tables/Tables.h"
#include "game/menus/roles/RolePanel.h"

namespace game {

SceneRole::SceneRole(Ref<Object> obj) : roleObj(obj) {
  RolePanel::SwitchRoleAction->Connect(this, &SceneRole::UpdateInfo);
}

void SceneRole::UpdateInfo() {
  const StartUIShowRoleInfo& place = Tables().roleAssets.GetShowRoleInfo();
  roleObj->SetPosition(place.rolePosition);
  roleObj->SetLocalEuler(place.roleAngle);

  CameraSetting& rig = *CameraSetting::Ins();
  // Position and angle go to the rig's object, while the field of view belongs to the camera it
  // holds.
  rig.Owner().SetPosition(place.cameraPosition);
  rig.Owner().SetEulerAngles(place.cameraAngle);
  rig.MainCamera->fieldOfView = place.cameraFOV;
  rig.cameraView->StartUIDOF(place.dof.x, place.dof.y, place.dof.z);
}

}  // namespace game
