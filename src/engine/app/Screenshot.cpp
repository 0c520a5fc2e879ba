/*
 * Reads the window's pixels back through OpenGL, encodes them as a PNG in memory and writes that
 * to the file.
 */
#include "engine/app/Screenshot.h"

#include <GLES3/gl3.h>
#include <stb_image_write.h>

#include "engine/platform/Window.h"

namespace engine {
namespace {

// RGB, the top row first.
std::vector<glm::u8vec3> ReadScreen(Size size) {
  // Four bytes a pixel fit OpenGL's default row alignment at any width; rows of RGB could be
  // padded.
  std::vector<glm::u8vec4> drawn(size_t(size.x) * size.y);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, drawn.data());

  std::vector<glm::u8vec3> pixels;
  // OpenGL gives the bottom row first, so the rows are copied from the last to the first, dropping
  // alpha.
  for (auto rowEnd = drawn.end(); rowEnd != drawn.begin(); rowEnd -= size.x) {
    pixels.insert(pixels.end(), rowEnd - size.x, rowEnd);
  }
  return pixels;
}

}  // namespace

void WriteScreenshot(const Path& file) {
  const Size size = Window::ScreenSize();
  std::string png;
  const auto append = [](void* text, void* bytes, int count) {
    static_cast<std::string*>(text)->append(static_cast<const char*>(bytes), count);
  };
  stbi_write_png_to_func(append, &png, size.x, size.y, 3, ReadScreen(size).data(), 0);
  WriteFile(file, png);
}

}  // namespace engine
