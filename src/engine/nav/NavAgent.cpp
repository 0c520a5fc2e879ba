/*
 * Keeps an object and its walker in the crowd together, in both directions. Sync carries the
 * game's moves of the object over to the walker, making or dropping it as needed, and the calls
 * that steer or query the walker go through it first. Present carries the walker's position back
 * after the steps. Both record the object's place in shown, so a difference at the next Sync means
 * that the game has moved it.
 */
#include "engine/nav/NavAgent.h"

#include "engine/nav/Navigation.h"
#include "engine/nav/Walker.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {

constexpr float kLongestSlide = 6;  // more than any push, so that one cannot carry an agent through a wall
constexpr float kHighestSlide = 1;
constexpr float kGroundReach = 0.5F;
constexpr float kClimbSpeed = 3;  // takes the jolt out of a kerb
constexpr float kSlowestTurningSpeed = 0.05F;

}  // namespace

REGISTER_COMPONENT(NavAgent);

NavAgent::NavAgent() = default;

// Defined here, where Walker is complete, because the unique_ptr needs that to destroy it.
NavAgent::~NavAgent() = default;

void NavAgent::Describe(Fields& fields) {
  fields("speed", speed)("angularSpeed", angularSpeed)("stoppingDistance", stoppingDistance)("radius", radius)(
      "priority", priority);
}

void NavAgent::OnCreate() { Navigation::Get().agents.emplace_back(this); }

void NavAgent::OnDisable() { walker.reset(); }

Walker* NavAgent::Sync() {
  if (!IsLive()) return nullptr;
  const std::shared_ptr<Crowd>& crowd = Navigation::Get().crowd;
  const Vec3 position = Owner().Position();
  const Vec3 moved = position - std::exchange(shown, position);
  // A walker shares ownership of its crowd, so a newly loaded crowd cannot have the same address
  // as the old one.
  if (walker &&
      (&walker->Home() != crowd.get() || Length(moved) > kLongestSlide || std::abs(moved.y) > kHighestSlide)) {
    walker.reset();
  }
  if (walker) {
    if (moved != kZero) walker->Slide(position);
  } else if (crowd) {
    const auto spot = crowd->Surface().Detour().FindFooting(position);
    if (spot) walker = std::make_unique<Walker>(crowd, *spot, *this);
  }
  return walker.get();
}

void NavAgent::Present(float blend, float seconds) {
  if (!walker) return;
  Vec3 position = walker->Position(blend);
  const float ground = Physics::GroundHeight(position, kGroundReach).value_or(position.y);
  // At 2 m/s and 0.02 s the height may change by (3 + 2) * 0.02 = 0.1 m, so a kerb of 0.2 m takes
  // two frames. A gap above kGroundReach is closed at once.
  const float climb = (kClimbSpeed + Length(walker->Velocity())) * seconds;
  position.y =
      std::abs(ground - shown.y) > kGroundReach ? ground : std::clamp(ground, shown.y - climb, shown.y + climb);
  if (position != shown) Owner().SetPosition(position);
  // Read back from the object, so that a difference that arises in storing the position does not
  // pass for a move by the game.
  shown = Owner().Position();
  Turn(seconds);
}

void NavAgent::Turn(float seconds) {
  const Vec3 heading = Flat(walker->Velocity());
  if (stopped || Length(heading) < kSlowestTurningSpeed) return;
  const float yaw = ToEuler(Owner().Rotation()).y;
  const float wanted = SignedAngle(glm::degrees(std::atan2(heading.x, heading.z)) - yaw);
  // The absolute value keeps the bounds of the clamp in order. At 120 degrees a second, 0.02 s
  // allows 2.4 degrees.
  const float most = std::abs(angularSpeed) * seconds;
  Owner().SetRotation(Euler(0, yaw + std::clamp(wanted, -most, most), 0));
}

bool NavAgent::SetDestination(Vec3 point) { return Sync() && walker->GoTo(point); }

NavPath NavAgent::FindPath(Vec3 point) {
  return Sync() ? walker->Home().Surface().FindPath(walker->Position(), point) : NavPath();
}

bool NavAgent::SetPath(const NavPath& path) { return Sync() && walker->Follow(path); }

void NavAgent::ResetPath() {
  if (Sync()) walker->ResetPath();
}

PathStatus NavAgent::Status() { return Sync() ? walker->Status() : PathStatus::None; }

float NavAgent::RemainingDistance(float beyond) { return Sync() ? walker->RemainingDistance(beyond) : 0; }

Vec3 NavAgent::Raycast(Vec3 point) {
  return Sync() ? walker->Home().Surface().Raycast(shown, point) : Owner().Position();
}

Vec3 NavAgent::Velocity() { return Sync() ? walker->Velocity() : kZero; }

void NavAgent::SetVelocity(Vec3 velocity) {
  if (Sync()) walker->SetVelocity(velocity);
}

}  // namespace engine
