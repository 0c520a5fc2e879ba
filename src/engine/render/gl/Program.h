#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/render/gl/Gl.h"

namespace engine::gl {

// Two files of the Shaders folder, compiled with the given words defined. Throws if they do not compile.
class Program {
 public:
  Program(const std::string& vertexName, const std::string& fragmentName,
          std::initializer_list<std::string_view> defines = {});
  Program(const Program&) = delete;
  ~Program() { glDeleteProgram(program); }

  void Use() const { glUseProgram(program); }
  // For the program in use. A uniform that this variant lacks is ignored.
  void Set(std::string_view uniform, Vec4 value) const { glUniform4fv(Location(uniform), 1, &value.x); }
  void Set(std::string_view uniform, float value) const { glUniform1f(Location(uniform), value); }
  void Set(std::string_view uniform, const Mat4& value) const {
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
  }

 private:
  void Attach(GLenum stage, const std::string& preamble, const std::string& file) const;
  GLint Location(std::string_view uniform) const;

  GLuint program = glCreateProgram();
  mutable std::map<std::string, GLint, std::less<>> locations;
};

// Frees what the driver keeps at hand for compiling, once the programs have been made. A later one still compiles.
void ReleaseCompiler();

}  // namespace engine::gl
