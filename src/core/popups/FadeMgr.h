#pragma once

#include "core/base/SingleTon.h"

namespace tenfold {

class Tween;

/// The dark cover over scene changes. A fade that begins while another runs replaces its callback.
class FadeMgr final : public SingleTon<FadeMgr> {
 public:
  static constexpr float kUsualSeconds = 0.3f;

  /// Takes the cover away.
  void FaceHide(float _Duration, Action _OnFinished);
  /// Brings the cover in.
  void FaceShow(float _Duration, Action _OnFinished);
  void FadeEnd() { _OnFinished(); }

  void Bind(Binder& layout) override;

 private:
  Action _OnFinished;
  Ref<Tween> _Fade;
};

}  // namespace tenfold
