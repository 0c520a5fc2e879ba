#pragma once

#include <span>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

// Owners of OpenGL objects. Nothing outside this folder includes them.
namespace engine::gl {

template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Name {
 public:
  Name() { Generate(1, &name); }
  Name(Name&& other) noexcept : name(std::exchange(other.name, 0)) {}
  ~Name() { Delete(1, &name); }

  operator GLuint() const { return name; }

 private:
  GLuint name = 0;
};

using BufferName = Name<glGenBuffers, glDeleteBuffers>;
using FramebufferName = Name<glGenFramebuffers, glDeleteFramebuffers>;
using SamplerName = Name<glGenSamplers, glDeleteSamplers>;
using TextureName = Name<glGenTextures, glDeleteTextures>;

// The texture units, and the samplers that shaders name for them.
enum Unit { kPictureUnit, kSceneryMapUnit, kFigureMapUnit, kBlurredUnit, kDepthUnit };
inline constexpr std::array kUnitNames{"picture", "sceneryMap", "figureMap", "blurred", "depthMap"};

inline Vec4 ToVec4(Color color) { return {color.r, color.g, color.b, color.a}; }
inline Vec4 ToVec4(Color color, float w) { return ToVec4(color.WithAlpha(w)); }

// Leaves the buffer bound.
template <class T>
void Fill(GLenum binding, GLuint buffer, std::span<const T> data, GLenum usage = GL_STREAM_DRAW) {
  glBindBuffer(binding, buffer);
  glBufferData(binding, GLsizeiptr(data.size_bytes()), data.data(), usage);
}

struct Attribute {
  GLint components;
  GLenum type;
  std::size_t offset;
  bool fraction = true;  // whether an integer type stands for 0 to 1, or -1 to 1
};

// Feeds a shader's inputs, in their order, from the bound array buffer.
void SetAttributes(GLsizei stride, std::initializer_list<Attribute> attributes);

SamplerName MakeSampler(GLint minify, GLint wrap);
// Leaves it bound to the picture unit.
TextureName MakeTexture(GLenum format, Size size, int levels = 1);
void Bind(Unit unit, GLuint texture, GLuint sampler);

enum class Depth { Ignore, Test, TestAndWrite };
// Whatever blends has its alpha multiplied in.
void SetState(Depth depth, bool blend);

// Something to draw into. Either texture may be 0.
class Target {
 public:
  Target(Size size, GLuint color, GLuint depth);

  void Use() const;
  void StretchToScreen(Size screen) const;

 private:
  FramebufferName framebuffer;
  Size size;
};

}  // namespace engine::gl
