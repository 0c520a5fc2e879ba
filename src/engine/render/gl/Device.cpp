#include "engine/render/gl/Device.h"

#include <bit>

#include "engine/assets/OnDemand.h"
#include "engine/core/Error.h"

namespace engine::gl {
namespace {

// A software rasteriser starts on pixels only at a flush. With a few in a frame, its threads fill one share of the
// triangles while this one transforms the next.
constexpr int kIndicesPerFlush = 10000;
constexpr int kMeshIdleFrames = 300;
constexpr int kMostIdlePixels = 1'000'000;  // of pictures that are decoded on demand

// What a camera drew cannot be uploaded again.
int SparablePixels(const Texture& texture) {
  const Size size = texture.Dimensions();
  return !texture.IsAtlas() && IsDecodedOnDemand(size) ? size.x * size.y : 0;
}

GLenum FormatOf(const Texture& texture) {
  return texture.PixelFormat() == Texture::Format::Coverage ? GL_RED : GL_RGBA;
}

void Send(Size corner, Size extent, GLenum format, const std::uint8_t* rows) {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, extent.x, extent.y, format, GL_UNSIGNED_BYTE, rows);
}

// Every move reads the texture as it was before any of them, so they all go by way of a scratch texture. Since they
// follow a renewal, nothing else that it holds is needed, and the scratch is copied back in one piece.
void Move(GLuint texture, GLenum storage, std::span<const Texture::Moved> moves) {
  Size reach(1);
  for (const auto& [from, to, extent] : moves) reach = glm::max(reach, to + extent);
  GLint reading = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
  const FramebufferName source;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
  const TextureName scratch = MakeTexture(storage, reach);
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  for (const auto& [from, to, extent] : moves)
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, to.x, to.y, from.x, from.y, extent.x, extent.y);
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, scratch, 0);
  Bind(kPictureUnit, texture, 0);
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, reach.x, reach.y);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(reading));
}

// Of an atlas, which is bound.
void SendChanges(const Texture& texture, GLuint name, const Texture::Changes& changes) {
  const bool coverage = texture.PixelFormat() == Texture::Format::Coverage;
  if (!changes.moved.empty()) Move(name, coverage ? GL_R8 : GL_RGBA8, changes.moved);
  for (const auto& [corner, extent, rows] : changes.written) Send(corner, extent, FormatOf(texture), rows.data());
}

TextureName Create(const Texture& texture) {
  const Size size = texture.Dimensions();
  const bool coverage = texture.PixelFormat() == Texture::Format::Coverage;
  // Nothing makes smaller copies of an atlas's pages or of what a camera draws, so they are given none to fill.
  const bool single = texture.IsAtlas() || texture.PixelFormat() == Texture::Format::Target;
  const int levels = single ? 1 : int(std::bit_width(unsigned(std::max(size.x, size.y))));
  TextureName name = MakeTexture(coverage ? GL_R8 : GL_RGBA8, size, levels);
  if (coverage) {
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B})
      glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
  }
  // Nothing samples what was never written, since each patch carries its own rim: a new page is sent only its patches.
  if (!single) {
    Send({}, size, FormatOf(texture), texture.Pixels().data());
    glGenerateMipmap(GL_TEXTURE_2D);
  }
  texture.Compact();
  return name;
}

}  // namespace

Device::Device()
    : software(std::string_view(reinterpret_cast<const char*>(glGetString(GL_RENDERER))).starts_with("llvmpipe")) {}

GLuint Device::Upload(const TexturePtr& texture) {
  auto entry = textures.find(texture);
  if (entry == textures.end())
    entry = textures.emplace(texture, TextureCopy{Create(*texture), SparablePixels(*texture)}).first;
  entry->second.idleFrames = 0;
  return entry->second.name;
}

void Device::Update(const TexturePtr& atlas, const Texture::Changes& changes) {
  const GLuint name = Upload(atlas);
  Bind(kPictureUnit, name, 0);
  SendChanges(*atlas, name, changes);
}

GLuint Device::Upload(const MeshPtr& mesh) {
  const auto [entry, added] = meshes.try_emplace(mesh);
  MeshCopy& copy = entry->second;
  if (added) {
    if (mesh->KeepsOnlyPositions()) Fail("mesh \"{}\" has given its vertices to another driver", mesh->name);
    Fill<Vertex>(GL_ARRAY_BUFFER, copy.name, mesh->vertices, GL_STATIC_DRAW);
    copy.sole = mesh->CanKeepOnlyPositions();
    if (copy.sole) uploadedMeshes.push_back(mesh);
  }
  copy.idleFrames = 0;
  return copy.name;
}

void Device::Sweep() {
  std::erase_if(textures, [](const auto& entry) { return entry.first.expired(); });
  DropIdlePictures();
  for (auto& [mesh, copy] : meshes) ++copy.idleFrames;
  std::erase_if(meshes, [](const auto& entry) {
    return entry.first.expired() || (!entry.second.sole && entry.second.idleFrames > kMeshIdleFrames);
  });
}

// Those that have waited longest go first.
void Device::DropIdlePictures() {
  std::vector<decltype(textures)::iterator> idle;
  for (auto entry = textures.begin(); entry != textures.end(); ++entry) {
    if (entry->second.sparablePixels > 0 && entry->second.idleFrames++ > 0) idle.push_back(entry);
  }
  std::ranges::sort(idle, std::less(), [](const auto& entry) { return entry->second.idleFrames; });
  int pixels = 0;
  for (const auto& entry : idle) {
    pixels += entry->second.sparablePixels;
    if (pixels > kMostIdlePixels) textures.erase(entry);
  }
}

void Device::BindPicture(const TexturePtr& texture, Wrap wrap) {
  Bind(kPictureUnit, Upload(texture ? texture : white), wrap == Wrap::Repeat ? repeating : clamping);
}

void Device::Load(const DrawList& list) {
  Fill(GL_ELEMENT_ARRAY_BUFFER, indices, list.Indices());
  Fill(GL_ARRAY_BUFFER, skinned, list.SkinnedVertices());
}

void Device::Draw(const DrawList::Draw& draw) {
  glBindBuffer(GL_ARRAY_BUFFER, draw.mesh ? Upload(draw.mesh) : GLuint(skinned));
  SetAttributes(sizeof(Vertex), {{3, GL_FLOAT, offsetof(Vertex, position)},
                                 {4, GL_BYTE, offsetof(Vertex, normal)},
                                 {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
                                 {2, GL_UNSIGNED_SHORT, offsetof(Vertex, uv), false}});
  glDrawElements(GL_TRIANGLES, draw.indexCount, GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(draw.firstIndex * sizeof(GLuint)));
  Count(draw.indexCount);
  unflushedIndices += draw.indexCount;
  if (!software || unflushedIndices < kIndicesPerFlush) return;
  unflushedIndices = 0;
  glFlush();
}

void Device::DrawTriangles(int firstVertex, int vertexCount) {
  glDrawArrays(GL_TRIANGLES, firstVertex, vertexCount);
  Count(vertexCount);
}

void Device::DrawScreen() {
  SetAttributes(0, {});
  DrawTriangles(0, 3);
}

void Device::Count(int vertexCount) {
  stats.triangles += vertexCount / 3;
  ++stats.drawCalls;
}

}  // namespace engine::gl
