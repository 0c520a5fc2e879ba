/*
 * Wraps the OpenGL calls that set vertex inputs, samplers, textures, blending and framebuffers.
 * They act on the context's current bindings: MakeTexture and Target leave what they create bound,
 * and nothing here restores an earlier state, so a pass must set what it needs before it draws.
 */
#include "engine/render/gl/Gl.h"

#include "engine/core/Error.h"

namespace engine::gl {

void SetAttributes(GLsizei stride, std::initializer_list<Attribute> attributes) {
  // Inputs beyond those given are switched off, as an earlier call may have left them on. A fifth
  // would stay on.
  constexpr GLuint kMostAttributes = 4;
  GLuint location = 0;
  for (const auto& [components, type, offset, fraction] : attributes) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, components, type, type != GL_FLOAT && fraction, stride,
                          reinterpret_cast<const void*>(offset));
  }
  while (location < kMostAttributes) glDisableVertexAttribArray(location++);
}

SamplerName MakeSampler(GLint minify, GLint wrap) {
  SamplerName sampler;
  glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, minify);
  // Magnifying knows no mipmap filters, so GL_LINEAR_MIPMAP_NEAREST becomes GL_LINEAR here.
  glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, minify == GL_NEAREST ? GL_NEAREST : GL_LINEAR);
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrap);
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrap);
  return sampler;
}

TextureName MakeTexture(GLenum format, Size size, int levels) {
  TextureName texture;
  Bind(kPictureUnit, texture, 0);
  glTexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
  return texture;
}

void Bind(Unit unit, GLuint texture, GLuint sampler) {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, texture);
  glBindSampler(unit, sampler);
}

void SetState(Depth depth, bool blend) {
  (depth == Depth::Ignore ? glDisable : glEnable)(GL_DEPTH_TEST);
  // The mask also governs glClear, so clearing depth needs TestAndWrite first.
  glDepthMask(depth == Depth::TestAndWrite);
  glDepthFunc(GL_LEQUAL);
  (blend ? glEnable : glDisable)(GL_BLEND);
  // Half-transparent red comes as (0.5, 0, 0, 0.5). A colour with an alpha of 0 is simply added.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

Target::Target(Size size, GLuint color, GLuint depth) : size(size) {
  Use();
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    Fail("cannot draw into {} x {} pixels", size.x, size.y);
}

void Target::StretchToScreen(Size screen) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // Colour alone is copied, since OpenGL refuses to blit depth with GL_LINEAR.
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, screen.x, screen.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

void Target::Use() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, size.x, size.y);
}

}  // namespace engine::gl
