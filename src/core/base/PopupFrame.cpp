/*
 * Shows and hides a popup's objects and keeps its place on PopupMgr's stack in step with that.
 * BindFrame must have filled _Visible and _Escape from the layout before a popup opens or closes.
 */
#include "core/base/PopupFrame.h"

#include "core/base/PopupMgr.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Tween.h"
#include "host/world/Visual.h"

namespace tenfold {

// Needs at least one object in _Visible.
bool PopupFrame::IsShowing() const { return _Visible[0]->IsShown(); }

void PopupFrame::BindFrame(Binder& layout) {
  layout.Setting("escape", _Escape);
  layout.Field("_Visible", _Visible);
}

void PopupFrame::OpenFrame(Object& popup) {
  // A popup without _Escape opens normally but stays off the stack, so the back key passes over
  // it.
  if (_Escape) PopupMgr::Instance()->AddPopup(popup);
  for (const Ref<Object>& object : _Visible) object->SetShown(true);
  isOpen = true;
}

void PopupFrame::CloseFrame(Object& popup) {
  if (_Escape) PopupMgr::Instance()->RemovePopup(popup);
  for (const Ref<Object>& object : _Visible) object->SetShown(false);
  isOpen = false;
}

void PopupFrame::MoveOnRealTime(Object& popup, bool realTime) {
  for (const Ref<Tween>& tween : popup.AllBelow<Tween>()) tween->onGameTime = !realTime;
  for (const Ref<Visual>& visual : popup.AllBelow<Visual>()) visual->realTime = realTime;
}

}  // namespace tenfold
