/*
 * Ties the character's components together and resets them for each level. OnBecameInstance
 * gathers the components, renderers and ragdoll parts once, and InitLevel then sets health, role,
 * gun and posture. Update keeps the aim target on the point under the crosshair, while clip events
 * and the guns blend the weight with which aimIK follows it. Health reaching zero leads to OnDie
 * through the signal connected here.
 */
#include "game/combat/player/Player.h"

#include "engine/anim/Solvers.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "game/combat/guns/BulletMgr.h"
#include "game/combat/guns/Rifle.h"
#include "game/combat/guns/Shotgun.h"
#include "game/combat/guns/Sniper.h"
#include "game/combat/player/PlayerAll.h"
#include "game/combat/player/PlayerMotionControl.h"
#include "game/combat/player/PlayerMoveControl.h"
#include "game/foundation/models/VarnholtGame.h"
#include "game/foundation/tables/Tables.h"
#include "game/hud/MainUI.h"
#include "game/level/GameMgr.h"
#include "game/level/zombies/ZombieEvent.h"

namespace game {
namespace {

// Full changes a second.
constexpr float kAimBlendRate = 10;
constexpr float kLookBlendRate = 5;

bool ZombieUnderCrosshair() {
  const RayHit hit = GameMgr::GetRayHit();
  return hit && hit.object->Find<ZombieEvent>();
}

}  // namespace

REGISTER_COMPONENT(Player);

void Player::Describe(Fields& fields) { fields.Required("PelvisPoint", PelvisPoint)("allWeaponInfo", allWeaponInfo); }

void Player::OnBecameInstance() {
  playerMoveControl = Get<PlayerMoveControl>();
  playerMotionControl = Get<PlayerMotionControl>();
  playerAll = Get<PlayerAll>();
  rifle = Get<Rifle>();
  shotgun = Get<Shotgun>();
  sniper = Get<Sniper>();
  aimIK = Get<AimSolver>();
  lookatIK = Get<LookAtSolver>();
  // Both solvers share one object, so moving the target of aimIK moves the gaze as well.
  aimIK->target = lookatIK->target = NewObject("Target");

  meshRenderers = Owner().FindAllInTree<MeshRenderer>(Search::All);
  for (const Ref<RigidBody>& body : Owner().FindAllInTree<RigidBody>()) {
    // Taken here, before a death can move the parts, because these places serve as the bind pose.
    ragdoll.push_back({body, body->Owner().LocalPosition(), body->Owner().LocalRotation()});
  }
  StandUp();
  InitWeapons();
  Owner().SetPosition(kParkingPlace);

  VarnholtGame::Game().HP.changed.Connect(this, [this](int health) {
    if (health <= 0) OnDie();
  });
  GameMgr::Ins()->levelEnding.Connect(this, &Player::FreeArms);
}

void Player::InitLevel(game::GunType gunType, int /*weather*/) {
  const RoleInfo& role = Tables().roleAssets.GetCurUseRole();
  // Set before HP, so that whoever reacts to the change of health already finds the new maximum.
  VarnholtGame::Game().MaxHP.Set(role.hp);
  VarnholtGame::Game().HP.Set(role.hp);
  playerAll->ChangeRole(role.Type(), false, RoleViewEnum::Frends);
  lookatIK->weight = 0;
  isAim = false;
  aimIK->target->SetPosition(GameMgr::GetRayPoint());
  StandUp();

  GunType = gunType;
  InitCurGun(gunType);
  playerMotionControl->InitLevel();
  UpdateGunRates();
  // A blend still running would overwrite the zero below in its next frame.
  StopWeight();
  aimIK->weight = 0;

  if (flowBlood) flowBlood->Destroy();
  if (GameMgr::Ins()->model.CurLevel == 1) firstGuide = true;
  MountHeavyGun();
}

void Player::Update() {
  aimIK->target->SetPosition(GameMgr::GetRayPoint());
  // Without a pointer the last known place is kept.
  if (aimIK->pointer) lastFirePoint = aimIK->pointer->Position();
  // The ray is cast last, so it costs nothing once the guide has been shown.
  if (firstGuide && MainUI::Ins()->firstGuidePanel && ZombieUnderCrosshair()) {
    MainUI::Ins()->FirstLevelGuideRight();
    firstGuide = false;
  }
}

void Player::OnClipEvent(std::string_view name) {
  if (name == "AimEvent") AimEvent();
  if (name == "RifleStandEvent") RifleStandEvent();
  if (name == "PropAimCompleteEvent") PropAimCompleteEvent();
}

void Player::AimEvent() {
  // An empty gun leaves the weight as it is.
  if (GetHasBullet()) SetPositionWeight(true);
}

void Player::RifleStandEvent() {
  // At full weight there is nothing to raise, and a new blend would be started for nothing.
  if (aimIK->weight < 1) AimEvent();
}

void Player::SetPositionWeight(bool isAdd) {
  // Only one blend may write the weight, or two would pull it in different directions.
  StopWeight();
  weightSequence = Run(BlendAimWeight(isAdd ? 1 : 0));
}

Sequence Player::BlendAimWeight(float target) {
  co_await NextFrame();
  // In bullet time the weight stays where it is.
  if (BulletMgr::Ins()->bulletTime) co_return;
  // Starting from the current weight avoids a jump when a blend is reversed: one stopped at 0.4
  // goes down from 0.4. At 10 a second the change takes 0.1 s of play, and a pause holds it.
  const float from = aimIK->weight;
  for (float progress = 0; progress < 1;) {
    if (GameMgr::Ins()->IsPlaying()) progress += kAimBlendRate * Time::Delta();
    aimIK->weight = Lerp(from, target, progress);
    co_await NextFrame();
  }
}

Sequence Player::SetLookatWeight() {
  for (float progress = 0; progress < 1;) {
    progress += kLookBlendRate * Time::Delta();
    // Begins at 0 whatever the weight was and takes about 0.2 s. The clamp catches the last step,
    // which may pass 1.
    lookatIK->weight = Clamp01(progress);
    co_await NextFrame();
  }
}

void Player::SetPlayerEnable(bool enable) {
  // Hides the body without deactivating it, so its components keep running. Renderers added after
  // OnBecameInstance are not in the list.
  for (const Ref<MeshRenderer>& renderer : meshRenderers) renderer->SetEnabled(enable);
}

}  // namespace game
