/*
 * Builds a GL program from two shader sources and remembers where its uniforms are. A GL context
 * must be current from construction to destruction. The Set overloads write to whichever program
 * is in use, so Use must come first.
 */
#include "front/gl/ShaderProgram.h"

#include <stdexcept>
#include <vector>

namespace front {
namespace {

GLuint Compile(GLenum stage, const char* source) {
  GLuint s = glCreateShader(stage);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint len = 0;
    glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
    // The extra zeroed byte keeps the text terminated even when GL reports a log length of 0.
    std::vector<char> log(static_cast<size_t>(len) + 1);
    glGetShaderInfoLog(s, len, nullptr, log.data());
    glDeleteShader(s);
    throw std::runtime_error(std::string("shader does not compile: ") + log.data());
  }
  return s;
}

}  // namespace

ShaderProgram::ShaderProgram(const char* vertexSource, const char* fragmentSource) {
  GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource);
  GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource);
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glLinkProgram(program_);
  // GL keeps attached shaders until the program goes, so deleting them here leaves the program as
  // their only holder.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetProgramInfoLog(program_, sizeof log, nullptr, log);
    throw std::runtime_error(std::string("shader program does not link: ") + log);
  }
}

ShaderProgram::~ShaderProgram() {
  if (program_) glDeleteProgram(program_);
}

GLint ShaderProgram::Uniform(const char* name) {
  auto it = uniforms_.find(name);
  if (it != uniforms_.end()) return it->second;
  GLint loc = glGetUniformLocation(program_, name);
  // A missing name is stored as -1 too; GL ignores writes to that location, so setting a uniform
  // the shader lacks does nothing.
  uniforms_.emplace(name, loc);
  return loc;
}

}  // namespace front
