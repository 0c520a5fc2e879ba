/*
 * Stages the player's character with the gun in use and films it into a texture for the victory
 * panel. OnCreate makes the texture, indexes the weapons and switches the object off. InitVictory
 * wakes it for a win, hands the texture to the given surface, then sets weapon, pose, angle and
 * role. From then on Update turns the figure while that surface is being dragged.
 */
#include "game/hud/results/VictoryCamera.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerAll.h"
#include "game/combat/player/PlayerMotionControl.h"
#include "game/foundation/kits/CommonKit.h"
#include "game/foundation/tables/Tables.h"
#include "game/menus/showcase/Rot.h"

namespace game {
namespace {

constexpr Size kPictureSize{1329, 615};
constexpr std::size_t kNamePrefix = 4;
constexpr std::size_t kIdLength = 4;

}  // namespace

REGISTER_COMPONENT(VictoryCamera);
REGISTER_COMPONENT(VictoryPlayer);

void VictoryCamera::Describe(Fields& fields) {
  fields("playerTrs", playerTrs)("allWeapon", allWeapon)("roketObj", roketObj)("heavyMachine", heavyMachine);
  fields("stand", stand)("PlayerRotSpeed", PlayerRotSpeed);
}

void VictoryCamera::OnCreate() {
  rt = Owner().GetInTree<Camera>()->target = MakeRenderTexture(kPictureSize);
  ani = playerTrs->Get<Animator>();
  StartHorizontal = playerTrs->LocalEuler().y;
  // The four characters after the prefix become the key, so "Gun_ABCD" is filed under "ABCD". They
  // must equal the id in the arsenal table, by which ShowWeapon looks the object up.
  for (const Ref<Object>& weapon : allWeapon) weaponDic[weapon->name.substr(kNamePrefix, kIdLength)] = weapon;
  SetActive(false);
}

void VictoryCamera::InitVictory(Ref<Rot> surface) {
  rot = surface;
  rot->InitRawImage(rt);
  SetActive(true);
  const GunType gunType = Player::Ins()->GunType;
  ShowWeapon(gunType);
  Pose(gunType);
  // Drops the turn left over from dragging after an earlier win.
  Horizontal = StartHorizontal;
  playerTrs->SetLocalEuler({0, Horizontal, 0});
  playerTrs->Get<PlayerAll>()->ChangeRole(Tables().roleAssets.GetCurUseRoleType(), true, RoleViewEnum::Scene);
}

void VictoryCamera::ShowWeapon(GunType gunType) {
  roketObj->SetActive(gunType == GunType::Rocket);
  heavyMachine->SetActive(gunType == GunType::HeavyMachineGun);
  for (const Ref<Object>& weapon : allWeapon) weapon->SetActive(false);
  // These two are objects of their own, outside weaponDic, so the arsenal lookup must not be
  // reached for them.
  if (roketObj->IsActive() || heavyMachine->IsActive()) return;
  const ArsenalInfo& info = Tables().arsenalAssets.GetCurUseArsenalInfo(gunType);
  const Ref<Object> weapon = weaponDic.at(info.id);
  weapon->SetActive(true);
  // An empty first skin id marks a weapon without skins, which keeps its own material. The list
  // needs at least one entry for front() to be valid.
  if (info.skinIds.front().empty()) return;
  CommonKit::SetWeaponSkin(weapon->FindAllInTree<MeshRenderer>(), Tables().skinMgr.GetUseSkinID(info.id));
}

void VictoryCamera::Pose(GunType gunType) {
  const bool rocket = gunType == GunType::Rocket;
  const bool heavy = gunType == GunType::HeavyMachineGun;
  // The controller is set before any state is played on it. Rocket and heavy gun share the Prop
  // controller and differ only in the states chosen below.
  ani->SetController(
      Player::Ins()->playerMotionControl->GetAnimatorController(rocket || heavy ? GunType::Prop : gunType));
  stand->Play(rocket ? "Rocket" : heavy ? "HeavyGun" : "Gun");
  ani->Play(rocket ? "RocketAim" : heavy ? "HeavyMachine" : "zhunbei");
  if (gunType == GunType::Pistol || gunType == GunType::Sniper) ani->SetBool("Victor", true);
}

void VictoryCamera::Update() {
  // There is no surface until the first InitVictory.
  if (!rot || !rot->Drag) return;
  // The angle is kept here and written whole, not read back from the object. At speed 1, a mouse
  // movement of 2 takes 180 to 178.
  Horizontal -= Input::MouseAxes().x * PlayerRotSpeed;
  playerTrs->SetLocalEuler({0, Horizontal, 0});
}

}  // namespace game
