#pragma once
// A linked GL program with uniform lookup by name.
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/math/Math.h"
#include "front/gl/Gl.h"

namespace front {

class ShaderProgram {
 public:
  // Throws std::runtime_error with the compiler's log when a stage does not build.
  ShaderProgram(const char* vertexSource, const char* fragmentSource);
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  void Use() const { glUseProgram(program_); }
  GLint Uniform(const char* name);
  void Set(const char* name, float v) { glUniform1f(Uniform(name), v); }
  void Set(const char* name, const engine::Vector3& v) { glUniform3f(Uniform(name), v.x, v.y, v.z); }
  void Set(const char* name, const engine::Vector4& v) { glUniform4f(Uniform(name), v.x, v.y, v.z, v.w); }
  void Set(const char* name, const engine::Matrix4& m) { glUniformMatrix4fv(Uniform(name), 1, GL_FALSE, &m[0][0]); }

 private:
  GLuint program_ = 0;
  std::unordered_map<std::string, GLint> uniforms_;
};

}  // namespace front
