#include "engine/nav/Walker.h"

#include <glm/gtc/type_ptr.hpp>

namespace engine {
namespace {

constexpr float kHeight = 1.8F;
constexpr float kAcceleration = 10;
constexpr float kNeighbourRange = 1.5F;  // beyond the walker's own radius
constexpr float kShortcutRange = 12;
constexpr float kNearlyThere = 0.01F;
constexpr float kLargestGoalShift = 1;
constexpr size_t kCorridorCapacity = 255;  // polygons; the crowd extends a longer path as its end comes near
constexpr float kRoundingShare = 1e-3F;
constexpr float kRoundingSlack = 1e-3F;
constexpr unsigned char kSteering = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS;

using glm::make_vec3;

void Store(Vec3 value, float* target) { std::copy_n(&value.x, 3, target); }

dtCrowdAgentParams Params(const Gait& gait, Walker* walker) {
  return {.radius = gait.radius,
          .height = kHeight,
          .maxAcceleration = kAcceleration,
          .pathOptimizationRange = kShortcutRange,
          .userData = walker};
}

}  // namespace

Walker::Walker(std::shared_ptr<Crowd> crowd, const NavSpot& spot, const Gait& gait)
    : crowd(std::move(crowd)),
      gait(gait),
      index(this->crowd->Join(spot.point, Params(gait, this))),
      previous(Position()) {
  this->crowd->walkers.push_back(this);
}

Walker::~Walker() {
  crowd->detour->removeAgent(index);
  std::erase(crowd->walkers, this);
}

Vec3 Walker::Position() const { return make_vec3(Agent().npos); }

Vec3 Walker::Velocity() const { return make_vec3(Agent().vel); }

void Walker::SetVelocity(Vec3 velocity) { Store(Flat(velocity), Agent().vel); }

void Walker::MoveCorridor(Vec3 to) {
  Agent().corridor.movePosition(&to.x, &Mesh().query, &Mesh().filter);
  Store(make_vec3(Agent().corridor.getPos()), Agent().npos);
}

void Walker::Slide(Vec3 to) {
  MoveCorridor(to);
  previous = Position();
}

bool Walker::GoTo(Vec3 destination) {
  const auto goal = Mesh().FindGoal(destination);
  if (!goal) return false;
  return ShiftGoal(*goal) || Follow(Mesh().FindPath({Agent().corridor.getFirstPoly(), Position()}, *goal));
}

// Chasing someone moves the goal a little in every frame, which needs no new search.
bool Walker::ShiftGoal(const NavSpot& goal) {
  if (status != PathStatus::Complete) return false;
  if (Distance(make_vec3(Agent().corridor.getTarget()), goal.point) > kLargestGoalShift) return false;
  if (Agent().corridor.getPathCount() >= static_cast<int>(kCorridorCapacity / 2)) return false;
  Agent().corridor.moveTargetPosition(&goal.point.x, &Mesh().query, &Mesh().filter);
  if (Agent().corridor.getLastPoly() != goal.polygon) return false;
  AimAt(goal);
  return true;
}

bool Walker::Follow(const NavPath& path) {
  if (path.status == PathStatus::None) return false;
  const NavSpot end{path.polygons.back(), path.corners.back()};
  const auto here = std::ranges::find(path.polygons, Agent().corridor.getFirstPoly());
  if (here == path.polygons.end()) {
    NavPath fromHere = Mesh().FindPath({Agent().corridor.getFirstPoly(), Position()}, end);
    fromHere.status = std::min(fromHere.status, path.status);
    return Follow(fromHere);
  }
  const auto ahead = std::span(here, path.polygons.end());
  const auto held = ahead.first(std::min(ahead.size(), kCorridorCapacity));
  Vec3 target;
  Mesh().query.closestPointOnPoly(held.back(), &end.point.x, &target.x, nullptr);
  Agent().corridor.setCorridor(&target.x, held.data(), static_cast<int>(held.size()));
  AimAt(end);
  status = path.status;
  return true;
}

// Bypasses the crowd's own queue of requests, which would answer some frames later.
void Walker::AimAt(const NavSpot& end) {
  Agent().targetState = DT_CROWDAGENT_TARGET_VALID;
  Agent().targetRef = end.polygon;
  Store(end.point, Agent().targetPos);
}

void Walker::ResetPath() {
  crowd->detour->resetMoveTarget(index);
  Agent().corridor.reset(Agent().corridor.getFirstPoly(), Agent().npos);
  status = PathStatus::None;
}

float Walker::RemainingDistance(float beyond) const {
  if (status == PathStatus::None) return 0;
  if (const float least = LeastRemainingDistance(); least > beyond) return least;
  const Vec3 target = make_vec3(Agent().corridor.getTarget());
  const std::span polygons(Agent().corridor.getPath(), Agent().corridor.getPathCount());
  const NavPath rest{.corners = Mesh().Corners(Position(), target, polygons)};
  return rest.Length() + Length(Flat(make_vec3(Agent().targetPos) - target));
}

// A walk is no shorter than the straight line from its start to its end, which costs far less to know than the walk.
// Both are where the straightening of the path puts them; a walk of too many corners ends at the target instead. A
// corridor that holds a lost polygon gets 0, because the straightening would end its walk there.
float Walker::LeastRemainingDistance() const {
  const std::span polygons(Agent().corridor.getPath(), Agent().corridor.getPathCount());
  const auto linked = [&](dtPolyRef polygon) { return Mesh().mesh.isValidPolyRef(polygon); };
  if (polygons.empty() || !std::ranges::all_of(polygons, linked)) return 0;
  const Vec3 target = make_vec3(Agent().corridor.getTarget());
  Vec3 start, end;
  if (dtStatusFailed(Mesh().query.closestPointOnPolyBoundary(polygons.front(), Agent().npos, &start.x)) ||
      dtStatusFailed(Mesh().query.closestPointOnPolyBoundary(polygons.back(), &target.x, &end.x))) {
    return 0;
  }
  const float straight = std::min(Distance(start, end), Distance(start, target));
  // Leaves room for the rounding of the corners and of their sum.
  return straight * (1 - kRoundingShare) - kRoundingSlack;
}

bool Walker::HasArrived() const {
  const float near = std::max(gait.stoppingDistance, kNearlyThere);
  return Length(Flat(make_vec3(Agent().targetPos) - Position())) <= near && RemainingDistance(near) <= near;
}

bool Walker::MustGiveWay() const {
  return std::any_of(Agent().neis, Agent().neis + Agent().nneis, [&](const dtCrowdNeighbour& neighbour) {
    const dtCrowdAgent& other = *crowd->detour->getAgent(neighbour.idx);
    return other.active && static_cast<const Walker*>(other.params.userData)->gait.priority <= gait.priority;
  });
}

void Walker::BeforeStep() {
  previous = Position();
  standing = gait.stopped || gait.speed <= 0 || status == PathStatus::None || HasArrived();
  givingWay = !standing && MustGiveWay();
  Agent().params.radius = gait.radius;
  Agent().params.collisionQueryRange = gait.radius + kNeighbourRange;
  Agent().params.maxSpeed = standing ? 0 : gait.speed;
  Agent().params.updateFlags = standing ? 0 : kSteering | (givingWay ? DT_CROWD_OBSTACLE_AVOIDANCE : 0);
  if (standing) SetVelocity(kZero);
}

// The crowd parts any two walkers that overlap. Only those who give way keep that push.
void Walker::AfterStep(float seconds) {
  if (!givingWay && Agent().nneis > 0) MoveCorridor(previous + Velocity() * seconds);
}

}  // namespace engine
