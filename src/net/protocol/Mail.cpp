/*
 * Sends the mail and coupon requests and turns their replies into mailbox rows, new mails or
 * notices. SelectMail fills the open mailbox. An accepted coupon comes back as a list of rewards,
 * which CheckCouponReceive mails to the player through InsertMail, so one coupon can queue several
 * further requests.
 */
#include "core/popups/Notices.h"
#include "features/mail/MailMgr.h"
#include "host/platform/Format.h"
#include "net/protocol/Request.h"

namespace tenfold {

using namespace protocol;

namespace {

constexpr int kCouponRewardPlaces = 3;
constexpr int kInvalidCouponText = 1086;
constexpr int kUsedCouponText = 1087;
constexpr int kExpiredCouponText = 1952;

// Codes 0 and 2 share one text. A code not listed here shows no notice.
void ShowCouponRefusal(const std::string& error) {
  if (error == "0" || error == "2") ShowNotice(kInvalidCouponText);
  if (error == "1") ShowNotice(kExpiredCouponText);
  if (error == "3") ShowNotice(kUsedCouponText);
}

}  // namespace

// The request has no key on purpose: a coupon may queue several mails at once, and under a shared
// key only the last of them would be sent.
void NetworkMgr::InsertMail(int _Name, int _Info, int _Type, int _IDX, int _Value) {
  MailMgr::Instance()->NewMail();
  Send({"InsertMail.php",
        {{"M_Type", 0},
         {"M_Name", _Name},
         {"M_Info", _Info},
         {"M_ItemType", _Type},
         {"M_ItemIDX", _IDX},
         {"M_ItemValue", _Value}}});
}

void NetworkMgr::UpdateMail(double _IDX, double _Value) {
  Send({"UpdateMail.php",
        {{"Table", "T_Mail"}, {"M_IDX", _IDX}, {"M_ItemValue", _Value}},
        Format("UpdateMail{0}", _IDX)});
}

void NetworkMgr::SelectMail(int _Type) {
  Send({"SelectMail.php", {{"M_Type", _Type}}, "SelectMail", &NetworkMgr::SelectMailReceive});
}

void NetworkMgr::SelectMailReceive(const Json& _Data) {
  MailMgr& mailbox = *MailMgr::Instance();
  // The player may have closed the mailbox or asked again since the request was sent; rows are
  // added only for the latest request and an open screen.
  if (_Data.IsNull() || !mailbox.IsShowing() || IsSuperseded()) return;
  for (const Json& mail : _Data["Mail"].Items()) {
    mailbox.SetMail(mail.Int("M_IDX"), mail.Int("M_Name"), mail.Int("M_Info"), mail.Double("M_Time"),
                    mail.Int("M_ItemType"), mail.Int("M_ItemIDX"), mail.Int("M_ItemValue"));
  }
  mailbox.SetScroll();
}

void NetworkMgr::CheckCoupon(const std::string& _Coupon) {
  // The first character tells the kind of coupon; typed text may make it longer than a byte.
  const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
  // In UTF-8 the bytes 10xxxxxx continue a character, so the split moves past them and never cuts
  // one in half. "A123" becomes "A" and "123"; a two-byte letter before "12" gives a split of 2.
  size_t split = 1;
  while (split < _Coupon.size() && continuesCharacter(_Coupon[split])) ++split;
  SendAndWait({"CheckCoupon.php",
               {{"CT_Type", _Coupon.substr(0, split)}, {"CN_Num", _Coupon.substr(split)}},
               "CheckCoupon",
               &NetworkMgr::CheckCouponReceive});
}

void NetworkMgr::CheckCouponReceive(const Json& _Data) {
  const std::string result = TextOrEmpty(_Data, "Result");
  if (result == "OK") {
    // The three arrays run in parallel, and a reply with fewer places than three is read only as
    // far as it goes.
    for (int place = 0; place < std::min(kCouponRewardPlaces, _Data["RewardType"].Size()); ++place) {
      const int type = _Data["RewardType"][place].AsInt();
      // A negative type marks an empty place. The loop goes on, since a later place may be filled:
      // types 3, -1 and 5 make two mails.
      if (type < 0) continue;
      InsertMail(_Data.Int("Title"), _Data.Int("Info"), type, _Data["RewardIDX"][place].AsInt(),
                 _Data["RewardValue"][place].AsInt());
    }
    ShowNotice(kSentToMailboxText);
  } else if (result == "Failed") {
    ShowCouponRefusal(TextOrEmpty(_Data, "Error"));
  }
  CloseBusy();
}

}  // namespace tenfold
