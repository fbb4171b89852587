/*
 * Sends developer text to the log on a development host and to the on-screen label elsewhere, and
 * drops it all unless the layout's debug setting turned it on.
 */
#include "core/widgets/DebugMgr.h"

#include "common/Settings.h"
#include "host/platform/Log.h"
#include "host/runtime/Service.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Label.h"

namespace tenfold {
namespace {

const LayoutClass<DebugMgr> kDebugMgr("DebugMgr");

}  // namespace

void DebugMgr::Bind(Binder& layout) {
  layout.Setting("debug", _Debug);
  layout.Field("_Label", _Label);
}

void DebugMgr::SetText(const std::string& Text, bool _Reset) {
  if (!_Debug) return;
  if (Service<Settings>().developmentHost) return LogInfoLine(Text);
  _Label->SetText(_Reset ? Text : _Label->Text() + "\n" + Text);
}

}  // namespace tenfold
