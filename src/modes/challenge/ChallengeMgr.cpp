/*
 * Lists the side modes with their remaining entries and leads on to the one tapped. ChallengeType
 * is the common index: the titles, the rows of the scroll list and the rebirth limits all follow
 * its order, so a new mode has to be added at the same place in each. Show fills in the titles
 * once and starts a routine that keeps the entry counts fresh, and Close stops it. A tap on one of
 * the first four entries has to get past Admits before its screen opens.
 */
#include "modes/challenge/ChallengeMgr.h"

#include "core/device/ResourceMgr.h"
#include "core/popups/Notices.h"
#include "core/popups/OneButtonMgr.h"
#include "core/sheets/CSVMgr.h"
#include "features/exploration/ExplorationMgr.h"
#include "features/missions/EventContentMgr.h"
#include "host/platform/Format.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Label.h"
#include "host/ui/ScrollView.h"
#include "host/ui/Sprite.h"
#include "hud/bars/BottomUIMgr.h"
#include "modes/arena/ColosseumInfoMgr.h"
#include "modes/challenge/ChallengeHelpMgr.h"
#include "modes/dungeon/DungeonContentMgr.h"
#include "modes/raid/RaidContentMgr.h"
#include "modes/tower/TowerInfoMgr.h"
#include "player/state/PlayerMgr.h"

