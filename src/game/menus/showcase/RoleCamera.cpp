/*
 * Films a character on a stage into a texture that menu pages display. ShowRoleView places the
 * character and sets up the lens for one view, and ShowRoleInUse brings in the equipped weapon and
 * current role. For the dark look, SetBlackRole swaps the materials and ResetRole puts back those
 * kept in skinnedMesheDict.
 */
#include "game/menus/showcase/RoleCamera.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/combat/player/PlayerAll.h"
#include "game/foundation/models/GameEvenet.h"
#include "game/foundation/tables/Tables.h"
#include "game/menus/showcase/PlayerWeaponObj.h"

namespace game {
namespace {

constexpr float kTurnSpeed = 10;  // degrees for a unit of pointer motion

}  // namespace

REGISTER_COMPONENT(RoleCamera);

void RoleParameter::Describe(Fields& fields) {
  fields.Required("roleViewEnum", roleViewEnum).Required("resolution", resolution);
  fields("localPosition", localPosition)("localRotation", localRotation)("fov", fov);
  fields("BlurAmount", BlurAmount)("Focus", Focus)("Aperture", Aperture);
}

void RoleCamera::Describe(Fields& fields) {
  fields("roleCamera", roleCamera)("role", role)("playerAll", playerAll)("PlayerWeaponObj", PlayerWeaponObj);
  fields("roleParameters", roleParameters)("blackMat", blackMat);
}

TexturePtr RoleCamera::ShowRoleView(RoleViewEnum view) {
  if (view == RoleViewEnum::Frends) ResetRole();
  const auto setting = std::ranges::find(roleParameters, view, &RoleParameter::roleViewEnum);
  // A view without parameters gets no texture, and the camera and its last target stay as they
  // were.
  if (setting == roleParameters.end()) return nullptr;

  role->SetLocalPosition(setting->localPosition);
  // Going through Turn also sets horizontal, so a later drag continues from this view's angle.
  Turn(setting->localRotation.y);
  Lens& lens = *roleCamera->Get<DepthOfField>();
  lens = {.focusDistance = setting->Focus, .aperture = setting->Aperture, .blurAmount = setting->BlurAmount};
  roleCamera->fieldOfView = setting->fov;
  roleCamera->target = MakeRenderTexture(Size(setting->resolution));
  roleCamera->SetEnabled(true);
  return roleCamera->target;
}

void RoleCamera::ShowRoleInUse(RoleViewEnum view) {
  // The weapon object reads roleView while handling the signal, so it has to be set first.
  PlayerWeaponObj->roleView = view;
  (*GameEvenet::ChangeWeaponAction)();
  playerAll->ChangeRole(Tables().roleAssets.GetCurUseRoleType(), true, view);
}

// Nothing is rendered before there is a target. With no audience set, a target alone is enough.
void RoleCamera::Update() { roleCamera->SetEnabled(roleCamera->target && (!audience || audience->IsActive())); }

// From 30 degrees, a pointer motion of 1.5 turns the character to 30 - 15 = 15.
void RoleCamera::UpdateAngle() { Turn(horizontal - Input::MouseAxes().x * kTurnSpeed); }

void RoleCamera::Turn(float yaw) {
  horizontal = yaw;
  role->SetLocalEuler({0, horizontal, 0});
}

void RoleCamera::RecordMaterials() {
  // Without this, darkening twice in a row would record the black material as the model's own and
  // lose the real ones.
  ResetRole();
  for (const auto& renderer : role->FindAllInTree<MeshRenderer>(Search::All)) {
    skinnedMesheDict.emplace_back(renderer, renderer->materials);
  }
}

void RoleCamera::SetBlackRole() {
  RecordMaterials();
  for (const auto& [renderer, own] : skinnedMesheDict) renderer->SetMaterial(blackMat);
}

void RoleCamera::ResetRole() {
  for (const auto& [renderer, own] : skinnedMesheDict) {
    // A renderer may have been destroyed since it was recorded. Clearing the list afterwards makes
    // a second reset do nothing.
    if (renderer) renderer->materials = own;
  }
  skinnedMesheDict.clear();
}

}  // namespace game
