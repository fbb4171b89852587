/*
 * Runs one tween forwards to lift the cover and backwards to bring it in. Both directions share
 * one callback slot, filled before the tween starts; the FadeEnd handler then calls what it holds.
 */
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

void FadeMgr::FaceHide(float _Duration, Action _OnFinished) {
  this->_OnFinished = std::move(_OnFinished);
  _Fade->duration = _Duration;
  _Fade->PlayForward();
}

void FadeMgr::FaceShow(float _Duration, Action _OnFinished) {
  this->_OnFinished = std::move(_OnFinished);
  _Fade->duration = _Duration;
  _Fade->PlayReverse();
}

}  // namespace tenfold
