/*
 * Draws one row of the mailbox and carries out its claim. SetScreen copies the attachment out of
 * MailMgr by the row's index and restarts the countdown, which deletes the mail once its time has
 * passed. Click_Receive either grants the attachment and deletes the mail, or hands a box to
 * OpenBox, which uses up one opening at a time. Deleting rebinds the list, so whatever is needed
 * afterwards has to be held in a local first.
 */
#include "features/mail/MailItem.h"

#include "core/device/ResourceMgr.h"
#include "core/popups/Notices.h"
#include "core/sheets/TextLookup.h"
#include "core/widgets/RewardPicture.h"
#include "features/mail/MailMgr.h"
#include "host/ui/Label.h"
#include "player/state/StateServices.h"
#include "player/system/SystemMgr.h"

namespace tenfold {

using namespace state_services;

namespace {

const LayoutClass<MailItem> kMailItem("MailItem");

constexpr int kClaimText = 226;
constexpr int kDismissText = 489;
constexpr int kBoxWillNotOpenText = 3211;

void Announce(const Reward& reward) { ShowReward(kRewardReceivedText, reward.kind, reward.id, reward.amount); }

}  // namespace

void MailItem::Bind(Binder& layout) {
  DynamicScrollItem::Bind(layout);
  layout.Field("_Label", _Label);
  layout.Field("attachment", picture_);
  layout.Field("_ItemLabel", _ItemLabel);
  layout.Field("_ButtonLabel", _ButtonLabel);
  layout.Handler("Click_Receive", &MailItem::Click_Receive);
}

void MailItem::SetScreen() {
  const MailMgr& mailbox = *MailMgr::Instance();
  _Label[Title]->SetText(mailbox.GetMailName(_Num));
  _Label[Info]->SetText(mailbox.GetMailInfo(_Num));
  _ItemType = mailbox.GetMailItemType(_Num);
  _ItemIDX = mailbox.GetMailItemIDX(_Num);
  _ItemValue = mailbox.GetMailItemValue(_Num);

  if (_ItemType == ItemType::None) {
    picture_->Show(_ItemType, _ItemIDX);
    _ItemLabel->SetText("");
    _ButtonLabel->SetText(TextOf(kDismissText));
  } else if (_ItemType >= ItemType::Goods && _ItemType <= ItemType::AutoSkill) {
    picture_->Show(_ItemType, _ItemIDX);
    _ItemLabel->SetText(RewardPicture::AmountText(_ItemType, _ItemIDX, _ItemValue));
    _ButtonLabel->SetText(TextOf(kClaimText));
  }
  // This test stands apart from the chain above: a box shows its own name and description in place
  // of the mail's, which were written at the top.
  if (_ItemType == ItemType::Treasure) {
    _Label[Title]->SetText(Csv().GetRewardBoxName(_ItemIDX));
    _Label[Info]->SetText(Csv().GetRewardBoxDescription(_ItemIDX));
  }
  // Rows are reused for other mails, so the countdown is restarted with each binding and reads the
  // new mail's expiry.
  RestartRoutine("UpdateContents", UpdateContents());
}

Routine MailItem::UpdateContents() {
  constexpr int kTimeUnits = 3;
  constexpr int kRefreshSeconds = 60;
  const double expiry = MailMgr::Instance()->GetMailTime(_Num);
  for (;;) {
    // Exactly 0 seconds left still counts as alive. With a check every 60 seconds, a mail can stay
    // in the list for up to one interval after it expires.
    _TimeStamp = expiry - SystemMgr::GetTimestamp();
    if (_TimeStamp < 0) break;
    _Label[Time]->SetText(SystemMgr::GetDateTime(_TimeStamp, kTimeUnits));
    co_await GameSeconds(kRefreshSeconds);
  }
  // The first step runs while the list binds this row, and deleting rebinds the list: that waits for the next frame.
  co_await NextFrame();
  MailMgr::Instance()->ResetMail(_Num, true);
}

void MailItem::Click_Receive() {
  PlayClick();
  // Taken as a copy because ResetMail rebuilds the list, which can bind this row to another mail
  // and overwrite the fields before Announce runs.
  const Reward item{_ItemType, _ItemIDX, _ItemValue};
  if (item.kind == ItemType::Treasure) return OpenBox();

  GrantReward(item);
  MailMgr::Instance()->ResetMail(_Num, true);
  Announce(item);
}

void MailItem::OpenBox() {
  MailMgr& mailbox = *MailMgr::Instance();
  const std::optional<Reward> content = DrawReward(_ItemIDX);
  // A draw that yields nothing leaves the mail and its count untouched, so the box can be tried
  // again.
  if (!content) return ShowNotice(kBoxWillNotOpenText);

  // A box holds goods, heroes and artifacts; a row of another kind uses up an opening for nothing.
  const int kind = content->kind;
  if (kind == ItemType::Goods || kind == ItemType::HeroPiece || kind == ItemType::Artifact) {
    GrantReward(*content, HeroSource::RewardGroup);
  }
  // A box mail that somehow holds no opening is taken away rather than opened for ever.
  if (_ItemValue > 1) {
    // UpdateMail lowers the count in the mailbox only; SetScreen then reads it back into
    // _ItemValue. With 3 openings the row shows 2 afterwards, and the opening made at 1 deletes
    // the mail.
    mailbox.UpdateMail(_Num);
    SetScreen();
  } else {
    mailbox.ResetMail(_Num, true);
  }
  Announce(*content);
}

}  // namespace tenfold
