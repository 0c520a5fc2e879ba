/*
 * Flies a bullet to its target in a set time while a camera circles it, then gives the view back
 * to the player. Start pauses the game and works out direction and speed, and Update moves bullet
 * and camera. A touch or the end of the allowed time leads to DestroyMethod, which raises
 * DieEvent; the end of the level leads straight to Abandon, so that no hit is dealt. isDestory
 * lets the flight end only once.
 */
#include "game/combat/guns/BulletTime.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/combat/camera/CameraSetting.h"
#include "game/combat/guns/BulletMgr.h"
#include "game/foundation/state/SettingInfo.h"
#include "game/foundation/utilities/CustomPostProcessing.h"
#include "game/hud/MainUI.h"
#include "game/level/GameMgr.h"

namespace game {
namespace {

constexpr float kSpin = 600;  // degrees a second
constexpr float kOvertimeSeconds = 0.5F;
constexpr float kDollySeconds = 4;

// Metres a second: from -1 up to 1 and down again.
float DollySpeed(float time) { return 1 - std::abs(4 * std::fmod(time / kDollySeconds, 1.0F) - 2); }

void ShowPlayerView(bool show) {
  CameraSetting::Ins()->MainCamera->SetEnabled(show);
  MainUI::Ins()->OtherCanvas->SetActive(show);
}

}  // namespace

REGISTER_COMPONENT(BulletTime);

void BulletTime::Describe(Fields& fields) {
  fields.Required("Bullet", Bullet)
      .Required("Cam", Cam)("Angle", Angle)("toTargetTime", toTargetTime)("rotAngle", rotAngle);
}

void BulletTime::Start() {
  if (SettingInfo::Current().HasAudio) Get<AudioSource>()->Play();
  const Vec3 goal = target.value_or(GameMgr::GetRayPoint());
  ShowPlayerView(false);
  Owner().LookAt(goal);
  dir = Direction(Position(), goal);
  // The flight lasts equally long at any range: 80 m in 4 s makes 20 m/s, 200 m makes 50.
  speed = Distance(Position(), goal) / toTargetTime;
  GameMgr::Ins()->gameState = GameState::Pause;
  GameMgr::Ins()->levelEnding.Connect(this, &BulletTime::Abandon);
  Get<Collider>()->triggerEntered.Connect(this, &BulletTime::Touch);
}

void BulletTime::Update() {
  if (isDestory) return;
  timer += Time::Delta();
  Owner().SetPosition(Position() + dir * speed * Time::Delta());
  Bullet->SetLocalRotation(Bullet->LocalRotation() * AngleAxis(kSpin * Time::Delta(), kUp));
  MoveCamera();
  // Ends a flight that touches no victim: with a toTargetTime of 4, after 4.5 s.
  if (timer > toTargetTime + kOvertimeSeconds) DestroyMethod();
}

void BulletTime::MoveCamera() {
  // Reset first, because both the circling and the dolly below use the forward axis that it gives.
  Cam->SetLocalEuler(Angle);
  const Vec3 axis = Cam->Forward();
  const Vec3 offset = AngleAxis(rotAngle / toTargetTime * Time::Delta(), axis) * (Cam->Position() - Bullet->Position());
  // The dolly runs at -1 m/s at 0 s, 0 at 1 s, 1 at 2 s and 0 at 3 s, so over 4 s it cancels out
  // and the camera keeps its distance.
  Cam->SetPosition(Bullet->Position() + offset + axis * DollySpeed(timer) * Time::Delta());
}

void BulletTime::Touch(const Contact& contact) {
  const Layer layer = contact.other->Owner().layer;
  if (isDestory || (layer != "Zombie" && layer != "Armament")) return;
  Owner().SetPosition(contact.position);  // it has flown on since, and would have the camera inside the victim
  DestroyMethod();
}

void BulletTime::DestroyMethod() {
  // A second touch, or the time running out after a touch, must not resume the game and deal the
  // damage again.
  if (std::exchange(isDestory, true)) return;
  GameMgr::Ins()->OnResume();
  // Detached before Abandon destroys the owner, so that the camera outlives the bullet until
  // BulletMgr drops it.
  Cam->SetParent({});
  Cam->Get<CustomPostProcessing>()->SetEnabled(false);
  BulletMgr::Ins()->FinishBulletTime();
  Abandon();
  DieEvent();
  MainUI::Ins()->AIM->SetActive(false);
  MainUI::Ins()->GameUI->SetActive(true);
}

void BulletTime::Abandon() {
  // Needed when the level's end leads here directly: it stops Update and Touch from acting on the
  // abandoned flight.
  isDestory = true;
  Owner().Destroy();
  ShowPlayerView(true);
  MainUI::Ins()->GameUI->SetLocalScale(kOne);
}

}  // namespace game
