#include "engine/nav/Crowd.h"

#include "engine/core/Error.h"
#include "engine/nav/Walker.h"

namespace engine {
namespace {

constexpr int kMostWalkers = 512;
constexpr float kUsualRadius = 0.6F;  // sizes the neighbour grid
constexpr float kLookAheadSeconds = 1;

}  // namespace

Crowd::Crowd(std::string_view bytes, std::string_view name) : surface(bytes, name) {
  if (!detour.init(kMostWalkers, kUsualRadius, &surface.Detour().mesh)) Fail("{}: cannot set up a crowd", name);
  dtObstacleAvoidanceParams avoidance = *detour.getObstacleAvoidanceParams(0);
  avoidance.horizTime = kLookAheadSeconds;
  avoidance.velBias = 0.5F;
  avoidance.adaptiveDivs = 5;
  avoidance.adaptiveRings = 2;
  avoidance.adaptiveDepth = 3;
  detour.setObstacleAvoidanceParams(0, &avoidance);
}

bool Crowd::IsFull() const { return walkers.size() >= kMostWalkers; }

void Crowd::Step(float seconds) {
  if (walkers.empty()) return;
  for (Walker* walker : walkers) walker->BeforeStep();
  detour.update(seconds, nullptr);
  for (Walker* walker : walkers) walker->AfterStep(seconds);
}

}  // namespace engine
