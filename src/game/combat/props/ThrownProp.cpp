/*
 * Moves a thrown prop along a parabola. While it is held, Update aims anew and redraws the arc
 * each frame; Fire settles the aim, switches the collider on and starts Fly. A flight ends in a
 * single call of Land, from Fly at the end of its share or from OnContact at a touch, whichever
 * comes first.
 */
#include "game/combat/props/ThrownProp.h"

#include "engine/fx/LineRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/combat/camera/CameraSetting.h"
#include "game/combat/player/Player.h"
#include "game/foundation/kits/CommonUtil.h"
#include "game/hud/MainUI.h"
#include "game/level/GameMgr.h"
#include "game/level/zombies/ZombieEvent.h"
#include "game/level/zombies/ZombieMgr.h"

namespace game {
namespace {

constexpr float kLongestThrow = 100;  // metres; a longer one is no higher and no slower
constexpr float kShortestSeconds = 0.2F;
constexpr float kHelpedFarthestSeconds = 1.8F;
constexpr int kArcPoints = 100;

}  // namespace

void ThrownProp::Describe(Fields& fields) {
  fields("maxParabolaHeight", maxParabolaHeight).Required("arc", lineRenderer).Required("trail", trail);
}

void ThrownProp::Update() {
  if (isRelease) return;
  AimAt(GameMgr::GetRayPoint(), kind.farthestSeconds);
  lineRenderer->points.resize(kArcPoints);
  for (int i = 0; i < kArcPoints; ++i) {
    lineRenderer->points[i] = CommonUtil::Parabola(Position(), _targetPoint, _parabolaHeight, float(i) / kArcPoints);
  }
}

void ThrownProp::AimAt(Vec3 target, float farthestSeconds) {
  // At 50 metres the reach is 0.5: with a maximum height of 10 the arc rises 5 metres, and with
  // 1.8 farthest seconds the flight lasts 0.9 + 0.2 = 1.1 seconds.
  const float reach = Clamp01(Distance(Position(), target) / kLongestThrow);
  _targetPoint = target;
  _parabolaHeight = maxParabolaHeight * reach;
  _durationTime = farthestSeconds * reach + kShortestSeconds;
}

void ThrownProp::Fire() {
  PropBase::Fire();
  Owner().SetParent({});
  lineRenderer->SetEnabled(false);
  trail->SetActive(true);
  AimAt(GameMgr::GetRayPoint(), kind.farthestSeconds);
  if (!Player::Ins()->propAimComplete) HelpQuickThrow();
  Player::Ins()->propAimComplete = false;
  const Ref<Collider> collider = Get<Collider>();
  collider->collisionEntered.Connect(this, &ThrownProp::OnContact);
  collider->SetEnabled(true);
  // Contacts count only from here on, because OnContact ignores them while no flight is running.
  flight = Run(Fly());
  Spend(kind.type);
}

// A throw in a hurry that is not aimed at a zombie goes to the one nearest the sight.
void ThrownProp::HelpQuickThrow() {
  if (const RayHit hit = GameMgr::GetRayHit(); hit && hit.object->Find<ZombieEvent>()) return;
  const Vec3 zombie = ZombieMgr::Ins()->GetNearSight();
  // A zero vector stands for no zombie to help with, and the player's own aim is kept.
  if (zombie == kZero) return;
  AimAt(zombie, kHelpedFarthestSeconds);
  // This has to follow AimAt, which sets the flight time that is halved here.
  MainUI::Ins()->GrenadeMove(CameraSetting::Ins()->MainCamera->WorldToViewport(zombie), _durationTime / 2);
}

Sequence ThrownProp::Fly() {
  const Vec3 start = Position();
  for (float share = 0; share < kind.flownShare;) {
    co_await NextFrame();
    const float played = PlayTime();
    // Frames outside play leave both place and heading as they were.
    if (played <= 0) continue;
    // With a duration of 1.1 seconds, a frame of 0.022 adds 0.02 of the arc. The limit makes the
    // last step end exactly at flownShare.
    share = std::min(share + played / _durationTime, kind.flownShare);
    const Vec3 next = CommonUtil::Parabola(start, _targetPoint, _parabolaHeight, share);
    Owner().LookAt(next);
    Owner().SetPosition(next);
  }
  Land(false);
}

void ThrownProp::OnContact(const Contact& contact) {
  // The first test keeps a second contact, or one after the flight has ended, from landing the
  // prop twice. The second lets it leave the hand without striking the thrower.
  if (!flight.IsRunning() || contact.other->Owner().layer == "Player") return;
  flight.Stop();
  Owner().SetPosition(contact.position);
  Land(true);
}

}  // namespace game
