#pragma once

#include "engine/core/Service.h"
#include "engine/nav/mesh/NavSurface.h"
#include "engine/physics/StepClock.h"
#include "engine/scene/Component.h"

namespace engine {

class Crowd;
class NavAgent;

// Moves the agents in fixed steps, over the one mesh that is in use.
class Navigation final : public Service<Navigation> {
 public:
  // Runs the steps that have fallen due, and puts each agent between its last two.
  void Update();

  // From the bytes of a .nav file.
  void Load(std::string_view bytes, std::string_view name);
  void Unload() { crowd.reset(); }

  static std::optional<Vec3> NearestPoint(Vec3 point, float within);

 private:
  friend class NavAgent;

  std::shared_ptr<Crowd> crowd;
  std::vector<Ref<NavAgent>> agents;
  StepClock clock;
};

// Puts a baked mesh in use while it is enabled.
class NavMesh final : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string file;
};

}  // namespace engine
