#include "game/combat/camera/CameraSetting.h"

#include <utility>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/combat/camera/CameraView.h"
#include "game/combat/player/Player.h"
#include "game/hud/MainUI.h"
#include "game/hud/bars/PropUI.h"
#include "game/hud/controls/DragEvent.h"
#include "game/level/GameMgr.h"

namespace game {
namespace {

constexpr float kSteepest = 89;
constexpr float kInputPerPixel = 0.1F;
constexpr std::size_t kLookingFingers = 2;
constexpr float kSwaySeconds = 2;

// The scope's lag is that of a spring with this smoothing time, let go anew in each frame of this length. Frames of
// other lengths leave the same lag after the same time.
constexpr float kScopeSmoothing = 0.05F;
constexpr float kScopeFrame = 1.0F / 60;

constexpr float kHalfTurnLength = 2;
constexpr float kTurnAcceleration = 3;
constexpr float kSlowestTurn = 0.2F;

Vec2 LookInput() {
  const auto touches = Input::Touches();
  if (touches.empty()) return *DragEvent::Pressing ? Input::MouseAxes() : Vec2(0);
  Vec2 motion(0);
  for (const Touch& touch : touches.first(std::min(touches.size(), kLookingFingers))) motion += touch.motion;
  return motion * kInputPerPixel;
}

// The share of its distance from the aim that a scope has still to go after so long.
float ScopeLag(float seconds) {
  constexpr float x = 2 / kScopeSmoothing * kScopeFrame;
  constexpr float perFrame = (1 + x) / (1 + x + 0.48F * x * x + 0.235F * x * x * x);
  return std::pow(perFrame, seconds / kScopeFrame);
}

// A turn speeds up for half of its length, then brakes to a crawl. Gives the share done after so many seconds.
float TurnProgress(float length, float seconds) {
  if (length <= 0) return 1;
  const float halfway = std::sqrt(length / kTurnAcceleration);
  if (seconds < halfway) return kTurnAcceleration * seconds * seconds / 2 / length;
  const float peak = kTurnAcceleration * halfway;
  const float braking = std::clamp((peak - kSlowestTurn) / kTurnAcceleration, 0.0F, seconds - halfway);
  const float braked = (peak - kTurnAcceleration * braking / 2) * braking;
  return 0.5F + (braked + kSlowestTurn * (seconds - halfway - braking)) / length;
}

// True once in a frame.
bool TakeFrame(std::int64_t& last) { return std::exchange(last, Time::Frame()) != Time::Frame(); }

}  // namespace

void CameraSetting::SetSensitivity() {
  if (GunType == game::GunType::Sniper) return SetLookSpeeds(1.2F, 0.15F);
  if (GunType == game::GunType::Rifle) return SetLookSpeeds(1.4F, 0.8F);
  SetLookSpeeds(0.5F, 0.5F);
}

void CameraSetting::PropSensitivity() {
  cameraView->StopGunZoom();
  distance = normalDistance;
  SetLookSpeeds(1, 0.55F);
}

void CameraSetting::SetLookSpeeds(float move, float zoom) {
  const float factor = 0.5F + Clamp01(SpeedFactor);
  MoveSpeed = move * factor;
  ZoomMoveSpeed = zoom * factor;
}

void CameraSetting::SetCameraOffset(float lerp, bool isAdd) {
  if (GunType != game::GunType::Rifle) return;
  distance = isAdd ? Lerp(normalDistance, zoomDistance, lerp) : Lerp(zoomDistance, normalDistance, lerp);
}

// Recoil asks for further steps within a frame. They place the rig, but the frame's drag and time count only once.
void CameraSetting::CameraMove(bool isLockRot, Vec3 point) {
  if (cameraMotion) return;
  if (isLockRot && (rotateing || !cameraView->isZoom)) {
    sway.Restart(wanted);
  } else if (TakeFrame(lookFrame)) {
    Look(isLockRot ? Vec2(0) : LookInput());
  }
  wanted = {std::clamp(wanted.vertical, -kSteepest, kSteepest), SignedAngle(wanted.horizontal)};

  const Ref<Player> player = Player::Ins();
  const bool scoped =
      cameraView->isZoom && player->GunType == game::GunType::Sniper && !MainUI::Ins()->propUI->IsProp();
  const float lag = scoped ? ScopeLag(TakeFrame(smoothFrame) ? Time::Delta() : 0) : 0;
  Place(Normalized(point) == kZero ? player->Position() : point, lag);
}

void CameraSetting::Look(Vec2 input) {
  if (!cameraView->isZoom || input != Vec2(0) || rotateing) {
    const Vec2 turn = input * (cameraView->isZoom ? ZoomMoveSpeed : MoveSpeed);
    wanted = {std::clamp(wanted.vertical - turn.y, -kSteepest, kSteepest), wanted.horizontal + turn.x};
    sway.Restart(wanted);
  } else if (Player::Ins()->GunType == game::GunType::Sniper) {
    wanted = sway.Step(wanted, ZoomShakeValue);
  }
}

void CameraSetting::Place(Vec3 point, float lag) {
  const Vec3 shown = Owner().EulerAngles();
  const auto follow = [lag](float now, float goal) { return goal + SignedAngle(now - goal) * lag; };
  const float yaw = follow(shown.y, wanted.horizontal);
  Owner().SetPosition(point + Euler(wanted.vertical, wanted.horizontal, rollAngle) * (distance + kick));
  Owner().SetEulerAngles({follow(shown.x, wanted.vertical), yaw, rollAngle});
  Player::Ins()->RoleRotate(yaw);
}

void CameraSetting::Sway::Restart(Angles aim) {
  last = aim;
  breatheTimer = kSwaySeconds;
}

CameraSetting::Angles CameraSetting::Sway::Step(Angles now, float amplitude) {
  breatheTimer += Time::Delta();
  if (breatheTimer > kSwaySeconds) {
    breatheTimer = 0;
    from = now;
    offsetValue.horizontal = Random().Range(-amplitude, amplitude);
    offsetValue.vertical = Random().Range(-amplitude, amplitude);
  }
  const float share = breatheTimer / kSwaySeconds;
  const auto glide = [share](float start, float goal) { return start + SignedAngle(goal - start) * share; };
  return {glide(from.vertical, last.vertical + offsetValue.vertical),
          glide(from.horizontal, last.horizontal + offsetValue.horizontal)};
}

void CameraSetting::RotateCamera(Vec3 targetPos, float delayTime) {
  if (!rotateing) Run(RotateCameraLerp(targetPos, delayTime));
}

CameraSetting::Angles CameraSetting::AnglesTowards(Vec3 targetPos, Angles near) const {
  const Vec3 goal = ToEuler(LookRotation(targetPos - Position()));
  return {SignedAngle(goal.x), near.horizontal + SignedAngle(goal.y - near.horizontal)};
}

Sequence CameraSetting::RotateCameraLerp(Vec3 targetPos, float delayTime) {
  do {
    co_await Until([] { return GameMgr::Ins()->IsPlaying(); });
    delayTime -= Time::Delta();
  } while (delayTime >= 0);

  const float length = kHalfTurnLength * Angle(Owner().Forward(), targetPos - Position()) / 180;
  const Angles start = wanted;
  Angles goal = start;
  rotateing = true;
  for (float seconds = 0, progress = 0; progress < 1;) {
    co_await NextFrame();
    // The rig swings round the player as it turns, so the goal moves. It must not jump to the other way round.
    goal = AnglesTowards(targetPos, goal);
    seconds += Time::Delta();
    progress = TurnProgress(length, seconds);
    wanted = {Lerp(start.vertical, goal.vertical, progress), Lerp(start.horizontal, goal.horizontal, progress)};
    CameraMove(true);
  }
  rotateing = false;
}

}  // namespace game