namespace tenfold {
namespace {

const LayoutClass<ChallengeMgr> kChallengeMgr("ChallengeMgr");
const LayoutClass<ChallengeMgr::ScrollChallenge> kScrollChallenge("ScrollChallenge");

constexpr int kArenaText = 502;
constexpr int kTowerText = 521;
constexpr int kNeedsRebirthText = 597;
constexpr int kDungeonText = 885;
constexpr int kEntriesText = 886;
constexpr int kRaidText = 912;
constexpr int kOpensAfterRebirthText = 1786;
constexpr int kExpeditionsText = 2009;
constexpr int kEventStageText = 3010;

// For modes whose entries are held as charged items: the number in hand and the most that can be
// held go into the same text the dungeon and the tower use.
std::string TicketsText(ChargedItemType ticket) {
  return CSVMgr::GetLanguage(
      {kEntriesText, PlayerMgr::Instance()->GetChargedItem(ticket), CSVMgr::Instance()->GetChargedItemMax(ticket)});
}

}  // namespace

void ChallengeMgr::ScrollChallenge::Bind(Binder& layout) {
  layout.Field("title", title);
  layout.Field("enteranceCount", enteranceCount);
}

void ChallengeMgr::Bind(Binder& layout) {
  NormalPopup::Bind(layout);
  layout.Field("_Scroll", _Scroll);
  layout.Field("scrollChallenges", scrollChallenges);
  layout.Handler("Click_Dungeon", &ChallengeMgr::Click_Dungeon);
  layout.Handler("Click_Raid", &ChallengeMgr::Click_Raid);
  layout.Handler("Click_Tower", &ChallengeMgr::Click_Tower);
  layout.Handler("Click_Arena", &ChallengeMgr::Click_Arena);
  layout.Handler("Click_Explore", &ChallengeMgr::Click_Explore);
  layout.Handler("Click_Event", &ChallengeMgr::Click_Event);
  layout.Handler("Click_Help", &ChallengeMgr::Click_Help);
}

void ChallengeMgr::Show() {
  Open();
  // Gives the bottom bar this class's own Close, so that closing from the bar also hides the list
  // and stops the refresh.
  BottomUIMgr::Instance()->CurUICloseAction.Add({this, &ChallengeMgr::Close});
  _Scroll->SetShown(true);
  _Scroll->ScrollToStart();
  SetScreen();
  // Restarted, not just started, so that repeated calls to Show do not leave several refresh loops
  // running.
  RestartRoutine("UpdateContents", UpdateContents());
}

void ChallengeMgr::SetScreen() {
  constexpr Array<int, kEntryCount> kTitles{
      {kDungeonText, kRaidText, kTowerText, kArenaText, kExpeditionsText, kEventStageText}};
  for (int entry = 0; entry < kEntryCount; ++entry) scrollChallenges[entry]->title->SetText(TextOf(kTitles[entry]));
}

void ChallengeMgr::Close() {
  _Scroll->SetShown(false);
  StopRoutine("UpdateContents");
  NormalPopup::Close();
}

Routine ChallengeMgr::UpdateContents() {
  constexpr float kRefreshSeconds = 100;
  // The rows are written before the first wait, so a newly opened menu need not wait 100 seconds
  // for its counts. The loop has no end of its own and runs until Close stops the routine.
  for (;;) {
    if (IsShowing())
      for (int entry = 0; entry < kEntryCount; ++entry) ShowEntry(static_cast<ChallengeType>(entry));
    co_await GameSeconds(kRefreshSeconds);
  }
}

void ChallengeMgr::ShowEntry(ChallengeType type) {
  const bool locked = !IsUnlocked(type);
  // A locked mode shows its limit in place of a count: with one rebirth, the Daily row names the 2
  // it needs, and from the second on it shows the entries left.
  scrollChallenges[type]->enteranceCount->SetText(locked ? Format(TextOf(kNeedsRebirthText), LimitValue[type])
                                                         : EntriesText(type));
}

std::string ChallengeMgr::EntriesText(ChallengeType type) {
  const PlayerMgr& player = *PlayerMgr::Instance();
  switch (type) {
    case ChallengeType::Daily:
      return CSVMgr::GetLanguage({kEntriesText, player.GetDungeon(), player.GetMaxDungeon()});
    case ChallengeType::Boss:
      return TicketsText(ChargedItemType::RaidTicket);
    case ChallengeType::Tower:
      return CSVMgr::GetLanguage({kEntriesText, player.GetTower(), player.GetMaxTower()});
    case ChallengeType::Event:
      return TicketsText(ChargedItemType::EventTicket);
    // Arena and Explore have no count to show, so their line stays empty once they are unlocked.
    default:
      return {};
  }
}

bool ChallengeMgr::IsUnlocked(ChallengeType type) {
  // The limit itself is enough: Tower, at 4, opens with the fourth rebirth. Explore and Event have
  // a limit of 0 and need none.
  return PlayerMgr::Instance()->GetResurrection() >= LimitValue[type];
}

bool ChallengeMgr::Admits(ChallengeType type) {
  // The click is played here, for locked modes too, so handlers that call Admits must not play it
  // again.
  PlayClick();
  if (IsUnlocked(type)) return true;
  OneButtonMgr::Instance()->Show({}, kOkText, Format(TextOf(kOpensAfterRebirthText), LimitValue[type]));
  return false;
}

void ChallengeMgr::Click_Dungeon() {
  if (!Admits(ChallengeType::Daily)) return;
  DungeonContentMgr::Instance()->Show();
  Close();
}

void ChallengeMgr::Click_Raid() {
  if (!Admits(ChallengeType::Boss)) return;
  RaidContentMgr::Instance()->Show();
  Close();
}

void ChallengeMgr::Click_Tower() {
  if (!Admits(ChallengeType::Tower)) return;
  // The bar closes the open panel before the tower's screen is shown. The dungeon, raid and arena
  // handlers go the other way round, showing the next screen first and then closing this menu.
  BottomUIMgr::Instance()->CloseCurOpenMgr();
  TowerInfoMgr::Instance()->Show();
}

void ChallengeMgr::Click_Arena() {
  if (!Admits(ChallengeType::Arena)) return;
  ColosseumInfoMgr::Instance()->Show();
  Close();
}

void ChallengeMgr::Click_Explore() {
  // No call to Admits, as the limit for this mode is 0, and so the click has to be played here.
  // The same holds for Click_Event.
  PlayClick();
  BottomUIMgr::Instance()->Click_Close();
  ExplorationMgr::Instance()->Show();
}

void ChallengeMgr::Click_Event() {
  PlayClick();
  EventContentMgr::Instance()->Show();
  Close();
}

void ChallengeMgr::Click_Help() {
  PlayClick();
  ChallengeHelpMgr::Instance()->Show();
}

}  // namespace tenfold
