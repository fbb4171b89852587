/*
 * Keeps open popups in the order in which they were opened and turns the back key into a
 * Click_Close message to the newest. Sending the message does not take a popup off the stack; that
 * happens when its CloseFrame calls RemovePopup.
 */
#include "core/base/PopupMgr.h"

#include "core/popups/QuitMgr.h"
#include "core/sheets/CSVMgr.h"
#include "host/runtime/Runtime.h"
#include "host/runtime/markup/Binder.h"
#include "hud/bars/BottomUIMgr.h"
#include "hud/tutorial/TutorialMgr.h"
#include "player/system/SystemMgr.h"

namespace tenfold {
namespace {

const LayoutClass<PopupMgr> kPopupMgr("PopupMgr");

void AskToClose(Object& popup) {
  if (!popup.SendMessage("Click_Close")) throw std::logic_error(popup.name + " is on the stack without a Click_Close");
}

// The tutorial's next step needs the screens under its overlay.
bool IsUnderTutorial(const Object& popup) { return TutorialMgr::Instance() && TutorialMgr::Instance()->Covers(popup); }

}  // namespace

void PopupMgr::AddPopup(Object& popup) {
  // A popup opened again while on the stack keeps its old place.
  if (!_PopupList.Contains(&popup)) _PopupList.push_back(&popup);
}

void PopupMgr::RemovePopup(Object& popup) { _PopupList.Remove(&popup); }

int PopupMgr::PopupCnt() {
  DropDestroyed();
  return _PopupList.Count();
}

void PopupMgr::ClearPopup() {
  if (BottomUIMgr::Instance()) BottomUIMgr::Instance()->Click_Close();
  // Closing one popup may close others.
  const List<Ref<Object>> newestFirst(_PopupList.rbegin(), _PopupList.rend());
  for (const Ref<Object>& popup : newestFirst) {
    // The loop walks a copy because handlers change the stack; a popup that was destroyed or
    // removed meanwhile is skipped.
    if (popup && _PopupList.Contains(popup)) AskToClose(*popup);
  }
  _PopupList.clear();
}

void PopupMgr::OnFrame() {
  if (Service<Runtime>().CountInput(InputEvent::Kind::Back) == 0) return;
  // PopupCnt drops destroyed popups first, so back() refers to a live one. A popup under the
  // tutorial is left open, and the key goes on to the quit question.
  if (PopupCnt() > 0 && !IsUnderTutorial(*_PopupList.back())) return AskToClose(*_PopupList.back());
  if (!CSVMgr::Instance()->GetSystemMsgLoad()) return;
  SystemMgr::Instance()->ApplyBattleGains();
  QuitMgr::Instance()->Show();
}

void PopupMgr::DropDestroyed() {
  std::erase_if(_PopupList, [](const Ref<Object>& popup) { return !popup; });
}

}  // namespace tenfold
