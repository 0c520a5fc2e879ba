#pragma once

#include <limits>

#include "engine/nav/Gait.h"
#include "engine/nav/mesh/NavSurface.h"
#include "engine/scene/Component.h"

namespace engine {

class Walker;

// Walks its object over the navigation mesh. Once enabled it steps onto the nearest point of the mesh within 3 m, and
// disabling it drops its path. When the game moves the object, the agent follows as far as the mesh allows, or starts
// afresh after a long jump. While it is disabled or off the mesh, no call does any harm.
class NavAgent final : public Component, public Gait {
 public:
  NavAgent();
  ~NavAgent() override;
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnDisable() override;

  bool IsOnMesh() { return Sync() != nullptr; }
  // The path is there at once, and is kept on arrival. False when there is none; the old one then stays.
  bool SetDestination(Vec3 point);
  // From where the agent stands, without changing where it goes.
  NavPath FindPath(Vec3 point);
  bool SetPath(const NavPath& path);
  void ResetPath();
  PathStatus Status();
  bool HasPath() { return Status() != PathStatus::None; }
  // Along the path; 0 without one. Past `beyond` it may be any distance that is also past it, which is much quicker
  // to know.
  float RemainingDistance(float beyond = std::numeric_limits<float>::infinity());
  // Where a straight walk towards the point ends: exactly the object's position when it cannot begin.
  Vec3 Raycast(Vec3 point);

  Vec3 Velocity();
  void SetVelocity(Vec3 velocity);

 private:
  friend class Navigation;

  // Catches up with what the game has done to the object. Null while off the mesh.
  Walker* Sync();
  void Present(float blend, float seconds);
  void Turn(float seconds);

  std::unique_ptr<Walker> walker;
  Vec3 shown;  // the object is anywhere else only if the game has moved it
};

}  // namespace engine
