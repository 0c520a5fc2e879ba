#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/Types.h"

namespace engine {
class BoxCollider;
class NavAgent;
class RigidBody;
}  // namespace engine

namespace game {

// How a zombie or boss gets about: by its agent on the mesh, and as a rigid body through the air.
class Legs {
 public:
  void Attach(Object& figure);

  // A paused figure stands, and remembers whether it should be walking.
  void Go();
  void Halt();
  void SetPaused(bool on);
  bool IsWalking() const;
  // Waits for so many seconds outside pauses.
  Sequence Linger(float seconds) const;
  Sequence TurnTo(const Vec3& target) const;

  void Leap(Vec3 target, float upSpeed);
  bool IsAirborne() const { return airborne; }
  bool IsFalling() const;
  // Also true for a flight that has gone on for too long.
  bool HasLanded() const;
  // Leaves it halted, on the mesh and without a path.
  void Land(Vec3 target);

  // To be called in each frame of walking. One that gets nowhere where it cannot be shot would stall its level, so it
  // is put down nearer to its target.
  void KeepUnstuck(Vec3 target);
  // For a death.
  void Remove();

  Ref<NavAgent> agent;
  Ref<BoxCollider> box;

 private:
  void Apply() const;
  bool CanBeShot() const;
  void PutDownTowards(Vec3 target);

  Ref<RigidBody> body;
  bool halted = false;
  bool paused = false;
  bool airborne = false;
  double takeOffTime = 0;
  int leaps = 0;
  Vec3 lastProgress;
  float secondsWithoutProgress = 0;
};

}  // namespace game
