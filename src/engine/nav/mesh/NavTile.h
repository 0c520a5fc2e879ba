#pragma once

#include "engine/nav/mesh/NavBake.h"

namespace engine {

// One square of the navigation mesh, before baking.
struct NavTile {
  static float Size(const NavSource& source);
  // How far beyond its square a tile has to see, for its edges to match its neighbours'.
  static float Border(const NavSource& source);

  // Empty when nothing in the square can be walked on.
  std::string Bake(const NavSource& source) const;

  int x = 0;
  int z = 0;
  std::vector<NavTriangle> triangles;
};

}  // namespace engine
