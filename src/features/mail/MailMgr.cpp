#include "features/mail/MailMgr.h"

#include "core/device/ResourceMgr.h"
#include "core/popups/Notices.h"
#include "features/mail/MailItem.h"
#include "host/ui/Button.h"
#include "host/ui/Label.h"
#include "hud/bars/BottomUIMgr.h"
#include "modes/shared/ModeMenu.h"
#include "player/state/StateServices.h"

namespace tenfold {

using namespace state_services;

namespace {

const LayoutClass<MailMgr> kMailMgr("MailMgr");

constexpr int kTitleText = 222;
constexpr int kInfoText = 223;
constexpr int kReceiveAllText = 224;
constexpr int kNoMailText = 2554;

}  // namespace

void MailMgr::Bind(Binder& layout) {
  ScrollPopup::Bind(layout);
  layout.Field("_Label", _Label);
  layout.Field("_Obj", _Obj);
  layout.Field("receiveAll", receiveAll_);
  layout.Handler("Click_ReceiveAll", &MailMgr::Click_ReceiveAll);
  layout.Handler("Click_Close", &MailMgr::Click_Close);
}

void MailMgr::Show() {
  Open();
  CheckMail();
  SetScreen();
}

void MailMgr::NewMail() {
  if (BottomUIMgr::Instance()) BottomUIMgr::Instance()->SetMailAlarm(true);
}

void MailMgr::CheckMail() {
  if (BottomUIMgr::Instance()) BottomUIMgr::Instance()->SetMailAlarm(false);
}

void MailMgr::SetScreen() {
  _Label[Title]->SetText(TextOf(kTitleText));
  _Label[Info]->SetText(TextOf(kInfoText));
  _Label[ReceiveAll]->SetText(TextOf(kReceiveAllText));
  _Label[Empty]->SetText(TextOf(kNoMailText));
  ResetScroll();
  Network().SelectMail(0);
}

void MailMgr::ResetScroll() {
  mails_.clear();
  _DynamicScroll[0]->ShowFromStart(0);
  _Obj[EmptyMarker]->SetShown(false);
}

void MailMgr::SetMail(int id, int name, int info, double time, int itemType, int itemIDX, int itemValue) {
  mails_.push_back({id, name, info, time, itemType, itemIDX, static_cast<double>(itemValue)});
}

void MailMgr::SetScroll() {
  for (int index = mails_.Count() - 1; index >= 0; --index) {
    if (GetMailTime(index) < Now()) ResetMail(index, false);
  }
  _DynamicScroll[0]->ShowFromStart(mails_.Count());
  _Obj[EmptyMarker]->SetShown(mails_.empty());
  // An empty mailbox has nothing to claim, and its button says so as the goals' does.
  SetMainButton(*receiveAll_, *_Label[ReceiveAll], !mails_.empty());
}

void MailMgr::ResetMail(int index, bool rebuild) {
  Network().DeleteMail(mails_[index]._MailIDX);
  mails_.erase(mails_.begin() + index);
  if (rebuild) SetScroll();
}

void MailMgr::UpdateMail(int index) {
  Mail& mail = mails_[index];
  Network().UpdateMail(mail._MailIDX, --mail._MailItemValue);
}

std::string MailMgr::GetMailName(int index) const {
  const Reward item = GetAttachment(index);
  return item.kind == ItemType::Treasure ? Csv().GetRewardBoxName(item.id) : TextOf(mails_[index]._MailName);
}

std::string MailMgr::GetMailInfo(int index) const {
  const Reward item = GetAttachment(index);
  return item.kind == ItemType::Treasure ? Csv().GetRewardBoxDescription(item.id) : TextOf(mails_[index]._MailInfo);
}

MailItem* MailMgr::GetMailItem(int index) const { return static_cast<MailItem*>(_DynamicScroll[0]->GetItem(index)); }

void MailMgr::Click_ReceiveAll() {
  PlayClick();
  if (mails_.empty()) return;

  ShowNotice(kRewardReceivedText);
  for (int index = mails_.Count() - 1; index >= 0; --index) {
    const Reward item = GetAttachment(index);
    if (item.kind == ItemType::Treasure || item.kind == ItemType::Gacha) continue;
    GrantReward(item);
    ResetMail(index, false);
  }
  SetScroll();
}

void MailMgr::Click_Close() {
  PlayClick();
  ResetScroll();
  Close();
}

}  // namespace tenfold
