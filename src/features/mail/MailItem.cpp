#include "features/mail/MailItem.h"

#include "core/device/ResourceMgr.h"
#include "core/popups/Notices.h"
#include "core/sheets/TextLookup.h"
#include "core/widgets/RewardPicture.h"
#include "features/mail/MailMgr.h"
#include "host/ui/Label.h"
#include "host/ui/Sprite.h"
#include "player/system/SystemMgr.h"

namespace tenfold {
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
  layout.Field("sign", sign_);
  layout.Field("_ItemLabel", _ItemLabel);
  layout.Field("_ButtonLabel", _ButtonLabel);
  layout.Handler("Click_Receive", &MailItem::Click_Receive);
}

void MailItem::SetScreen() {
  const MailMgr& mailbox = *MailMgr::Instance();
  const auto [kind, id, amount] = mailbox.GetAttachment(_Num);
  const bool justALetter = kind == ItemType::None;
  _Label[Title]->SetText(mailbox.GetMailName(_Num));
  _Label[Info]->SetText(mailbox.GetMailInfo(_Num));
  picture_->Show(kind, id);
  sign_->SetSprite(justALetter ? "MenuMail" : kind == ItemType::Gacha ? "MenuSummon" : "Empty");
  _ItemLabel->SetText(justALetter ? "" : RewardPicture::AmountText(kind, id, amount));
  _ButtonLabel->SetText(TextOf(justALetter ? kDismissText : kClaimText));
  RestartRoutine("UpdateContents", UpdateContents());
}

Routine MailItem::UpdateContents() {
  constexpr int kTimeUnits = 3;
  constexpr int kRefreshSeconds = 60;
  const double expiry = MailMgr::Instance()->GetMailTime(_Num);
  for (;;) {
    _TimeStamp = expiry - SystemMgr::GetTimestamp();
    if (_TimeStamp < 0) break;
    _Label[Time]->SetText(SystemMgr::GetDateTime(_TimeStamp, kTimeUnits));
    co_await GameSeconds(kRefreshSeconds);
  }
  co_await NextFrame();  // The list may be in the middle of binding this row.
  MailMgr::Instance()->SetScroll();
}

void MailItem::Click_Receive() {
  PlayClick();
  const Reward item = MailMgr::Instance()->GetAttachment(_Num);
  if (item.kind == ItemType::Treasure) return OpenBox();

  GrantReward(item);
  MailMgr::Instance()->ResetMail(_Num, true);
  if (item.kind != ItemType::Gacha) Announce(item);  // a draw has its own reveal
}

void MailItem::OpenBox() {
  MailMgr& mailbox = *MailMgr::Instance();
  const Reward boxes = mailbox.GetAttachment(_Num);
  const std::optional<Reward> content = DrawReward(boxes.id);
  if (!content) return ShowNotice(kBoxWillNotOpenText);

  // A box holds goods, heroes and artifacts; a row of another kind uses up an opening for nothing.
  const int kind = content->kind;
  if (kind == ItemType::Goods || kind == ItemType::HeroPiece || kind == ItemType::Artifact) {
    GrantReward(*content, HeroSource::RewardGroup);
  }
  if (boxes.amount > 1) {
    mailbox.UpdateMail(_Num);
    SetScreen();
  } else {
    mailbox.ResetMail(_Num, true);
  }
  Announce(*content);
}

}  // namespace tenfold
