/*
 * Fills the arena's front page from PlayerMgr and the sheets, and sends the player on from it.
 * Show opens the page and SetScreen writes all of it; after that OnFrame rewrites only the ticket
 * caption and the state of the enter button. The page keeps no copy of the player's data, so each
 * redraw reads the current values. Bind has to run first, because every method that draws goes
 * through the widgets it fills in.
 */
#include "modes/arena/ColosseumInfoMgr.h"

#include <algorithm>
#include <utility>

#include "core/device/ResourceMgr.h"
#include "core/sheets/CSVMgr.h"
#include "core/widgets/HeroCard.h"
#include "heroes/party/HeroListMgr.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Button.h"
#include "host/ui/Label.h"
#include "hud/bars/BottomUIMgr.h"
#include "hud/help/HeroInfoHelpMgr.h"
#include "modes/arena/ArenaCaptions.h"
#include "modes/arena/OpponentListMgr.h"
#include "modes/challenge/ChallengeMgr.h"
#include "net/protocol/NetworkMgr.h"
#include "player/state/PlayerMgr.h"
#include "player/system/SystemMgr.h"

namespace tenfold {
namespace {

const LayoutClass<ColosseumInfoMgr> kColosseumInfoMgr("ColosseumInfoMgr");

constexpr ChargedItemType kTicket = ChargedItemType::ColosseumTicket;

// A negative number marks an empty slot and is left out, so positions in the result are not slot
// numbers: slots of 7, -1, 3, -1 give 7, 3. Use it for sums and for asking whether there is a
// party at all.
List<int> ArenaHeroes() {
  List<int> heroes;
  for (int slot = 0; slot < kPartySize; ++slot) {
    if (const int hero = PlayerMgr::Instance()->GetColosseumHeroSlot(slot); hero >= 0) heroes.push_back(hero);
  }
  return heroes;
}

// Takes the time left until the next ticket, never below 0, and shortens it by the player's buff,
// which counts in thousandths. With 600 seconds left and a buff of 250, the factor is 0.75 and the
// result 450. A buff of 1000 or more gives 0, not a negative time.
int SecondsToNextTicket() {
  const PlayerMgr& player = *PlayerMgr::Instance();
  const float haste = player.GetPlayerSkillBuff(AbilityType::ReduceColosseumWaitTimeRate);
  const double due = player.GetChargedTime(kTicket) + CSVMgr::Instance()->GetChargedItemTime(kTicket);
  return static_cast<int>(std::max(due - SystemMgr::GetTimestamp(), 0.0) * std::max((1000 - haste) / 1000, 0.0f));
}

}  // namespace

void ColosseumInfoMgr::Bind(Binder& layout) {
  NormalPopup::Bind(layout);
  layout.Field("_Label", _Label);
  layout.Field("_HeroInfo", _HeroInfo);
  layout.Field("_Button", _Button);
  layout.Handler("Click_Close", &ColosseumInfoMgr::Click_Close);
  layout.Handler("Click_Register", &ColosseumInfoMgr::Click_Register);
  layout.Handler("Click_Enter", &ColosseumInfoMgr::Click_Enter);
  layout.Handler("Click_Receive", &ColosseumInfoMgr::Click_Receive);
  layout.Handler("Click_Reward", &ColosseumInfoMgr::Click_Reward);
}

// Close is also handed to the bottom bar, so the page can be shut from there. That way skips
// Click_Close and so does not open the challenge list.
void ColosseumInfoMgr::Show() {
  Open();
  BottomUIMgr::Instance()->CurUICloseAction.Add({this, &ColosseumInfoMgr::Close});
  SetScreen();
}

void ColosseumInfoMgr::SetScreen() {
  constexpr int kTitleText = 502;
  constexpr int kWinRateText = 505;
  constexpr int kRegisterText = 508;
  constexpr int kPartyInfoText = 518;
  constexpr int kBackText = 519;
  constexpr int kReceiveText = 234;
  constexpr int kFirstStatText = 544;  // attack, defence and HP
  const PlayerMgr& player = *PlayerMgr::Instance();
  ShowParty();
  // The win rate is a fraction. Rounding happens at a hundred times the percentage, which keeps
  // two decimals: 0.66667 becomes 6667 and then 66.67.
  const float percent = RoundHalfEven(player.GetColosseumWinRate() * 100 * 100) / 100;
  _Label[Title]->SetText(TextOf(kTitleText));
  _Label[Score]->SetText(ScoreCaption(player.GetColosseumScore()));
  _Label[Rank]->SetText(RankCaption(player.GetColosseumRank()));
  _Label[WinRate]->SetText(Format(TextOf(kWinRateText), player.GetColosseumWin(), percent));
  _Label[Back]->SetText(TextOf(kBackText));
  _Label[Party_Info]->SetText(TextOf(kPartyInfoText));
  // The three stat names are read as consecutive texts, 544 to 546, so they must stay in this
  // order in the sheet.
  _Label[Party_Attack]->SetText(TextOf(kFirstStatText));
  _Label[Party_Defence]->SetText(TextOf(kFirstStatText + 1));
  _Label[Party_HP]->SetText(TextOf(kFirstStatText + 2));
  _Label[Register]->SetText(TextOf(kRegisterText));
  _Label[PlayerInfo]->SetText(PlayerCaption(player.GetLv(), player.GetName()));
  _Label[Receive]->SetText(TextOf(kReceiveText));
  ShowEntry();
}

// Only the entry part changes with time. Anything else on the page waits for the next SetScreen.
void ColosseumInfoMgr::OnFrame() {
  if (isOpen && PlayerMgr::Instance()->_CheckTime) ShowEntry();
}

void ColosseumInfoMgr::ShowParty() {
  const PlayerMgr& player = *PlayerMgr::Instance();
  for (int slot = 0; slot < kPartySize; ++slot) {
    const int hero = player.GetColosseumHeroSlot(slot);
    if (hero < 0) {
      // An empty slot is drawn with its negative number and zeros, so grade and awakening are
      // never looked up for a hero that does not exist.
      _HeroInfo[slot]->Show(hero, 0, 0);
    } else {
      _HeroInfo[slot]->Show(hero, player.GetHeroGrade(hero), player.GetHeroAwaken(hero), kArenaStars);
    }
  }

  const CSVMgr& sheets = *CSVMgr::Instance();
  double attack = 0, defence = 0, health = 0;
  for (const int hero : ArenaHeroes()) {
    attack += sheets.GetTotalATK(hero, player.GetLv());
    defence += sheets.GetTotalDEF(hero, player.GetLv());
    health += sheets.GetTotalHP(hero, player.GetLv());
  }
  _Label[Party_Attack_Value]->SetText(SystemMgr::GetDoubleString(attack, false));
  _Label[Party_Defence_Value]->SetText(SystemMgr::GetDoubleString(defence, false));
  _Label[Party_HP_Value]->SetText(SystemMgr::GetDoubleString(health, false));
}

void ColosseumInfoMgr::ShowEntry() {
  constexpr int kEnterText = 509;
  constexpr int kNextTicketText = 512;
  const PlayerMgr& player = *PlayerMgr::Instance();
  const int tickets = player.GetChargedItem(kTicket);
  std::string caption = Format(TextOf(kEnterText), tickets);
  // The countdown line is added only while there is room for another ticket. 450 seconds are given
  // to the text as 7 and 30.
  if (tickets < CSVMgr::Instance()->GetChargedItemMax(kTicket)) {
    const int seconds = SecondsToNextTicket();
    caption += "\n" + Format(TextOf(kNextTicketText), seconds / 60 % 60, seconds % 60);
  }
  _Label[Enter]->SetText(std::move(caption));
  // Entering takes a ticket and at least one hero in the arena party.
  _Button[Buttons::Enter]->SetUsable(tickets > 0 && !ArenaHeroes().empty());
}

void ColosseumInfoMgr::Click_Close() {
  Close();
  ChallengeMgr::Instance()->Show();
}

void ColosseumInfoMgr::Click_Register() {
  PlayClick();
  HeroListMgr::Instance()->Show(PartyType::Colosseum);
}

void ColosseumInfoMgr::Click_Enter() {
  PlayClick();
  Close();
  OpponentListMgr& list = *OpponentListMgr::Instance();
  // Reads the free refresh and clears it in one step, so it is used up by this entry: the request
  // carries 1 this time and 0 the next, unless the flag is set again.
  NetworkMgr::Instance()->SelectOpponent(std::exchange(list._EnableFreeRefresh, false) ? 1 : 0);
  list.Show();
}

void ColosseumInfoMgr::Click_Receive() {
  PlayClick();
  BottomUIMgr::Instance()->Click_Close();
  PlayerMgr::Instance()->GetSaveRank();
}

void ColosseumInfoMgr::Click_Reward() {
  PlayClick();
  HeroInfoHelpMgr::Instance()->Show(HelpInfoType::ColosseumReward);
}

// Dereferences the bound button, so it may be called only after Bind.
Object& ColosseumInfoMgr::GetReceiveButton() const { return _Button[Buttons::Receive]->Owner(); }

}  // namespace tenfold
