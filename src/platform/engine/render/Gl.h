#pragma once

#include <GLES3/gl3.h>

#include <string_view>
#include <utility>

/// Owners of OpenGL objects. Private to the drawing code: all of it needs a current context.
namespace Engine::Gl {

/// Makes one object when it is constructed and deletes it when it is destroyed.
template <auto Generate, auto Delete>
class Object {
 public:
  Object() { Generate(1, &m_Name); }
  ~Object() { Delete(1, &m_Name); }
  Object(Object&& other) noexcept : m_Name(std::exchange(other.m_Name, 0)) {}
  Object& operator=(Object&& other) noexcept {
    std::swap(m_Name, other.m_Name);
    return *this;
  }

  operator GLuint() const { return m_Name; }

 private:
  GLuint m_Name = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;
using Texture = Object<glGenTextures, glDeleteTextures>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;

/// A linked pair of shaders.
class Program {
 public:
  /// The sources leave out the version of the shading language and the float precision. Throws the driver's
  /// log if they do not build.
  Program(std::string_view vertexSource, std::string_view fragmentSource,
          std::string_view version = "300 es");
  ~Program() { glDeleteProgram(m_Name); }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  void Use() const { glUseProgram(m_Name); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(m_Name, name); }
  GLuint Name() const { return m_Name; }

 private:
  GLuint m_Name;
};

/// Binds the texture and gives it one level, smooth filtering and clamped edges.
void AllocateTexture(GLuint texture, GLenum format, int width, int height);

/// Whether the device offers the extension of this name.
bool HasExtension(std::string_view name);

/// Feeds a shader input from the bound array buffer; integer types arrive normalised.
void SetAttribute(GLuint location, int components, GLenum type, size_t stride, size_t offset);

}  // namespace Engine::Gl
