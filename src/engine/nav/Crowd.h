#pragma once

#include <DetourCrowd.h>

#include "engine/nav/mesh/NavSurfaceData.h"

namespace engine {

class Walker;

// The walkers on one mesh; private to the nav folder.
class Crowd {
 public:
  Crowd(std::string_view bytes, std::string_view name);

  const NavSurface& Surface() const { return surface; }
  void Step(float seconds);

 private:
  friend class Walker;

  // Room for one more walker, at the same index that it would have had in a crowd that never filled.
  int Join(Vec3 point, const dtCrowdAgentParams& params);
  void Grow();

  NavSurface surface;
  std::string name;
  std::unique_ptr<dtCrowd> detour;
  std::vector<Walker*> walkers;
};

}  // namespace engine
