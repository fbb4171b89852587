#include "modes/arena/OpponentListMgr.h"

#include "core/device/ResourceMgr.h"
#include "core/popups/WaitingMgr.h"
#include "core/sheets/CSVMgr.h"
#include "core/widgets/HeroCard.h"
#include "host/ui/Button.h"
#include "host/ui/Label.h"
#include "hud/bars/BottomUIMgr.h"
#include "modes/arena/ArenaCaptions.h"
#include "modes/arena/ColosseumInfoMgr.h"
#include "modes/arena/OpponentMgr.h"
#include "net/protocol/NetworkMgr.h"
#include "player/state/PlayerMgr.h"
#include "player/system/SystemMgr.h"

namespace tenfold {
namespace {

constexpr ChargedItemType kTicket = ChargedItemType::ColosseumRefresh;

/// The row of the opponent at position `_Num`.
class OpponentListItem final : public DynamicScrollItem {
 public:
  void Bind(Binder& layout) override {
    DynamicScrollItem::Bind(layout);
    layout.Field("_Visible", _Visible);
    layout.Field("_Labels", _Labels);
    layout.Field("_HeroInfo", _HeroInfo);
    layout.Handler("Click_Challenge", &OpponentListItem::Click_Challenge);
  }

  void SetScreen() override {
    constexpr int kStandingText = 520;
    constexpr int kFirstChallengeText = 515;
    _OpponentMgr = OpponentMgr::Instance();
    const OpponentMgr& roster = *_OpponentMgr;
    _PlayerIDX = roster.GetPlayerIDX(_Num);
    _Visible->SetShown(_PlayerIDX >= 0);
    if (_PlayerIDX < 0) return;

    _Labels[LevelName]->SetText(PlayerCaption(roster.GetPlayerLv(_Num), roster.GetPlayerName(_Num)));
    _Labels[Rank]->SetText(Format(TextOf(kStandingText), roster.GetPlayerScore(_Num), roster.GetPlayerRank(_Num)));
    _Labels[Challenge]->SetText(TextOf(kFirstChallengeText + _Num));
    for (int slot = 0; slot < kPartySize; ++slot) {
      _HeroInfo[slot]->Show(roster.GetHeroIDX(_Num, slot), roster.GetHeroGrade(_Num, slot),
                            roster.GetHeroAwaken(_Num, slot), kArenaStars);
    }
  }

 private:
  enum Labels { LevelName, Rank, Challenge, LabelCount };

  void Click_Challenge() {
    PlayClick();
    OpponentListMgr::Instance()->Challenge(_Num);
  }

