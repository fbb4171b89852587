#include "core/popups/FadeMgr.h"

#include "host/runtime/markup/Binder.h"
#include "host/ui/Tween.h"

namespace tenfold {
namespace {

const LayoutClass<FadeMgr> kFadeMgr("FadeMgr");

}  // namespace

void FadeMgr::Bind(Binder& layout) {
  layout.Field("_Fade", _Fade);
  layout.Handler("FadeEnd", &FadeMgr::FadeEnd);
}

void FadeMgr::FaceHide(float duration, Action onFinished) {
  _OnFinished = std::move(onFinished);
  _Fade->duration = duration;
  _Fade->PlayForward();
}

void FadeMgr::FaceShow(float duration, Action onFinished) {
  _OnFinished = std::move(onFinished);
  _Fade->duration = duration;
  _Fade->PlayReverse();
}

bool FadeMgr::IsCovering() const { return _Fade->IsPlaying() || !_Fade->IsForward(); }

}  // namespace tenfold
