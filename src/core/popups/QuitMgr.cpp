/*
 * Fills the quit prompt with system messages, where the other boxes use text ids, and opens it. It
 * takes no callbacks: staying closes the prompt, and accepting closes it and then quits.
 */
#include "core/popups/QuitMgr.h"

#include "core/device/ResourceMgr.h"
#include "core/sheets/CSVMgr.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Label.h"
#include "player/system/SystemMgr.h"

namespace tenfold {
namespace {

const LayoutClass<QuitMgr> kQuitMgr("QuitMgr");

constexpr int kStayMessage = 0;
constexpr int kQuitMessage = 1;
constexpr int kTitleMessage = 2;
constexpr int kQuestionMessage = 3;

}  // namespace

void QuitMgr::Bind(Binder& layout) {
  NormalPopup::Bind(layout);
  layout.Field("_Label", _Label);
  layout.Handler("Click_Close", &QuitMgr::Click_Close);
  layout.Handler("Click_Accept", &QuitMgr::Click_Accept);
}

void QuitMgr::Show() {
  // Message numbers do not follow the order of the label enum, so each pair is matched by name.
  _Label[Title]->SetText(CSVMgr::GetSystemMsg(kTitleMessage));
  _Label[Info]->SetText(CSVMgr::GetSystemMsg(kQuestionMessage));
  _Label[Accept]->SetText(CSVMgr::GetSystemMsg(kQuitMessage));
  _Label[Stay]->SetText(CSVMgr::GetSystemMsg(kStayMessage));
  Open();
}

void QuitMgr::Click_Close() {
  PlayClick();
  Close();
}

void QuitMgr::Click_Accept() {
  // Plays the click and closes the prompt before quitting starts.
  Click_Close();
  SystemMgr::Instance()->Quit();
}

}  // namespace tenfold
