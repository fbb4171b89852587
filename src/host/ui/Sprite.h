#pragma once

#include <string>
#include <string_view>

#include "host/ui/Texture.h"
#include "host/ui/Widget.h"

namespace tenfold {

/// Shows a named sprite or a texture. Sliced pictures stretch; others keep their shape inside the rectangle.
class Sprite : public Widget {
 public:
  enum class Fill { Horizontal, Vertical, Radial };

  /// "", "Empty", "empty", "null", "None" and names that end in -1 draw nothing; an unknown name is a logged error.
  void SetSprite(std::string_view name);
  const std::string& SpriteName() const { return name_; }
  void SetTexture(Texture texture);
  Texture GetTexture() const { return picture_; }
  bool IsMissing() const { return missing_; }

  /// How much of it is drawn. Clamped to 0..1; NaN is 0.
  void SetFill(float amount) { amount_ = amount > 0 ? std::min(amount, 1.0f) : 0; }
  float FillAmount() const { return amount_; }

  Fill fill = Fill::Horizontal;
  bool grey = false;
  bool stretches = false;

  void Draw(Painter& painter) override { DrawWith(painter, {color, grey}); }
  const Sprite* AsSprite() const override { return this; }
  void ReadAttributes(LayoutNode& node);

 protected:
  void DrawWith(Painter& painter, Ink ink) const;

 private:
  std::string name_;
  Texture picture_ = nullptr;
  float amount_ = 1;
  bool missing_ = false;
};

/// The sprite that the attribute names, or null without the attribute. An unknown name fails the load.
Texture ReadSprite(LayoutNode& node, std::string_view attribute);

}  // namespace tenfold
