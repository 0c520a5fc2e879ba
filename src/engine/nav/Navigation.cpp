/*
 * Holds the crowd for the mesh in use, which NavMesh loads and unloads by file name, and drives
 * the agents over it. Update takes in the game's moves, runs the fixed steps that are due, then
 * shows the result on the objects.
 */
#include "engine/nav/Navigation.h"

#include "engine/core/Files.h"
#include "engine/nav/Crowd.h"
#include "engine/nav/NavAgent.h"

namespace engine {

REGISTER_COMPONENT(NavMesh);

void Navigation::Update() {
  const float seconds = Time::Delta();
  std::erase_if(agents, [](const Ref<NavAgent>& agent) { return !agent; });
  // Comes before the steps, so that they start from where the game has put the objects.
  for (const Ref<NavAgent>& agent : agents) agent->Sync();
  for (int steps = clock.Advance(seconds); steps > 0 && crowd; --steps) crowd->Step(Time::kFixedStep);
  for (const Ref<NavAgent>& agent : agents) agent->Present(clock.Blend(), seconds);
}

// Walkers of the previous crowd keep it alive until Sync finds that their home has changed and
// drops them.
void Navigation::Load(std::string_view bytes, std::string_view name) { crowd = std::make_shared<Crowd>(bytes, name); }

std::optional<Vec3> Navigation::NearestPoint(Vec3 point, float within) {
  const std::shared_ptr<Crowd>& crowd = Get().crowd;
  return crowd ? crowd->Surface().NearestPoint(point, within) : std::nullopt;
}

namespace {

std::string MeshFileOf(const std::string& name) { return "Navigation/" + name + ".nav"; }

}  // namespace

void NavMesh::Describe(Fields& fields) {
  fields.Required("file", file);
  fields.Check(FindAsset(MeshFileOf(file)).has_value(), fmt::format("file: there is no {}", MeshFileOf(file)));
}

void NavMesh::OnEnable() { Navigation::Get().Load(ReadAsset(MeshFileOf(file)), MeshFileOf(file)); }

void NavMesh::OnDisable() { Navigation::Get().Unload(); }

}  // namespace engine
