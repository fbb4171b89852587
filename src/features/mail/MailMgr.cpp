/*
 * Keeps the open mailbox's list and passes changes to it on to the server. Show clears the alarm,
 * empties the list and requests the mails; they come in through SetMail, and SetScroll then draws
 * them. Rows and callers address a mail by its place in mails_, while the server is addressed by
 * _MailIDX. Deleting a mail shifts the places after it, so an index is good only until the next
 * deletion.
 */
#include "features/mail/MailMgr.h"

#include "core/device/ResourceMgr.h"
#include "core/popups/Notices.h"
#include "features/mail/MailItem.h"
#include "host/ui/Label.h"
#include "hud/bars/BottomUIMgr.h"
#include "player/state/PlayerMgr.h"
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
  layout.Handler("Click_ReceiveAll", &MailMgr::Click_ReceiveAll);
  layout.Handler("Click_Close", &MailMgr::Click_Close);
}

void MailMgr::Show() {
  Open();
  CheckMail();
  SetScreen();
}

void MailMgr::NewMail() { BottomUIMgr::Instance()->SetMailAlarm(true); }

void MailMgr::CheckMail() { BottomUIMgr::Instance()->SetMailAlarm(false); }

void MailMgr::SetScreen() {
  _Label[Labels::Title]->SetText(TextOf(kTitleText));
  _Label[Labels::Info]->SetText(TextOf(kInfoText));
  _Label[Labels::ReceiveAll]->SetText(TextOf(kReceiveAllText));
  _Label[Labels::Empty]->SetText(TextOf(kNoMailText));
  ResetScroll();
  Network().SelectMail(0);
}

// Records and rows go together: the scroll is set to zero rows so that none stays bound to a place
// that no longer exists. SetMail only appends, so without this a second opening would list the old
// mails again.
void MailMgr::ResetScroll() {
  mails_.clear();
  _DynamicScroll[0]->ShowFromStart(0);
}

void MailMgr::SetMail(int _IDX, int _Name, int _Info, double _Time, int _ItemType, int _ItemIDX, int _ItemValue) {
  mails_.push_back({_IDX, _Name, _Info, _Time, _ItemType, _ItemIDX, static_cast<double>(_ItemValue)});
}

void MailMgr::SetScroll() {
  _DynamicScroll[0]->ShowFromStart(mails_.Count());
  // The no-mail marker is decided here and not in ResetScroll, so that it follows the list that
  // arrived and not the emptiness while waiting for it.
  _Obj[Objects::Empty]->SetShown(mails_.empty());
}

void MailMgr::ResetMail(int index, bool rebuild) {
  // The server's id has to be read before the erase, after which the index names the next mail or
  // none. A caller that passes false for rebuild must call SetScroll itself when it is done.
  Network().DeleteMail(mails_[index]._MailIDX);
  mails_.erase(mails_.begin() + index);
  if (rebuild) SetScroll();
}

void MailMgr::UpdateMail(int index) {
  Mail& mail = mails_[index];
  // The count is lowered first and the new value sent: a mail with 3 boxes sends 2. Neither a
  // redraw nor a deletion at 0 happens here; the caller sees to both.
  Network().UpdateMail(mail._MailIDX, --mail._MailItemValue);
}

std::string MailMgr::GetMailName(int index) const { return TextOf(mails_[index]._MailName); }

std::string MailMgr::GetMailInfo(int index) const { return TextOf(mails_[index]._MailInfo); }

MailItem* MailMgr::GetMailItem(int index) const { return static_cast<MailItem*>(_DynamicScroll[0]->GetItem(index)); }

// Boxes stay, to be opened one at a time. A draw or a plain letter is taken away with nothing given.
void MailMgr::Click_ReceiveAll() {
  PlayClick();
  if (!mails_.empty()) ShowNotice(kRewardReceivedText);
  // Runs from the last mail to the first because ResetMail erases: removing place 2 leaves places
  // 1 and 0 where they were.
  for (int index = mails_.Count() - 1; index >= 0; --index) {
    const auto [kind, id, amount] = GetAttachment(index);
    if (kind == ItemType::Treasure) continue;
    if (kind == ItemType::GameSpeed) {
      constexpr int kFastest = 3;
      PlayerMgr& player = *PlayerMgr::Instance();
      player.ChangeSpeed(id, amount, player.GetBoughtPlaySpeed() == kFastest);
    } else if (kind != ItemType::Gacha) {
      GrantReward({kind, id, amount});
    }
    // The rows are not rebuilt for each mail; the one SetScroll after the loop does it.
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
