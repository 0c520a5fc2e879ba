#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class PathStatus {
  None,
  Partial,  // ends as near to the goal as one can walk
  Complete,
};

struct NavPath {
  float Length() const;

  PathStatus status = PathStatus::None;
  std::vector<Vec3> corners;  // from start to end
  std::vector<uint32_t> polygons;
};

// A baked navigation mesh and the questions that it answers. It needs no scene, so tools can use it too.
class NavSurface {
 public:
  struct Data;

  // Fails, naming the file, unless the bytes are what BakeNavMesh made.
  NavSurface(std::string_view bytes, std::string_view name);
  ~NavSurface();

  std::optional<Vec3> NearestPoint(Vec3 point, float within) const;
  // A goal off the mesh stands for the mesh point nearest to it. There is no path from a start off the mesh.
  NavPath FindPath(Vec3 from, Vec3 to) const;
  // Where a straight walk towards `to` ends; exactly `from` when it cannot begin.
  Vec3 Raycast(Vec3 from, Vec3 to) const;

  Data& Detour() const { return *data; }

 private:
  std::unique_ptr<Data> data;
};

}  // namespace engine
