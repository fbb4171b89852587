/*
 * Shows how a raid ended and, after a win, lets the player open one of three chests. SetScreen
 * reads the result from RaidMgr, switches between the two panels and has ChestChoice draw the
 * prize. Open passes the tap on to it and then brings up the close button, and Click_Close leaves
 * the raid through RaidMgr::Next.
 */
#include "modes/raid/RaidResultMgr.h"

#include "core/device/ResourceMgr.h"
#include "core/sheets/CSVMgr.h"
#include "host/platform/Format.h"
#include "host/runtime/Clock.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Label.h"
#include "modes/raid/RaidMgr.h"
#include "modes/shared/ChestChoice.h"
#include "player/state/PlayerMgr.h"

namespace tenfold {
namespace {

const LayoutClass<RaidResultMgr> kRaidResultMgr("RaidResultMgr");

bool IsRaidWon() { return RaidMgr::Instance()->_Result == BattleResult::Success; }

}  // namespace

void RaidResultMgr::Bind(Binder& layout) {
  NormalPopup::Bind(layout);
  layout.Field("_Obj", _Obj);
  layout.Field("_Label", _Label);
  layout.Field("_Chests", _Chests);
  layout.Handler("Click_Box0", &RaidResultMgr::Click_Box0);
  layout.Handler("Click_Box1", &RaidResultMgr::Click_Box1);
  layout.Handler("Click_Box2", &RaidResultMgr::Click_Box2);
  layout.Handler("Click_Close", &RaidResultMgr::Click_Close);
  layout.Handler("Click_Item", &RaidResultMgr::Click_Item);
}

void RaidResultMgr::Show() {
  NormalPopup::Open();
  SetScreen();
}

void RaidResultMgr::SetScreen() {
  constexpr int kLostText = 921;
  constexpr int kAdviceText = 922;
  constexpr int kCloseText = 2209;
  const bool won = IsRaidWon();
  // The close button waits for the chest; after a defeat it is the way out at once, and says so.
  _Label[Labels::Close]->SetText(won ? std::string() : TextOf(kCloseText));
  _Obj[Objects::CloseButton]->SetShown(!won);
  _Obj[Objects::Win]->SetShown(won);
  _Obj[Objects::Lose]->SetShown(!won);
  if (won) {
    // Makes the chests ready to open once more, so it must run before the first tap.
    _Chests->Offer(CSVMgr::Instance()->GetRaidRewardGroup(PlayerMgr::Instance()->_PlayRaidIDX));
  } else {
    _Label[Labels::Lose]->SetText(Format("{0}\n\n{1}", TextOf(kLostText), TextOf(kAdviceText)));
  }
}

void RaidResultMgr::Open(int _Num) {
  constexpr int kBattlePoints = 10;
  constexpr int kCloseText = 2209;
  // ChestChoice refuses a second chest, and returning here keeps the points and the rest from
  // being applied twice.
  if (!_Chests->Open(_Num, ChargedItemType::RaidTicket, HeroSource::BattleReward)) return;
  GameClock().SetScale(PlayerMgr::Instance()->GetPlaySpeed());
  _Label[Labels::Close]->SetText(TextOf(kCloseText));
  _Obj[Objects::CloseButton]->SetShown(true);
  PlayerMgr::Instance()->SetPoint(kBattlePoints);
}

void RaidResultMgr::Click_Close() {
  // Hiding the button is not the only barrier: after a win, any call that comes before a chest is
  // opened is ignored too.
  if (IsRaidWon() && !_Chests->IsOpened()) return;
  // Needed here as well as in Open, since after a defeat no chest is opened to set the speed.
  GameClock().SetScale(PlayerMgr::Instance()->GetPlaySpeed());
  PlayClick();
  Close();
  RaidMgr::Instance()->Next();
}

void RaidResultMgr::Click_Item() {
  PlayClick();
  _Chests->ShowPrizeToolTip();
}

}  // namespace tenfold
