#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/assets/Mesh.h"
#include "engine/render/Viewpoint.h"

namespace engine {

// One mesh where it stands in this frame.
struct Drawable {
  const MeshPtr& mesh;
  std::span<const Material> materials;  // one for each part; the last serves for any more
  Mat4 matrix{1};
  std::span<const Mat4> joints;  // if skinned: from the bind pose to the world, in place of `matrix`
  Bounds bounds;                 // in the world
  bool figure = false;           // lit to stand out from the scenery
};

// The triangles that one viewpoint can see. A software rasteriser pays dearly for every triangle that it is given, so
// skinning and the rejection of hidden faces are done here.
class DrawList {
 public:
  enum class Purpose { Picture, SceneryShadows, FigureShadows };

  struct Draw {
    MeshPtr mesh;       // none: the indices point into SkinnedVertices()
    Material material;  // a copy, since the list is painted while the scene goes on
    Mat4 matrix{1};
    int firstIndex = 0;
    int indexCount = 0;
    float distance = 0;
    bool figure = false;
  };

  // `pixels`, the size of the picture, if known: a triangle that holds the centre of none of them is left out, since
  // the rasteriser would set it up only to find that it covers nothing.
  void Begin(const Viewpoint& viewpoint, Purpose newPurpose, Vec2 pixels = {});
  bool Sees(const Bounds& bounds) const { return frustum.Touches(bounds); }
  void Add(const Drawable& drawable);
  // Opaque draws from near to far, translucent ones from far to near.
  void Sort();

  const Viewpoint& View() const { return view; }
  const std::vector<Draw>& Opaque() const { return opaque; }
  const std::vector<Draw>& Translucent() const { return translucent; }
  std::span<const std::uint32_t> Indices() const { return {indices.data(), indexCount}; }
  std::span<const Vertex> SkinnedVertices() const { return skinned; }

 private:
  const MeshPtr& Detail(const Drawable& drawable, float distance) const;
  void AddRigid(const Drawable& drawable, const MeshPtr& mesh, float distance);
  void AddSkinned(const Drawable& drawable, const Mesh& mesh, float distance);
  // Calls `select` for each part, to pick its triangles with Keep.
  template <class Select>
  void AddParts(const Drawable& drawable, const Mesh& mesh, Draw draw, Select select);
  // The triangles that face `origin`, and hold a pixel's centre, with `base` added to each corner.
  void Keep(std::span<const std::uint16_t> corners, Positions positions, std::uint32_t base, Vec4 origin,
            bool bothSides);
  bool HoldsAPixel(Vec3 a, Vec3 b, Vec3 c) const;

  Viewpoint view;
  Purpose purpose = Purpose::Picture;
  Mat4 viewProjection{1};
  Vec2 pixels{0};
  Mat4 toClip{1};  // of the positions that Keep is given
  Frustum frustum;
  std::vector<Draw> opaque;
  std::vector<Draw> translucent;
  std::vector<std::uint32_t> indices;  // only grows; `indexCount` are in use
  std::size_t indexCount = 0;
  std::vector<Vertex> skinned;
  std::vector<std::pair<float, const Cluster*>> seenClusters;
};

}  // namespace engine
