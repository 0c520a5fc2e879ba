#pragma once

#include <limits>

#include "engine/nav/Crowd.h"
#include "engine/nav/Gait.h"

namespace engine {

// An agent's place in the crowd, for as long as it is on the mesh; private to the nav folder.
class Walker {
 public:
  Walker(std::shared_ptr<Crowd> crowd, const NavSpot& spot, const Gait& gait);
  Walker(const Walker&) = delete;
  Walker& operator=(const Walker&) = delete;
  ~Walker();

  const Crowd& Home() const { return *crowd; }
  Vec3 Position() const;
  // Between the last two steps.
  Vec3 Position(float blend) const { return Lerp(previous, Position(), blend); }
  Vec3 Velocity() const;
  void SetVelocity(Vec3 velocity);
  // Goes as far towards the point as the mesh allows.
  void Slide(Vec3 to);

  bool GoTo(Vec3 destination);
  bool Follow(const NavPath& path);
  void ResetPath();
  PathStatus Status() const { return status; }
  // Past `beyond`, any distance that is also past it.
  float RemainingDistance(float beyond = std::numeric_limits<float>::infinity()) const;

  void BeforeStep();
  void AfterStep(float seconds);

 private:
  NavSurface::Data& Mesh() const { return crowd->surface.Detour(); }
  // Looked up each time: a crowd that grows moves its agents.
  dtCrowdAgent& Agent() const { return *crowd->detour->getEditableAgent(index); }
  bool ShiftGoal(const NavSpot& goal);
  void AimAt(const NavSpot& end);
  void MoveCorridor(Vec3 to);
  float LeastRemainingDistance() const;
  bool HasArrived() const;
  bool MustGiveWay() const;

  std::shared_ptr<Crowd> crowd;
  const Gait& gait;
  int index;
  PathStatus status = PathStatus::None;
  Vec3 previous;
  bool standing = true;
  bool givingWay = false;
};

}  // namespace engine
