/*
 * Compiles and links pairs of shaders, and sets up texture storage, extension lookup and vertex
 * attributes. A program's constructor compiles both stages, gathers what the driver says of each,
 * and checks for failure once, after linking. Everything here acts on the state of the current
 * context.
 */
#include "platform/engine/render/Gl.h"

#include <array>
#include <stdexcept>
#include <string>

namespace Engine::Gl {
namespace {

/// Returns the compiler's complaints, if any.
std::string AttachShader(GLuint program, GLenum stage, std::string_view version, std::string_view body) {
  // The version directive has to lead the source, and fragment shaders in GLSL ES have no default
  // precision for floats.
  const std::string source =
      "#version " + std::string(version) + "\nprecision highp float;\n" + std::string(body);
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  std::array<char, 1024> log{};
  glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
  glAttachShader(program, shader);
  // While attached, the shader is only flagged for deletion; it goes when the program is deleted.
  glDeleteShader(shader);
  return log.data();
}

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view version)
    : m_Name(glCreateProgram()) {
  std::string complaints = AttachShader(m_Name, GL_VERTEX_SHADER, version, vertexSource);
  complaints += AttachShader(m_Name, GL_FRAGMENT_SHADER, version, fragmentSource);
  // Linking fails if either stage did not compile, so the one status check covers both.
  glLinkProgram(m_Name);
  GLint linked = GL_FALSE;
  glGetProgramiv(m_Name, GL_LINK_STATUS, &linked);
  if (linked) return;

  std::array<char, 1024> log{};
  glGetProgramInfoLog(m_Name, log.size(), nullptr, log.data());
  // A constructor that throws never reaches the destructor, so the program is deleted here, once
  // its log is read.
  glDeleteProgram(m_Name);
  throw std::runtime_error("A shader does not build: " + complaints + log.data());
}

void AllocateTexture(GLuint texture, GLenum format, int width, int height) {
  glBindTexture(GL_TEXTURE_2D, texture);
  // This storage is immutable: another size or format needs a new texture object.
  glTexStorage2D(GL_TEXTURE_2D, 1, format, width, height);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

bool HasExtension(std::string_view name) {
  GLint count = 0;
  glGetIntegerv(GL_NUM_EXTENSIONS, &count);
  for (GLint i = 0; i < count; ++i)
    if (name == reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i))))
      return true;
  return false;
}

void SetAttribute(GLuint location, int components, GLenum type, size_t stride, size_t offset) {
  glEnableVertexAttribArray(location);
  // Bytes are scaled, so 255 arrives as 1.0, while floats pass unchanged.
  glVertexAttribPointer(location, components, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                        reinterpret_cast<const void*>(offset));
}

}  // namespace Engine::Gl
