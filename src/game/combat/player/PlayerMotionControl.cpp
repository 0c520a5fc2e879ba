/*
 * Drives the player's animator for guns and movement: it picks the controller for the weapon,
 * fades the arms between states and weights the walking and running layers. PlayerMoveControl
 * feeds it gait weights and speeds while the body moves, and signals each arrival so that the legs
 * can rest. Clip events come back by name and end reloads and prop actions. The arms' posture is
 * chosen from the state held by Player, so that state must be set before a posture is asked for.
 */
#include "game/combat/player/PlayerMotionControl.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/combat/camera/CameraSetting.h"
#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerMoveControl.h"
#include "game/foundation/tables/Tables.h"
#include "game/hud/controls/CommonFireBtn.h"
#include "game/level/GameMgr.h"

namespace game {
namespace {

constexpr int kWalkLayer = 1;
constexpr int kRunLayer = 2;
constexpr float kLegBlendRate = 4;  // full changes a second
constexpr float kSlowestRun = 1;    // metres a second; below it the legs keep walking after a reload

// Seconds.
constexpr float kSnapFade = 0.05F;
constexpr float kQuickFade = 0.1F;

// How fast a gait's clip plays between two speeds of the body.
struct Cadence {
  float slowSpeed, fastSpeed;
  float slowRate, fastRate;

  // Walking at 0.8 m/s is halfway between 0.4 and 1.2, so the clip plays at 2.5; running at 2.4
  // m/s gives 0.835.
  float At(float speed) const { return Lerp(slowRate, fastRate, (speed - slowSpeed) / (fastSpeed - slowSpeed)); }
};
constexpr Cadence kWalk{0.4F, 1.2F, 1, 4};
constexpr Cadence kRun{1.8F, 3, 0.72F, 0.95F};

}  // namespace

REGISTER_COMPONENT(PlayerMotionControl);

void PlayerMotionControl::Describe(Fields& fields) {
  fields("runtimeAnimatorControllerInfos", runtimeAnimatorControllerInfos);
  fields("shotgunAnimatorController", shotgunAnimatorController);
}

void PlayerMotionControl::Start() {
  Get<PlayerMoveControl>()->EndMoveAction.Connect(this, &PlayerMotionControl::EndMoveEvent);
}

void PlayerMotionControl::InitLevel() {
  // A leg blend left running would write over the weights that are reset below.
  StopSequences();
  propFire = false;
  AnimatorEnable(true);
  SetBool("HasBullet", true);
  ResetWeight();
  OnResume();
}

void PlayerMotionControl::OnClipEvent(std::string_view name) {
  if (name == "ReloadEndEvent") ReloadEndEvent();
  if (name == "StopProp_Event") StopProp_Event();
  if (name == "RepelEvent") RepelEvent();
}

ControllerPtr PlayerMotionControl::GetAnimatorController(GunType gt) const {
  // The shotgun goes by the name of the gun in use, not by its kind, so it is looked for before
  // the list is searched.
  if (gt != GunType::Prop && Tables().arsenalAssets.GetCurUseName(gt) == GunName::BenelliM4)
    return shotgunAnimatorController;
  for (const RuntimeAnimatorControllerInfo& info : runtimeAnimatorControllerInfos) {
    if (info.gunType == gt) return info.runtimeAnimatorController;
  }
  Log::Error("{}: 找不到动画控制器：{}", Owner().Where("/PlayerMotionControl/runtimeAnimatorControllerInfos"),
             NameOf(gt));
  return nullptr;
}

void PlayerMotionControl::BackEvent() {
  switch (Player::Ins()->playerMotionType) {
    case PlayerMotionType::None:
      return OnPlay("stand", kSnapFade);
    case PlayerMotionType::Reload:
      return OnPlay("reload", kQuickFade);
    case PlayerMotionType::Pullbolt:
      return OnPlay("pullbolt", kFade);
  }
}

void PlayerMotionControl::ReloadEndEvent() {
  // While the player aims, the arms stay in the aiming posture and are not sent back to standing.
  if (!Player::Ins()->isAim) OnPlay("stand", kFade);
}

void PlayerMotionControl::EndMoveEvent() {
  const Player& player = *Player::Ins();
  if (player.isAim && CommonFireBtn::Ins()->fireDown && *CameraSetting::isFire) return;
  if (!player.isAim && player.ArmsAreFree()) OnPlay("stand", kFade);
  ResetWeight();
}

void PlayerMotionControl::SetLegs(float walking, float running) {
  playerAni->SetLayerWeight(kWalkLayer, walking);
  playerAni->SetLayerWeight(kRunLayer, running);
}

void PlayerMotionControl::CloseAimRun(float weightValue) { playerAni->SetLayerWeight(kRunLayer, weightValue); }

void PlayerMotionControl::SetRunLayerWeight(float weightValue, bool isRun) {
  // In these cases the leg weights stay as they were last set. PropFire itself does not raise
  // propFire; StopProp_Event clears it.
  if (propFire || Player::Ins()->GunType == GunType::Rocket || GameMgr::Ins()->curLevelCfg.HasVehicles) return;
  // One gait at a time: the other layer is zeroed in the same call.
  SetLegs(isRun ? 0 : weightValue, isRun ? weightValue : 0);
}

void PlayerMotionControl::SetMoveSpeed(float resultSpeed, bool run) {
  SetFloat("MoveSpeed", (run ? kRun : kWalk).At(resultSpeed));
}

void PlayerMotionControl::ReloadWeight(bool startReload) {
  if (Get<PlayerMoveControl>()->CurIsMoving()) Run(BlendLegs(startReload));
}

Sequence PlayerMotionControl::BlendLegs(bool startReload) {
  const Ref<PlayerMoveControl> walk = Get<PlayerMoveControl>();
  const Vec2 from(playerAni->LayerWeight(kWalkLayer), playerAni->LayerWeight(kRunLayer));
  // A reload brings the legs down to a walk at half weight; its end takes them up to a full run.
  const Vec2 to = startReload ? Vec2(kWalkWeight, 0) : Vec2(0, 1);
  // At four changes a second the blend lasts about a quarter of a second. It stops early when the
  // body does, so that it does not lift the legs of a player who has arrived.
  for (float progress = 0; progress <= 1 && walk->CurIsMoving();) {
    // Checked on each frame, because Walk sets resultSpeed to 0 when zombies hold the player up.
    if (!startReload && walk->resultSpeed < kSlowestRun) co_return;
    progress += kLegBlendRate * Time::Delta();
    const Vec2 weights = Lerp(from, to, progress);
    SetLegs(weights.x, weights.y);
    co_await NextFrame();
  }
}

}  // namespace game
