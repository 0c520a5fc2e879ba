#pragma once

#include <map>
#include <memory>

#include "engine/render/Shot.h"
#include "engine/render/gl/Gl.h"

namespace engine::gl {

// What all passes share: the driver's copies of textures and meshes, and the draw calls, which it counts.
class Device {
 public:
  enum class Wrap { Repeat, Clamp };

  Device();

  // The first time. An atlas is sent what is written into it by Update.
  GLuint Upload(const TexturePtr& texture);
  void Update(const TexturePtr& atlas, const Texture::Changes& changes);
  // The first time. Culling may still read the mesh's vertices meanwhile, so it is for the caller to trim them.
  GLuint Upload(const MeshPtr& mesh);
  std::vector<MeshPtr> TakeUploadedMeshes() { return std::exchange(uploadedMeshes, {}); }
  // Once a frame. Drops the copies of what no longer exists, and of skins and skinned meshes that are out of view.
  void Sweep();

  // No texture is white.
  void BindPicture(const TexturePtr& texture, Wrap wrap);
  const TexturePtr& White() const { return white; }
  // Once before the list's draws.
  void Load(const DrawList& list);
  void Draw(const DrawList::Draw& draw);
  void DrawTriangles(int firstVertex, int vertexCount);
  void DrawScreen();

  RenderStats stats;

 private:
  struct TextureCopy {
    TextureName name;
    int sparablePixels = 0;
    int idleFrames = 0;
  };

  struct MeshCopy {
    BufferName name;
    int idleFrames = 0;
    bool sole = false;  // the only copy of its vertices, so it stays as long as the mesh
  };

  template <class Asset, class Copy>
  using Copies = std::map<std::weak_ptr<const Asset>, Copy, std::owner_less<>>;

  void Count(int vertexCount);
  void DropIdlePictures();

  bool software;
  int unflushedIndices = 0;
  Copies<Texture, TextureCopy> textures;
  Copies<Mesh, MeshCopy> meshes;
  std::vector<MeshPtr> uploadedMeshes;
  BufferName indices;
  BufferName skinned;
  SamplerName repeating = MakeSampler(GL_LINEAR_MIPMAP_NEAREST, GL_REPEAT);
  SamplerName clamping = MakeSampler(GL_LINEAR_MIPMAP_NEAREST, GL_CLAMP_TO_EDGE);
  // With a mipmap like any other picture, so that a driver needs no further variant of a shader for it.
  TexturePtr white = std::make_shared<Texture>(Size(2), Texture::Format::Rgba, std::vector<std::uint8_t>(16, 255));
};

}  // namespace engine::gl
