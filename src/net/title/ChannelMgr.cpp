/*
 * Lists the channels and takes the choice in two steps. A click on a row goes to
 * ChannelMgr::SetChannel, which stores the number in PlayerMgr and shows the list again. Click_OK
 * then asks for confirmation, and OK sends the choice and leaves for the next scene.
 */
#include "net/title/ChannelMgr.h"

#include "core/device/ConfigMgr.h"
#include "core/device/PrefsMgr.h"
#include "core/device/ResourceMgr.h"
#include "core/popups/Notices.h"
#include "core/popups/TwoButtonMgr.h"
#include "core/sheets/CSVMgr.h"
#include "host/platform/Format.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Label.h"
#include "net/protocol/NetworkMgr.h"
#include "player/state/PlayerMgr.h"
#include "player/system/SystemMgr.h"

namespace tenfold {
namespace {

const LayoutClass<ChannelMgr> kChannelMgr("ChannelMgr");
const LayoutClass<ChannelItem> kChannelItem("ChannelItem");

constexpr int kQuestionText = 882;
constexpr int kDoneText = 1728;
constexpr int kTitleText = 2048;

// A server may offer more channels than the sheet has names for.
std::string NameOf(int channel) {
  const CSVMgr& sheets = *CSVMgr::Instance();
  // Channel 7 appears as "#7" when the sheet has no name for it.
  return sheets.HasChannel(channel) ? sheets.GetChannelName(channel) : Format("#{0}", channel);
}

}  // namespace

void ChannelMgr::Bind(Binder& layout) {
  ScrollPopup::Bind(layout);
  layout.Field("_Label", _Label);
  layout.Handler("Click_OK", &ChannelMgr::Click_OK);
}

void ChannelMgr::Show() {
  Open();
  SetScreen();
}

void ChannelMgr::SetScreen() {
  _Label[Labels::Title]->SetText(TextOf(kTitleText));
  _Label[Labels::OK]->SetText(TextOf(kDoneText));
  // Preselects channel 1, so there is a choice to confirm even if no row is clicked.
  SetChannel(1);
}

void ChannelMgr::SetChannel(int _Channel) {
  PlayerMgr::Instance()->SetChannel(_Channel);
  // The rows compare themselves with the player's channel in their SetScreen, so the list is shown
  // again after the channel has been stored.
  _DynamicScroll[0]->ShowFromStart(ConfigMgr::Instance()->GetChannel());
}

void ChannelMgr::Click_OK() {
  const std::string question = Format(TextOf(kQuestionText), NameOf(PlayerMgr::Instance()->GetChannel()));
  TwoButtonMgr::Instance()->Show({this, &ChannelMgr::OK}, {}, kOkText, kCancelText, kNoticeTitleText, question);
}

void ChannelMgr::OK() {
  Close();
  PlayClick();
  NetworkMgr::Instance()->UpdateChannel();
  SystemMgr::Instance()->MoveScene(PrefsMgr::Instance()->GetPrologueShowed() ? "Stage" : "Prologue", false);
}

void ChannelItem::Bind(Binder& layout) {
  layout.Field("_Label", _Label);
  layout.Field("_Obj", _Obj);
  layout.Handler("Click_Select", &ChannelItem::Click_Select);
}

// Rows count from 0 and channels from 1, so row 0 stands for channel 1.
void ChannelItem::SetScreen() {
  _Label->SetText(NameOf(Channel()));
  _Obj[Back]->SetShown(Channel() != PlayerMgr::Instance()->GetChannel());
}

void ChannelItem::Click_Select() {
  PlayClick();
  ChannelMgr::Instance()->SetChannel(Channel());
}

}  // namespace tenfold
