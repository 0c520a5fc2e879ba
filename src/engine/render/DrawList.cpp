#include "engine/render/DrawList.h"

#include <limits>

namespace engine {
namespace {

// A stand-in takes over where half the view's height is more than this many metres.
constexpr float kFigureDetail = 5;
constexpr float kSceneryDetail = 18;
// Nearer to the eye's plane than this, in metres, a corner is left to the rasteriser's clipping.
constexpr float kNearestDepth = 0.5F;
// In pixels: more than the rasteriser's rounding of corners, and than the difference between this product of matrices
// and the vertex shader's.
constexpr float kCornerSlack = 1.0F / 16;

Vertex Skin(Vertex vertex, const Influence& influence, std::span<const Mat4> joints) {
  const Vec3 p = vertex.position;
  const Vec3 n = vertex.normal;
  Vec4 position;
  Vec4 normal;
  for (int i = 0; i < 4 && influence.weights[i] > 0; ++i) {
    const Mat4& joint = joints[influence.joints[i]];
    position += (joint[0] * p.x + joint[1] * p.y + joint[2] * p.z + joint[3]) * influence.weights[i];
    normal += (joint[0] * n.x + joint[1] * n.y + joint[2] * n.z) * influence.weights[i];
  }
  vertex.position = position;
  vertex.normal = PackNormal(normal);
  return vertex;
}

}  // namespace

void DrawList::Begin(const Viewpoint& viewpoint, Purpose newPurpose, Vec2 newPixels) {
  view = viewpoint;
  purpose = newPurpose;
  pixels = newPixels;
  viewProjection = view.ViewProjection();
  frustum = Frustum(viewProjection);
  opaque.clear();
  translucent.clear();
  skinned.clear();
  indexCount = 0;
}

void DrawList::Add(const Drawable& drawable) {
  if (!Sees(drawable.bounds)) return;
  const float distance = drawable.bounds.DistanceTo(view.position);
  const MeshPtr& mesh = Detail(drawable, distance);
  indices.resize(std::max(indices.size(), indexCount + mesh->indices.size()));
  // Boxes that hold the eye are all at distance 0: the smaller, such as a figure above the ground, goes first.
  const float order = distance + Length(drawable.bounds.HalfSize());
  if (drawable.joints.empty()) {
    AddRigid(drawable, mesh, order);
  } else {
    AddSkinned(drawable, *mesh, order);
  }
}

const MeshPtr& DrawList::Detail(const Drawable& drawable, float distance) const {
  const bool coarse = purpose == Purpose::Picture
                          ? view.HalfExtentAt(distance).y > (drawable.figure ? kFigureDetail : kSceneryDetail)
                          : purpose == Purpose::FigureShadows;
  return coarse && drawable.mesh->far ? drawable.mesh->far : drawable.mesh;
}

void DrawList::Keep(std::span<const std::uint16_t> corners, Positions positions, std::uint32_t base, Vec4 origin,
                    bool bothSides) {
  std::uint32_t* next = indices.data() + indexCount;
  for (std::size_t i = 0; i < corners.size(); i += 3) {
    const Vec3 a = positions[next[0] = corners[i] + base];
    const Vec3 b = positions[next[1] = corners[i + 1] + base];
    const Vec3 c = positions[next[2] = corners[i + 2] + base];
    // Written in any case and then passed or not: a branch on the side would be guessed wrong half of the time.
    const bool facing = bothSides | (glm::dot(glm::cross(b - a, c - a), Vec3(origin) - a * origin.w) > 0);
    next += 3 * int(facing && (pixels.x == 0 || HoldsAPixel(a, b, c)));
  }
  indexCount = next - indices.data();
}

// Whether the corners' bounds on the picture hold a pixel's centre, which lies half a pixel from its corner. One that
// is off the picture, or small enough to fall between the centres, holds none.
bool DrawList::HoldsAPixel(Vec3 a, Vec3 b, Vec3 c) const {
  Vec2 low(std::numeric_limits<float>::max());
  Vec2 high(std::numeric_limits<float>::lowest());
  for (const Vec3& corner : {a, b, c}) {
    const Vec4 clip = toClip * Vec4(corner, 1);
    if (clip.w < kNearestDepth) return true;
    const Vec2 pixel = (Vec2(clip) / clip.w * 0.5F + 0.5F) * pixels;
    low = glm::min(low, pixel);
    high = glm::max(high, pixel);
  }
  low = glm::max(low - kCornerSlack, 0.0F);
  high = glm::min(high + kCornerSlack, pixels);
  return glm::all(glm::lessThanEqual(glm::ceil(low - 0.5F), glm::floor(high - 0.5F)));
}

template <class Select>
void DrawList::AddParts(const Drawable& drawable, const Mesh& mesh, Draw draw, Select select) {
  draw.figure = drawable.figure;
  for (std::size_t i = 0; i < mesh.parts.size(); ++i) {
    const MeshPart& part = mesh.parts[i];
    draw.material = drawable.materials[std::min(i, drawable.materials.size() - 1)];
    const bool solid = draw.material.blend == Blend::Opaque;
    if (!solid && purpose != Purpose::Picture) continue;
    draw.firstIndex = int(indexCount);
    // Scenery leaves out the faces that nobody sees, so either side of the rest has to stop the sun.
    select(part, draw.material.twoSided || purpose == Purpose::SceneryShadows);
    draw.indexCount = int(indexCount) - draw.firstIndex;
    if (draw.indexCount > 0) (solid ? opaque : translucent).push_back(draw);
  }
}

void DrawList::AddRigid(const Drawable& drawable, const MeshPtr& mesh, float distance) {
  const Frustum local(viewProjection * drawable.matrix);
  const Vec4 origin = glm::inverse(drawable.matrix) * view.Origin();
  const Positions positions = mesh->VertexPositions();
  toClip = viewProjection * drawable.matrix;
  AddParts(drawable, *mesh, {.mesh = mesh, .matrix = drawable.matrix, .distance = distance},
           [&](const MeshPart& part, bool both) {
             seenClusters.clear();
             for (const Cluster& cluster : part.clusters) {
               if (local.Touches(cluster.center, cluster.radius))
                 seenClusters.emplace_back(Distance(cluster.center, origin) + cluster.radius, &cluster);
             }
             // What is hidden by triangles drawn before it is not shaded.
             if (purpose == Purpose::Picture) std::ranges::sort(seenClusters);
             for (const auto& [farEnd, cluster] : seenClusters) {
               Keep(std::span(mesh->indices).subspan(cluster->firstIndex, cluster->indexCount), positions, 0, origin,
                    both);
             }
           });
}

void DrawList::AddSkinned(const Drawable& drawable, const Mesh& mesh, float distance) {
  const auto base = std::uint32_t(skinned.size());
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i)
    skinned.push_back(Skin(mesh.vertices[i], mesh.influences[i], drawable.joints));

  toClip = viewProjection;
  const bool mirrored = glm::determinant(glm::mat3(drawable.joints.front())) < 0;
  const Vec4 origin = mirrored ? -view.Origin() : view.Origin();
  AddParts(drawable, mesh, {.distance = distance}, [&](const MeshPart& part, bool both) {
    Keep(std::span(mesh.indices).subspan(part.firstIndex, part.indexCount), Positions(skinned), base, origin, both);
  });
}

void DrawList::Sort() {
  std::ranges::stable_sort(opaque, std::less(), &Draw::distance);
  std::ranges::stable_sort(translucent, std::greater(), &Draw::distance);
}

}  // namespace engine
