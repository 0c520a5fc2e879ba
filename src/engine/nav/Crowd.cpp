#include "engine/nav/Crowd.h"

#include <cstring>
#include <utility>

#include "engine/core/Error.h"
#include "engine/nav/Walker.h"

namespace engine {
namespace {

// The crowd visits every one of its slots in each step, so it starts with room for a busy fight and doubles when full.
constexpr int kFirstRoom = 64;
constexpr float kUsualRadius = 0.6F;  // sizes the neighbour grid
constexpr float kLookAheadSeconds = 1;

std::unique_ptr<dtCrowd> MakeCrowd(int room, dtNavMesh& mesh, std::string_view name) {
  auto crowd = std::make_unique<dtCrowd>();
  if (!crowd->init(room, kUsualRadius, &mesh)) Fail("{}: cannot set up a crowd", name);
  dtObstacleAvoidanceParams avoidance = *crowd->getObstacleAvoidanceParams(0);
  avoidance.horizTime = kLookAheadSeconds;
  avoidance.velBias = 0.5F;
  avoidance.adaptiveDivs = 5;
  avoidance.adaptiveRings = 2;
  avoidance.adaptiveDepth = 3;
  crowd->setObstacleAvoidanceParams(0, &avoidance);
  return crowd;
}

// An agent owns its corridor's buffer and nothing else, so trading the bytes of two agents hands each its whole state.
void Trade(dtCrowdAgent& one, dtCrowdAgent& other) {
  std::array<std::byte, sizeof(dtCrowdAgent)> held;
  std::memcpy(held.data(), static_cast<void*>(&one), sizeof(dtCrowdAgent));
  std::memcpy(static_cast<void*>(&one), static_cast<void*>(&other), sizeof(dtCrowdAgent));
  std::memcpy(static_cast<void*>(&other), held.data(), sizeof(dtCrowdAgent));
}

}  // namespace

Crowd::Crowd(std::string_view bytes, std::string_view name)
    : surface(bytes, name), name(name), detour(MakeCrowd(kFirstRoom, surface.Detour().mesh, name)) {}

int Crowd::Join(Vec3 point, const dtCrowdAgentParams& params) {
  if (std::cmp_greater_equal(walkers.size(), detour->getAgentCount())) Grow();
  return detour->addAgent(&point.x, &params);
}

// Keeps every agent at its index, so that the order in which the crowd visits them, and so every step, stays the same.
// A path search still queued in the old crowd is queued again in the new one.
void Crowd::Grow() {
  const int room = detour->getAgentCount();
  std::unique_ptr<dtCrowd> larger = MakeCrowd(room * 2, surface.Detour().mesh, name);
  for (int index = 0; index < room; ++index) {
    dtCrowdAgent& moved = *larger->getEditableAgent(index);
    Trade(moved, *detour->getEditableAgent(index));
    if (moved.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH) {
      moved.targetState = DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE;
      moved.targetPathqRef = DT_PATHQ_INVALID;
    }
  }
  detour = std::move(larger);
}

void Crowd::Step(float seconds) {
  if (walkers.empty()) return;
  for (Walker* walker : walkers) walker->BeforeStep();
  detour->update(seconds, nullptr);
  for (Walker* walker : walkers) walker->AfterStep(seconds);
}

}  // namespace engine
