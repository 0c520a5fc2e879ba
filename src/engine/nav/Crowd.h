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
  bool IsFull() const;
  void Step(float seconds);

 private:
  friend class Walker;

  NavSurface surface;
  dtCrowd detour;
  std::vector<Walker*> walkers;
};

}  // namespace engine
