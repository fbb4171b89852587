#pragma once

#include <string>

#include "battle/effects/Pool.h"

namespace tenfold {

class Label;
class Tween;

/// A number or a word that floats up from a fighter.
class DamageEffect final : public Pooled {
 public:
  void Bind(Binder& layout) override;
  void OnWake() override;
  /// `shift` moves it on the screen.
  void Set(glm::vec3 point, glm::vec2 shift, std::string text);

 private:
  void TweenEnd();

  Ref<Object> lane_;
  Ref<Label> _Label;
  Ref<Tween> _TweenScale;
  Ref<Tween> _TweenPosition;
  Ref<Tween> _TweenAlpha;
};

}  // namespace tenfold