  Ref<Object> _Visible;
  Array<Ref<Label>, LabelCount> _Labels;
  Array<Ref<HeroCard>, kPartySize> _HeroInfo;
  Ref<OpponentMgr> _OpponentMgr;
  int _PlayerIDX = -1;  // of the opponent shown
};

const LayoutClass<OpponentListMgr> kOpponentListMgr("OpponentListMgr");
const LayoutClass<OpponentListItem> kOpponentListItem("OpponentListItem");

// A refill stamps the tickets' time too, and a wait counted from that stamp would hide the button of a full stock
// for another whole wait: the wait only runs while a ticket is missing.
double SecondsUntilRefresh() {
  const PlayerMgr& player = *PlayerMgr::Instance();
  const CSVMgr& sheets = *CSVMgr::Instance();
  if (player.GetChargedItem(kTicket) >= sheets.GetChargedItemMax(kTicket)) return 0;
  return player.GetChargedTime(kTicket) + sheets.GetChargedItemTime(kTicket) - SystemMgr::GetTimestamp();
}

}  // namespace

void OpponentListMgr::Bind(Binder& layout) {
  ScrollPopup::Bind(layout);
  layout.Field("_Labels", _Labels);
  layout.Field("_RefreshButton", _RefreshButton);
  layout.Handler("Click_Close", &OpponentListMgr::Click_Close);
  layout.Handler("Click_Refresh", &OpponentListMgr::Click_Refresh);
}

void OpponentListMgr::Show() {
  WaitingMgr::Instance()->Show();
  Open();
  BottomUIMgr::Instance()->CurUICloseAction.Add({this, &OpponentListMgr::Close});
  SetScreen();
  _AwaitsDraw = true;
}

void OpponentListMgr::SetScreen() {
  constexpr int kTitleText = 502;
  constexpr int kRefreshCountText = 1304;
  constexpr int kBackText = 519;
  _AwaitsDraw = false;
  // A list closed before its opponents came has no rows to draw them in.
  if (!isOpen) return;
  const PlayerMgr& player = *PlayerMgr::Instance();
  _DynamicScroll[0]->ShowFromStart(OpponentMgr::kPlaces);
  _Labels[Title]->SetText(TextOf(kTitleText));
  _Labels[Score]->SetText(ScoreCaption(player.GetColosseumScore()));
  _Labels[Rank]->SetText(RankCaption(player.GetColosseumRank()));
  _Labels[Refresh]->SetText(Format(TextOf(kRefreshCountText), _RefreshCount));
  _Labels[Back]->SetText(TextOf(kBackText));
  RestartRoutine("UpdateContents", UpdateContents());
}

// The button stays hidden until the wait is over, and then the routine is done.
Routine OpponentListMgr::UpdateContents() {
  constexpr int kRefreshText = 513;
  constexpr int kCountdownText = 514;
  _RemainRefreshTime = SecondsUntilRefresh();
  _RefreshCount = PlayerMgr::Instance()->GetChargedItem(kTicket);
  _RefreshButton->SetShown(false);
  while (_RemainRefreshTime > 0) {
    _RemainRefreshTime = SecondsUntilRefresh();
    const auto seconds = static_cast<int64_t>(_RemainRefreshTime);
    _Labels[Refresh]->SetText(Format(TextOf(kCountdownText), seconds / 60, seconds % 60));
    co_await GameSeconds(1);
  }
  // The count held now: the one read when the wait began is short of the ticket whose coming ended it.
  _Labels[Refresh]->SetText(Format("{0} : {1}/{2}", TextOf(kRefreshText),
                                   PlayerMgr::Instance()->GetChargedItem(kTicket),
                                   CSVMgr::Instance()->GetChargedItemMax(kTicket)));
  _RefreshButton->SetShown(true);
}

void OpponentListMgr::Close() { ScrollPopup::Close(); }

void OpponentListMgr::Click_Close() {
  PlayClick();
  Close();
  ColosseumInfoMgr::Instance()->Show();
}

void OpponentListMgr::Click_Refresh() {
  PlayClick();
  // The live count, for the one the routine read may be spent already.
  const bool canRefresh = PlayerMgr::Instance()->GetChargedItem(kTicket) > 0 && _RemainRefreshTime <= 0;
  if (_AwaitsDraw || !canRefresh) return;
  _AwaitsDraw = true;
  PlayerMgr::Instance()->UseChargedItem(kTicket);
  NetworkMgr::Instance()->SelectOpponent(/*reset=*/1);
}

void OpponentListMgr::Challenge(int position) {
  if (_AwaitsDraw) return;
  BottomUIMgr::Instance()->Click_Close();
  OpponentMgr::Instance()->_Selected = position;
  NetworkMgr::Instance()->CheckColosseum();
}

void OpponentListMgr::EnterChallenge() {
  constexpr int kBattlePoints = 20;
  SystemMgr::Instance()->Tracker_PvP();
  _EnableFreeRefresh = true;
  PlayerMgr::Instance()->SetPoint(kBattlePoints);
  // Forced: the road may be reloading just now, and a refused move would leave the busy indicator up for good, since
  // only the arena takes it down.
  SystemMgr::Instance()->MoveScene("Colosseum", true);
}

}  // namespace tenfold
