/*
 * Handles everything that depends on which vertices belong together: normals across edges, joining
 * of duplicates and reduction to fewer triangles. Positions are rounded to a grid and numbered, so
 * that corners differing in colour or uv still count as one place. `Smooth` gives each corner its
 * own vertex and relies on `Weld` to merge equal ones; `Simplified` joins by place, reduces with
 * meshoptimizer and ends in `Smooth`.
 */
#include "kit/Mesh.h"

#include <meshoptimizer.h>

namespace forge {
namespace {

// One cell is 1 / 20000 = 0.00005 wide. Rounding decides, so even closer points can fall into
// neighbouring cells.
constexpr float kPlacesPerMetre = 20000;

// Gives vertices that stand in the same place the same number.
std::vector<unsigned> PlacesOf(const Mesh& mesh) {
  std::vector<glm::ivec3> cells;
  for (const Vertex& vertex : mesh.vertices) cells.emplace_back(glm::round(vertex.position * kPlacesPerMetre));
  std::vector<unsigned> places(cells.size());
  // Without an index list the library takes the vertices in order, which is why the count is
  // passed twice.
  meshopt_generateVertexRemap(places.data(), nullptr, cells.size(), cells.data(), cells.size(), sizeof(glm::ivec3));
  return places;
}

struct Corner {
  std::uint32_t vertex;
  Vec3 faceNormal;
  float angle;
};

// Triangles without an area have none.
std::vector<Corner> CornersOf(const Mesh& mesh, const std::vector<unsigned>& places) {
  std::vector<Corner> corners;
  for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
    const auto index = [&](int i) { return mesh.indices[first + i % 3]; };
    const auto edge = [&](int i) { return mesh.vertices[index(i + 1)].position - mesh.vertices[index(i)].position; };
    const auto collapsed = [&](int i) { return places[index(i)] == places[index(i + 1)]; };
    const Vec3 area = glm::cross(edge(0), edge(1));
    if (collapsed(0) || collapsed(1) || collapsed(2) || Length(area) < 1e-12F) continue;
    // The angle lies between the edge that leaves the corner and the reversed edge that arrives.
    // Weighting by it makes a square's corner count about the same whether it is one angle of 90
    // degrees or two of 45. The small addition keeps every weight above zero.
    for (int i = 0; i < 3; ++i)
      corners.push_back({index(i), glm::normalize(area), Angle(edge(i), -edge(i + 2)) + 0.01F});
  }
  return corners;
}

Mesh JoinedByPlace(const Mesh& mesh) {
  const std::vector<unsigned> places = PlacesOf(mesh);
  Mesh joined;
  joined.vertices.resize(mesh.vertices.size());
  std::vector<float> counts(places.size());
  for (const std::uint32_t index : mesh.indices) {
    const unsigned place = places[index];
    // A running average: the factors 1, 1/2, 1/3 give each corner met so far an equal say in the
    // position, and the first replaces the default vertex entirely.
    joined.vertices[place] = Blend(joined.vertices[place], mesh.vertices[index], 1 / ++counts[place]);
    joined.indices.push_back(place);
  }
  return joined;
}

}  // namespace

Mesh& Mesh::Smooth(float creaseDegrees) {
  const std::vector<unsigned> places = PlacesOf(*this);
  const std::vector<Corner> corners = CornersOf(*this, places);
  // Holds pointers into `corners`, which must not grow from here on.
  std::vector<std::vector<const Corner*>> meeting(vertices.size());
  for (const Corner& corner : corners) meeting[places[corner.vertex]].push_back(&corner);

  // The slack absorbs rounding: at 0 degrees, faces within about 0.8 degrees still count as flat,
  // and at 180 every face passes.
  const float leastAlike = std::cos(glm::radians(creaseDegrees)) - 1e-4F;
  Mesh smooth;
  for (const Corner& corner : corners) {
    Vec3 sum;
    for (const Corner* other : meeting[places[corner.vertex]]) {
      if (glm::dot(other->faceNormal, corner.faceNormal) >= leastAlike) sum += other->faceNormal * other->angle;
    }
    smooth.indices.push_back(smooth.vertices.size());
    smooth.vertices.push_back(vertices[corner.vertex]);
    // Faces that point in opposite directions cancel out; the corner then takes the normal of its
    // own face.
    smooth.vertices.back().normal = Length(sum) > 1e-3F ? glm::normalize(sum) : corner.faceNormal;
  }
  return *this = smooth.Weld();
}

// Vertices are compared byte by byte. Only indexed ones are copied over, so unused vertices
// vanish. The old list must survive until the loop ends, as it is read there.
Mesh& Mesh::Weld() {
  std::vector<unsigned> remap(vertices.size());
  std::vector<Vertex> welded(meshopt_generateVertexRemap(remap.data(), indices.data(), indices.size(), vertices.data(),
                                                         vertices.size(), sizeof(Vertex)));
  for (std::uint32_t& index : indices) {
    welded[remap[index]] = vertices[index];
    index = remap[index];
  }
  vertices = std::move(welded);
  return *this;
}

Mesh Simplified(const Mesh& mesh, int triangles) {
  if (mesh.TriangleCount() <= triangles) return mesh;
  constexpr float kAnyError = 1;
  Mesh coarse = JoinedByPlace(mesh);
  const auto reduce = [&](auto simplify, auto... options) {
    // The simplifier needs room for as many indices as it is given; the list is then cut to the
    // number it returns.
    std::vector<std::uint32_t> kept(coarse.indices.size());
    kept.resize(simplify(kept.data(), coarse.indices.data(), coarse.indices.size(), &coarse.vertices[0].position.x,
                         coarse.vertices.size(), sizeof(Vertex), triangles * 3, kAnyError, options..., nullptr));
    coarse.indices = std::move(kept);
  };
  reduce([](auto... arguments) { return meshopt_simplify(arguments...); }, 0U);
  // Many loose pieces can stall the careful method.
  if (coarse.TriangleCount() > triangles * 3 / 2) {
    reduce([](auto... arguments) { return meshopt_simplifySloppy(arguments...); });
  }
  return coarse.Smooth(100);
}

}  // namespace forge
