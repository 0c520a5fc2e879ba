#pragma once

#include <span>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/nav/mesh/NavFile.h"
#include "engine/nav/mesh/NavSurface.h"

namespace engine {

struct NavSpot {
  dtPolyRef polygon = 0;
  Vec3 point;
};

// The Detour side of a NavSurface; private to the nav folder.
struct NavSurface::Data {
  Data(const NavFile& file, std::string_view name);

  std::optional<NavSpot> Find(Vec3 point, Vec3 reach) const;
  // Where someone at this point would stand.
  std::optional<NavSpot> FindFooting(Vec3 point) const;
  std::optional<NavSpot> FindGoal(Vec3 point) const;
  NavPath FindPath(const NavSpot& start, const NavSpot& goal) const;
  std::vector<Vec3> Corners(Vec3 from, Vec3 to, std::span<const dtPolyRef> polygons) const;

  std::vector<std::string> tiles;  // the mesh points into these
  dtNavMesh mesh;
  dtNavMeshQuery query;
  dtQueryFilter filter;
};

}  // namespace engine
