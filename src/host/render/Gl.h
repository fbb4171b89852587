#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <glm/glm.hpp>
#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>

#include "host/platform/Image.h"

/// Owners of OpenGL objects. Each needs a current context from its construction to its destruction.
namespace tenfold::gl {

/// An OpenGL object's name, deleted with its owner.
class Name {
 public:
  using Deleter = void (*)(GLuint);

  Name(GLuint id, Deleter deleter) : id_(id), deleter_(deleter) {}
  Name(Name&& other) noexcept : id_(std::exchange(other.id_, 0)), deleter_(other.deleter_) {}
  Name& operator=(Name&& other) noexcept {
    std::swap(id_, other.id_);
    std::swap(deleter_, other.deleter_);
    return *this;
  }
  ~Name() {
    if (id_ != 0) deleter_(id_);
  }

  operator GLuint() const { return id_; }

 private:
  GLuint id_;
  Deleter deleter_;
};

/// A linked pair of shaders. The sources leave out the version and precision lines; a fault throws with the log.
class Program {
 public:
  Program(std::string_view vertexSource, std::string_view fragmentSource);

  void Use() const { glUseProgram(name_); }

  // These set a uniform of the program in use.
  void Set(const char* uniform, float value) const;
  void Set(const char* uniform, glm::vec2 value) const;
  void Set(const char* uniform, glm::vec3 value) const;
  void Set(const char* uniform, glm::vec4 value) const;
  void Set(const char* uniform, const glm::mat4& value) const;
  void Set(const char* uniform, std::span<const glm::mat4> values) const;

 private:
  Name name_;
};

/// One member of a vertex. Its place in the list is its `layout(location)`; unsigned bytes arrive as 0 to 1.
struct Attribute {
  int count;
  GLenum type;
  std::size_t offset;
};

/// A vertex array with its vertex and index buffers, drawn as triangles.
class Geometry {
 public:
  Geometry(std::size_t vertexSize, std::initializer_list<Attribute> attributes);

  template <class Vertices>
  void Upload(const Vertices& vertices, std::span<const GLuint> indices, GLenum usage = GL_STATIC_DRAW) {
    UploadBytes(std::as_bytes(std::span(vertices)), indices, usage);
  }

  void Draw() const { Draw(0, indexCount_); }
  void Draw(std::size_t firstIndex, std::size_t indexCount) const;

 private:
  void UploadBytes(std::span<const std::byte> vertices, std::span<const GLuint> indices, GLenum usage);

  Name array_, vertices_, indices_;
  std::size_t indexCount_ = 0;
};

/// An RGBA8 texture, filtered linearly and clamped at its edges.
class Texture {
 public:
  explicit Texture(glm::ivec2 size, const void* pixels = nullptr);

  void Update(glm::ivec2 corner, glm::ivec2 size, const void* pixels);
  void Bind() const { glBindTexture(GL_TEXTURE_2D, name_); }
  glm::ivec2 Size() const { return size_; }
  GLuint Id() const { return name_; }

 private:
  Name name_;
  glm::ivec2 size_;
};

/// A colour texture with a depth buffer to draw into.
class Framebuffer {
 public:
  explicit Framebuffer(glm::ivec2 size);

  /// Also sets the viewport to the whole of it.
  void Bind() const;
  /// Stretches its colours over the whole of another.
  void CopyTo(const Framebuffer& other) const;
  const Texture& Color() const { return color_; }

 private:
  Texture color_;
  Name depth_, name_;
};

/// Puts the bound framebuffer and the viewport back when it goes out of scope.
class TargetGuard {
 public:
  TargetGuard();
  TargetGuard(const TargetGuard&) = delete;
  ~TargetGuard();

 private:
  GLint framebuffer_ = 0;
  glm::ivec4 viewport_{};
};

/// The lower left corner of the bound framebuffer.
Image ReadPixels(glm::ivec2 size);

/// The number of draw calls made since it was last asked.
int TakeDrawCallCount();

}  // namespace tenfold::gl
