/*
 * Builds a GL program from two shader files that share one preamble: the version line, a #define
 * for each given word, then Common.glsl. The constructor compiles both stages, links them and
 * points the sampler uniforms at their texture units. Set finds uniforms through Location, which
 * remembers each answer by name.
 */
#include "engine/render/gl/Program.h"

#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/platform/Process.h"

namespace engine::gl {
namespace {

std::string Source(const std::string& file) { return ReadAsset("Shaders/" + file); }

// Serves shaders and programs alike, since the caller passes the matching query and log functions.
// Only the first line of the log reaches the error.
void Check(GLuint object, GLenum status, decltype(glGetShaderiv) query, decltype(glGetShaderInfoLog) log,
           const std::string& file) {
  GLint good = GL_FALSE;
  query(object, status, &good);
  if (good == GL_TRUE) return;
  std::array<char, 512> text{};
  log(object, text.size(), nullptr, text.data());
  Fail("Shaders/{}: {}", file, Split(text.data(), '\n').front());
}

}  // namespace

Program::Program(const std::string& vertexName, const std::string& fragmentName,
                 std::initializer_list<std::string_view> defines) {
  std::string preamble = "#version 300 es\n";
  for (const auto word : defines) preamble += fmt::format("#define {}\n", word);
  // Line numbers restart here, so a compile error gives the line within the shader file and not
  // within the joined text.
  preamble += Source("Common.glsl") + "#line 1\n";
  Attach(GL_VERTEX_SHADER, preamble, vertexName + ".vert");
  Attach(GL_FRAGMENT_SHADER, preamble, fragmentName + ".frag");
  glLinkProgram(program);
  Check(program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, fragmentName + ".frag");
  // glUniform1i writes to the program in use, so this must come before the loop.
  Use();
  for (int unit = 0; unit < int(kUnitNames.size()); ++unit) glUniform1i(Location(kUnitNames[unit]), unit);
}

void Program::Attach(GLenum stage, const std::string& preamble, const std::string& file) const {
  const std::string source = preamble + Source(file);
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glAttachShader(program, shader);
  glDeleteShader(shader);  // it now lives exactly as long as the program
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  Check(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, file);
}

GLint Program::Location(std::string_view uniform) const {
  if (const auto known = locations.find(uniform); known != locations.end()) return known->second;
  const std::string name(uniform);
  // A missing uniform is stored as -1 too, which glUniform calls ignore, so GL is asked once per
  // name.
  return locations[name] = glGetUniformLocation(program, name.c_str());
}

void ReleaseCompiler() {
  glReleaseShaderCompiler();
  // The software rasteriser compiles with a library whose code runs to tens of megabytes, and runs again only for a
  // state that it has not met.
  ReleaseMappedCode("libLLVM");
}

}  // namespace engine::gl
