/*
 * Wraps OpenGL objects in owners that delete them, builds shaders, and moves vertices and pixels
 * to and from the driver. Each object belongs to a Name as soon as it exists, so a constructor
 * that throws halfway still frees what it made. Uploads and draws leave their own object bound,
 * whereas Framebuffer's constructor and CopyTo put the earlier target back through TargetGuard.
 */
#include "host/render/Gl.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace tenfold::gl {
namespace {

// GLSL wants the version ahead of everything else, so Compile puts this in front of the source.
constexpr std::string_view kPreamble = "#version 300 es\nprecision highp float;\n";

// One count for all Geometry objects: Draw adds to it, TakeDrawCallCount reads and resets it.
int drawCalls = 0;

// Fits OpenGL's array-wise generate and delete functions to a single Name. As they are template
// arguments, the lambda captures nothing and can be a plain function pointer.
template <auto Generate, auto Delete>
Name Make() {
  GLuint id = 0;
  Generate(1, &id);
  return {id, [](GLuint name) { Delete(1, &name); }};
}

void Require(GLuint object, GLenum step, decltype(&glGetShaderiv) getStatus, decltype(&glGetShaderInfoLog) getLog) {
  GLint succeeded = GL_FALSE;
  getStatus(object, step, &succeeded);
  if (succeeded) return;
  // The log is cut at 2047 characters and a terminator; the zeroed array makes an empty log an
  // empty string.
  std::array<char, 2048> log{};
  getLog(object, log.size(), nullptr, log.data());
  throw std::runtime_error(std::string("a shader does not build: ") + log.data());
}

Name Compile(GLenum kind, std::string_view body) {
  Name shader(glCreateShader(kind), glDeleteShader);
  const std::string source = std::string(kPreamble).append(body);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  Require(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
  return shader;
}

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource)
    : name_(glCreateProgram(), glDeleteProgram) {
  // The shader's Name dies at the end of this statement. OpenGL keeps a deleted shader alive while
  // it is attached, so linking still finds it, and it goes when the program does.
  glAttachShader(name_, Compile(GL_VERTEX_SHADER, vertexSource));
  glAttachShader(name_, Compile(GL_FRAGMENT_SHADER, fragmentSource));
  glLinkProgram(name_);
  Require(name_, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
}

// Here and in the overloads below, a name the linked program does not have gives location -1,
// which OpenGL ignores without an error. A misspelt uniform therefore just has no effect.
void Program::Set(const char* uniform, float value) const { glUniform1f(glGetUniformLocation(name_, uniform), value); }

void Program::Set(const char* uniform, glm::vec2 value) const {
  glUniform2fv(glGetUniformLocation(name_, uniform), 1, &value.x);
}

void Program::Set(const char* uniform, glm::vec3 value) const {
  glUniform3fv(glGetUniformLocation(name_, uniform), 1, &value.x);
}

void Program::Set(const char* uniform, glm::vec4 value) const {
  glUniform4fv(glGetUniformLocation(name_, uniform), 1, &value.x);
}

void Program::Set(const char* uniform, const glm::mat4& value) const { Set(uniform, std::span(&value, 1)); }

// Reads the first matrix for its address, so the span must hold at least one.
void Program::Set(const char* uniform, std::span<const glm::mat4> values) const {
  glUniformMatrix4fv(glGetUniformLocation(name_, uniform), static_cast<GLsizei>(values.size()), GL_FALSE,
                     &values[0][0].x);
}

Geometry::Geometry(std::size_t vertexSize, std::initializer_list<Attribute> attributes)
    : array_(Make<glGenVertexArrays, glDeleteVertexArrays>()),
      vertices_(Make<glGenBuffers, glDeleteBuffers>()),
      indices_(Make<glGenBuffers, glDeleteBuffers>()) {
  // The vertex array must be bound first, as it records the index buffer and, with each attribute
  // pointer, the vertex buffer bound at that moment.
  glBindVertexArray(array_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  GLuint location = 0;
  for (const Attribute& attribute : attributes) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, attribute.count, attribute.type, attribute.type == GL_UNSIGNED_BYTE,
                          static_cast<GLsizei>(vertexSize), reinterpret_cast<const void*>(attribute.offset));
  }
}

void Geometry::UploadBytes(std::span<const std::byte> vertices, std::span<const GLuint> indices, GLenum usage) {
  glBindVertexArray(array_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size()), vertices.data(), usage);
  // The index buffer needs no binding of its own, because the vertex array brings it along.
  // Binding that array first also keeps another geometry's index buffer from being overwritten.
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
  indexCount_ = indices.size();
}

void Geometry::Draw(std::size_t firstIndex, std::size_t indexCount) const {
  if (indexCount == 0) return;
  glBindVertexArray(array_);
  // With an index buffer bound, the pointer is an offset in bytes: firstIndex 6 becomes 24.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(firstIndex * sizeof(GLuint)));
  ++drawCalls;
}

Texture::Texture(glm::ivec2 size, const void* pixels) : name_(Make<glGenTextures, glDeleteTextures>()), size_(size) {
  Bind();
  // Null pixels reserve the storage and leave its contents undefined until Update fills them.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  // OpenGL's default minifying filter wants mipmaps; with none uploaded, the texture would be
  // incomplete and could not be sampled.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Texture::Update(glm::ivec2 corner, glm::ivec2 size, const void* pixels) {
  Bind();
  // The rectangle must lie within the texture. Rows are tightly packed, and at four bytes a pixel
  // they meet OpenGL's default row alignment at any width.
  glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

Framebuffer::Framebuffer(glm::ivec2 size)
    : color_(size),
      depth_(Make<glGenRenderbuffers, glDeleteRenderbuffers>()),
      name_(Make<glGenFramebuffers, glDeleteFramebuffers>()) {
  // Making a framebuffer in the middle of a frame thus leaves the caller's target bound, also when
  // the check below throws.
  const TargetGuard guard;
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
  glBindFramebuffer(GL_FRAMEBUFFER, name_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_.Id(), 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error("the graphics driver cannot draw into a texture");
  }
}

void Framebuffer::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, name_);
  glViewport(0, 0, color_.Size().x, color_.Size().y);
}

void Framebuffer::CopyTo(const Framebuffer& other) const {
  const TargetGuard guard;
  const glm::ivec2 from = color_.Size(), to = other.color_.Size();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, name_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.name_);
  // Copies colour and no depth. A blit obeys the scissor test, so callers must turn that off to
  // get the whole picture.
  glBlitFramebuffer(0, 0, from.x, from.y, 0, 0, to.x, to.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

TargetGuard::TargetGuard() {
  // This is the draw target alone; the destructor binds it for reading as well as drawing.
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer_);
  glGetIntegerv(GL_VIEWPORT, &viewport_.x);
}

TargetGuard::~TargetGuard() {
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer_));
  glViewport(viewport_.x, viewport_.y, viewport_.z, viewport_.w);
}

Image ReadPixels(glm::ivec2 size) {
  Image image = Image::Transparent(size.x, size.y);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  // OpenGL gives the bottom row first, an Image has the top row first. Of 5 rows, 0 and 4 change
  // places, then 1 and 3, and row 2 stays.
  for (int y = 0; y < size.y / 2; ++y)
    std::swap_ranges(image.At(0, y), image.At(0, y + 1), image.At(0, size.y - 1 - y));
  return image;
}

int TakeDrawCallCount() { return std::exchange(drawCalls, 0); }

}  // namespace tenfold::gl
