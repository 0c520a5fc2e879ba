/*
 * Renders one weapon model into a texture that the requesting panel displays. InitWeapon picks the
 * model and the surface, then Update turns it by dragging or lets it spin. The Delay flag keeps
 * the spin off from the first drag until ReturnTo has finished.
 */
#include "game/menus/showcase/WeaponCamera.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/foundation/kits/CommonKit.h"
#include "game/foundation/pools/PoolManager.h"
#include "game/menus/showcase/Rot.h"

namespace game {
namespace {

constexpr Size kPictureSize{1329, 615};
constexpr float kRestYaw = 110;
constexpr float kMaxDelay = 0.5F;  // seconds at rest before the spin

}  // namespace

REGISTER_COMPONENT(WeaponCamera);

void WeaponCamera::OnCreate() {
  camera = Get<Camera>();
  camera->target = rt = MakeRenderTexture(kPictureSize);
  SetActive(false);
}

void WeaponCamera::InitWeapon(Ref<game::Rot> rot, const std::string& resName, const std::string& skinID,
                              bool rotation) {
  hasRotation = rotation;
  delayTime = kMaxDelay;
  SetActive(true);
  camera->SetEnabled(true);
  Rot = rot;
  Rot->InitRawImage(rt);
  // A stopped return never reaches the line that clears Delay, so the flag is reset by hand;
  // otherwise the new model would not spin.
  returning.Stop();
  Delay = false;

  if (resultObj) resultObj->SetActive(false);
  // The first request for a name adds an empty Ref, which the clone then fills. Later requests
  // reuse that model.
  Ref<Object>& model = GunDic[resName];
  if (!model) model = PoolManager::Ins()->Clone("Weaponsshow", resName, weaponPoint);
  resultObj = model;
  ChangeSkin(skinID);
  resultObj->SetActive(true);
  SetAngles(0, kRestYaw);
}

void WeaponCamera::ChangeSkin(const std::string& skinID) {
  if (!skinID.empty()) CommonKit::SetWeaponSkin(resultObj->FindAllInTree<MeshRenderer>(Search::All), skinID);
}

void WeaponCamera::EndDragMethod() {
  returning.Stop();
  returning = Run(ResetEuler());
}

Sequence WeaponCamera::ResetEuler() {
  co_await ReturnTo(kRestYaw);
  // The spin has used up delayTime, so without a fresh wait it would resume the moment the model
  // is back at rest.
  delayTime = kMaxDelay;
}

void WeaponCamera::Update() {
  // A card that closes in a level leaves the turntable on, and the fight should not pay for its picture.
  const bool seen = Rot && Rot->IsActive();
  camera->SetEnabled(seen);
  if (!seen || !hasRotation) return;

  if (Rot->Drag) {
    SetAngles(Vertical, Horizontal - Input::MouseAxes().x * RotSpeed);
    Delay = true;
  } else if (!Delay) {
    Spin();
  }
}

void WeaponCamera::Spin() {
  delayTime -= Time::Delta();
  // With RotSpeed at 10, the yaw falls from 110 to -180 in 29 seconds, then wraps to just under
  // 180.
  if (delayTime > 0) return;
  const float yaw = Horizontal - Time::Delta() * RotSpeed;
  SetAngles(Vertical, yaw < -180 ? yaw + 360 : yaw);
}

}  // namespace game
