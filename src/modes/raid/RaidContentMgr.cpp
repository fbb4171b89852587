/*
 * Shows the list of raids and leads from it to the difficulties of the one chosen. Show opens the
 * panel and SetScreen fills it; each row then draws itself from its _Num, and a tap on an enabled
 * row goes back through SelectContents to RaidDifficultyMgr. The two ticket functions are shared
 * with that window, so both show the same counts.
 */
#include "modes/raid/RaidContentMgr.h"

#include "core/device/ResourceMgr.h"
#include "core/sheets/CSVMgr.h"
#include "host/ui/Button.h"
#include "hud/help/HeroInfoHelpMgr.h"
#include "modes/challenge/ChallengeMgr.h"
#include "modes/raid/RaidDifficultyMgr.h"
#include "player/state/PlayerMgr.h"

namespace tenfold {
namespace {
const LayoutClass<RaidContentMgr> kRaidContentMgr("RaidContentMgr");
const LayoutClass<RaidContentItem> kRaidContentItem("RaidContentItem");
}  // namespace

int RaidTickets() { return PlayerMgr::Instance()->GetChargedItem(ChargedItemType::RaidTicket); }

int MostRaidTickets() { return CSVMgr::Instance()->GetChargedItemMax(ChargedItemType::RaidTicket); }

void RaidContentMgr::Bind(Binder& layout) {
  ModeMenu::Bind(layout);
  layout.Handler("Click_Help", &RaidContentMgr::Click_Help);
}

void RaidContentMgr::Show() {
  OpenInPanel();
  SetScreen();
}

void RaidContentMgr::SetScreen() {
  constexpr int kTitleText = 912;
  constexpr int kInfoText = 1083;
  ShowRows(CSVMgr::Instance()->GetRaidTypeCnt());
  SetHeader(TextOf(kTitleText), TextOf(kInfoText), RaidTickets(), MostRaidTickets());
  SetBack();
}

void RaidContentMgr::SelectContents(int _ContentsNum) {
  // A negative number needs an earlier choice to fall back on, because the field starts at -1.
  if (_ContentsNum >= 0) _SelectedContent = _ContentsNum;
  Close();
  RaidDifficultyMgr::Instance()->Show(_SelectedContent);
}

void RaidContentMgr::Click_Close() {
  PlayClick();
  Close();
  ChallengeMgr::Instance()->Show();
}

void RaidContentMgr::Click_Help() {
  PlayClick();
  HeroInfoHelpMgr::Instance()->Show(HelpInfoType::Raid);
}

void RaidContentItem::Bind(Binder& layout) {
  layout.Field("_Labels", _Labels);
  layout.Field("_Image", _Image);
  layout.Field("_Button", _Button);
  layout.Handler("Click_Enter", &RaidContentItem::Click_Enter);
}

void RaidContentItem::SetScreen() {
  constexpr int kFirstInfoText = 913;
  constexpr int kEnterText = 891;
  _Labels[Title]->SetText(CSVMgr::Instance()->GetRaidName(_Num));
  // The info texts have consecutive numbers from 913, so raid 2 uses 915. The icon names count
  // from 1, so raid 2 uses Icon_BottomBoss3.
  _Labels[Info]->SetText(TextOf(kFirstInfoText + _Num));
  _Image->SetSprite(Format("Icon_BottomBoss{0}", _Num + 1));
  if (RaidTickets() < MostRaidTickets()) {
    // Restarted, not just started, since the row can be filled again while its countdown runs.
    // With a full stock none is started, and one still waiting ends at its own loop test without
    // writing the label again.
    RestartRoutine("UpdateContents", UpdateContents());
  } else {
    _Labels[Enter]->SetText(TextOf(kEnterText));
  }
  // One ticket is enough to enter, so a row can count down to the next ticket and still be open.
  SetMainButton(*_Button, RaidTickets() > 0);
}

// Only the countdown moves: the row keeps the button it was filled with, until the list is filled again.
Routine RaidContentItem::UpdateContents() {
  constexpr int kNextTicketText = 1658;
  while (RaidTickets() < MostRaidTickets()) {
    _Labels[Enter]->SetText(Format(TextOf(kNextTicketText), TimeToNextTicket(ChargedItemType::RaidTicket)));
    // Waits in real time, so the game clock's speed does not affect the countdown.
    co_await RealSeconds(1);
  }
}

void RaidContentItem::Click_Enter() {
  PlayClick();
  // The click sounds even on a disabled row; this test is what keeps it from entering.
  if (IsOn(*_Button)) RaidContentMgr::Instance()->SelectContents(_Num);
}

}  // namespace tenfold
