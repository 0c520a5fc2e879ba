#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

using NavTriangle = std::array<Vec3, 3>;  // either winding

// Everything that a navigation mesh is made from. Lengths are metres.
struct NavSource {
  std::vector<NavTriangle> triangles;  // ground and obstacles alike
  std::vector<Vec3> seeds;             // only ground that can be walked to from one of these is kept
  float range = 200;                   // ground farther than this from every seed is left out

  float cellSize = 0.2F;
  float cellHeight = 0.05F;
  float agentRadius = 0.4F;
  float agentHeight = 1.8F;
  float maxStep = 0.4F;
  float maxSlope = 45;  // degrees

  void AddBox(Vec3 center, Vec3 size, Quat rotation = kNoRotation);
};

// The bytes of a .nav file, the same every time. Fails when a seed is not on walkable ground.
std::string BakeNavMesh(const NavSource& source);

}  // namespace engine
