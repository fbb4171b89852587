#pragma once

#include <glm/vec3.hpp>

#include "host/runtime/Component.h"

namespace tenfold {

class Sprite;
class Tween;

/// One god in the temple's row, with a grade badge and a bead for every token gathered.
class TempleSelectorItem final : public Component {
 public:
  void SetItem(int _Num);
  void SetScreen();
  int GetTempleGrade() const;
  /// Makes room for the chosen god.
  void SetPosition();
  void OnClick();

  void Bind(Binder& layout) override;

  Ref<Tween> _TweenScale;

 private:
  void TweenEnd();

  Ref<Tween> _TweenPosition;
  Ref<Sprite> _Sprite;
  List<Ref<Object>> _Obj;  // The beads.
  int _Num = 0;
  glm::vec3 _DefaultPosition{0};
};

}  // namespace tenfold
