/*
 * Moves a figure in two ways and switches between them. On the ground the agent leads and the body
 * is kinematic; in a leap the agent is off and physics carries the body until the owner notices
 * the landing and calls Land. Halting and pausing are kept apart and joined in Apply. Figures that
 * make no headway out of sight of the camera are set down closer to their target.
 */
#include "game/level/zombies/Legs.h"

#include "engine/core/Time.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/RigidBody.h"
#include "game/combat/camera/CameraSetting.h"
#include "game/level/GameMgr.h"
#include "game/level/zombies/ZombieEvent.h"

namespace game {
namespace {

constexpr float kTurnSeconds = 0.5F;
constexpr float kLeapSpeed = 4;
constexpr float kLongestFlight = 5;  // seconds

// Stuck is whoever takes this long over a metre, or needs so many leaps.
constexpr float kPatienceSeconds = 8;
constexpr float kProgress = 1;
constexpr int kMostLeaps = 3;
constexpr float kRescueStep = 3;
constexpr float kChestHeight = 1.3F;

}  // namespace

void Legs::Attach(Object& figure) {
  agent = figure.Get<NavAgent>();
  box = figure.Get<BoxCollider>();
  body = figure.Get<RigidBody>();
  box->SetTrigger(true);
  body->SetKinematic(true);
  lastProgress = figure.Position();
}

void Legs::Go() {
  halted = false;
  Apply();
}

void Legs::Halt() {
  halted = true;
  Apply();
}

void Legs::SetPaused(bool on) {
  paused = on;
  Apply();
}

// Going by both flags, the end of a pause does not set a halted figure walking.
void Legs::Apply() const { agent->stopped = halted || paused; }

bool Legs::IsWalking() const { return agent->IsEnabled() && !agent->stopped; }

Sequence Legs::Linger(float seconds) const {
  // Lingering for 5 seconds with a pause of 2 takes 7. The second condition keeps the wait from
  // ending inside a pause.
  while (seconds > 0 || paused) {
    co_await NextFrame();
    if (!paused) seconds -= Time::Delta();
  }
}

Sequence Legs::TurnTo(const Vec3& target) const {
  Object& figure = agent->Owner();
  const Quat from = figure.Rotation();
  for (float t = 0; t <= 1;) {
    t += Time::Delta() / kTurnSeconds;
    const Vec3 way = Flat(target - figure.Position());
    // On the spot itself there is no direction to look in, so the rotation is left alone.
    if (way != kZero) figure.SetRotation(Slerp(from, LookRotation(way), t));
    co_await NextFrame();
  }
}

void Legs::Leap(Vec3 target, float upSpeed) {
  airborne = true;
  takeOffTime = Time::Now();
  ++leaps;
  // Off before the body is released, or agent and physics would both move the figure.
  agent->SetEnabled(false);
  box->SetTrigger(false);
  body->SetKinematic(false);
  body->SetVelocity(Direction(agent->Position(), target) * kLeapSpeed + kUp * upSpeed);
}

bool Legs::IsFalling() const { return airborne && body->Velocity().y < 0; }

bool Legs::HasLanded() const {
  // At rest in height counts as landed; after 5 seconds it counts in any case, so a figure that
  // never comes to rest is still brought back.
  return airborne && (body->Velocity().y == 0 || Time::Now() > takeOffTime + kLongestFlight);
}

void Legs::Land(Vec3 target) {
  airborne = false;
  body->SetKinematic(true);
  box->SetTrigger(true);
  agent->SetEnabled(true);
  Halt();
  // The third leap is the limit, but only for a figure that cannot be shot where it came down.
  if (!agent->IsOnMesh() || (leaps >= kMostLeaps && !CanBeShot())) PutDownTowards(target);
}

void Legs::KeepUnstuck(Vec3 target) {
  secondsWithoutProgress += Time::Delta();
  const bool progressed = Distance(agent->Position(), lastProgress) > kProgress;
  // Moving more than 1 restarts the count at once. After 8 seconds without that, a figure that can
  // be shot stays where it is and gets another 8; one that cannot is moved.
  if (!progressed && secondsWithoutProgress < kPatienceSeconds) return;
  if (!progressed && !CanBeShot()) PutDownTowards(target);
  lastProgress = agent->Position();
  secondsWithoutProgress = 0;
}

bool Legs::CanBeShot() const {
  const Vec3 eye = CameraSetting::Ins()->Position();
  const Vec3 chest = agent->Owner().ToWorld(kUp * kChestHeight);
  const RayHit hit = Physics::Raycast({eye, Direction(eye, chest)}, Distance(eye, chest), GameMgr::CombatLayers());
  // Nothing in the way counts as a clear shot, and so does hitting another enemy that has a
  // ZombieEvent.
  return !hit || hit.object->Find<ZombieEvent>();
}

// On the first ground along the straight line from which the target can be walked to, and at worst beside the target.
void Legs::PutDownTowards(Vec3 target) {
  Vec3 probe = agent->Position();
  probe.y = target.y;
  do {
    // From 10 away the probes lie 7, 4, 1 and 0 from the target. Each looks for ground within 1.5,
    // half a step, so neighbouring searches meet.
    probe = MoveTowards(probe, target, kRescueStep);
    const std::optional<Vec3> ground = Navigation::NearestPoint(probe, kRescueStep / 2);
    // In this kind of loop, continue goes to the condition at the end, so the search still stops
    // at the target.
    if (!ground) continue;
    agent->SetEnabled(false);
    agent->Owner().SetPosition(*ground);
    agent->SetEnabled(true);
    if (agent->SetDestination(target) && agent->Status() == PathStatus::Complete) return;
    // Without a full path, a place on the mesh where it can be shot will do, since the player can
    // then finish it.
    if (agent->IsOnMesh() && CanBeShot()) return;
  } while (probe != target);
}

void Legs::Remove() {
  airborne = false;
  agent->SetEnabled(false);
  // At once, or the box would shove the ragdoll for a step.
  box->SetEnabled(false);
  body->SetEnabled(false);
}

}  // namespace game
