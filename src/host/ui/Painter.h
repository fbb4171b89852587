#pragma once

#include <array>
#include <glm/glm.hpp>

#include "host/runtime/Color.h"

namespace tenfold {

class Object;
struct PictureInfo;

struct Rect {
  glm::vec2 min{0};
  glm::vec2 max{0};

  static Rect Around(glm::vec2 centre, glm::vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }

  glm::vec2 Size() const { return max - min; }
  glm::vec2 Centre() const { return (min + max) / 2.0f; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(glm::vec2 point) const { return glm::clamp(point, min, max) == point; }
  Rect Grown(float margin) const { return {min - margin, max + margin}; }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  Rect Union(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
  /// The upright box around this one once transformed.
  Rect Transformed(const glm::mat3& transform) const;
  bool operator==(const Rect&) const = default;
};

enum class Weight { Bold, Heavy };

/// How a piece of a picture is coloured.
struct Ink {
  Color color = kWhite;
  bool grey = false;
};

/// What widgets draw with, in their own coordinates. The renderer implements it.
class Painter {
 public:
  struct Corner {
    glm::vec2 position;
    glm::vec2 uv;  // Within the picture, from its bottom left.
  };

  virtual ~Painter() = default;

  /// `zoom` says how much larger than its natural size the picture appears, so that it can be painted sharp.
  virtual void Quad(const PictureInfo& picture, float zoom, const std::array<Corner, 4>& corners, Ink ink) = 0;
  /// `pen` is on the baseline. With an outline above 0, draws only that outline.
  virtual void Glyph(char32_t letter, Weight weight, glm::vec2 size, float outline, glm::vec2 pen, Color color) = 0;
  /// Draws the models and particles below the object.
  virtual void Inset(const Object& root) = 0;

  /// The whole picture over the area, its border unstretched if it is a sliced one; only what lies inside `keep`.
  void Picture(const PictureInfo& picture, const Rect& area, Ink ink, const Rect* keep = nullptr);
  /// The part of the picture that a hand sweeps in that fraction of a turn, anticlockwise from the top.
  void Sector(const PictureInfo& picture, const Rect& area, float fraction, Ink ink);
};

}  // namespace tenfold
