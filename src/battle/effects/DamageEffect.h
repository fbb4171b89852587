#pragma once

#include <string>

#include "battle/effects/Pool.h"
#include "host/ui/Motion.h"

namespace tenfold {

class Label;
class Tween;

/// A number or a word that floats up from a fighter.
class DamageEffect final : public Pooled {
 public:
  /// How its text rises, on the canvas from where it is shown.
  struct Path {
    glm::vec2 from{0};
    glm::vec2 to{0};
    float life = 0;  // game seconds
    Ease ease = Ease::Linear;

    glm::vec2 At(double age) const;
  };

  void Bind(Binder& layout) override;
  void OnWake() override;
  void OnFrame() override;
  void SetText(std::string _Text);
  /// Shows it at that point of the world, moved by `shift` on the screen.
  void Show(glm::vec3 point, glm::vec2 shift);
  /// About how much of the canvas its text covers once it has popped.
  glm::vec2 Extent() const;
  Path Rise() const;

 private:
  void TweenEnd();
  void KeepInSight();

  Ref<Object> lane_;
  Ref<Label> _Label;
  Ref<Tween> _TweenScale;
  Ref<Tween> _TweenPosition;
  Ref<Tween> _TweenAlpha;
  Ref<Tween> shrink_;
};

}  // namespace tenfold
