#include "modes/arena/OpponentListMgr.h"

#include <algorithm>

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
    layout.Field("_Fairy", _Fairy);
    layout.Field("_HeroInfo", _HeroInfo);
    layout.Handler("Click_Challenge", &OpponentListItem::Click_Challenge);
  }

  void SetScreen() override {
    constexpr int kStandingText = 520;
    constexpr int kFirstChallengeText = 515;
    const OpponentMgr& roster = *OpponentMgr::Instance();
    const bool taken = roster.GetPlayerIDX(_Num) >= 0;
    _Visible->SetShown(taken);
    if (!taken) return;

    _Labels[LevelName]->SetText(PlayerCaption(roster.GetPlayerLv(_Num), roster.GetPlayerName(_Num)));
    _Labels[Rank]->SetText(Format(TextOf(kStandingText), roster.GetPlayerScore(_Num), roster.GetPlayerRank(_Num)));
    _Labels[Challenge]->SetText(TextOf(kFirstChallengeText + _Num));
    _Fairy->SetTexture(ResourceMgr::Instance()->GetTexture("fairyS", roster.GetFairyAlbum(_Num)));
    for (int slot = 0; slot < kPartySize; ++slot) {
      _HeroInfo[slot]->Show(roster.GetHeroIDX(_Num, slot), roster.GetHeroGrade(_Num, slot),
                            roster.GetHeroAwaken(_Num, slot));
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
  Ref<Sprite> _Fairy;
  Array<Ref<HeroCard>, kPartySize> _HeroInfo;
};

const LayoutClass<OpponentListMgr> kOpponentListMgr("OpponentListMgr");
const LayoutClass<OpponentListItem> kOpponentListItem("OpponentListItem");

// A refill stamps the tickets' time too, but the wait only starts with the first one spent.
double SecondsUntilRefresh() {
  const PlayerMgr& player = *PlayerMgr::Instance();
  const CSVMgr& sheets = *CSVMgr::Instance();
  if (player.GetChargedItem(kTicket) >= sheets.GetChargedItemMax(kTicket)) return 0;
  return std::max(player.GetChargedTime(kTicket) + sheets.GetChargedItemTime(kTicket) - SystemMgr::GetTimestamp(), 0.0);
}

bool CanRefresh() { return PlayerMgr::Instance()->GetChargedItem(kTicket) > 0 && SecondsUntilRefresh() == 0; }

std::string RefreshCaption() {
  constexpr int kRefreshText = 513;
  constexpr int kCountdownText = 514;
  if (CanRefresh()) {
    return Format("{0} : {1}/{2}", TextOf(kRefreshText), PlayerMgr::Instance()->GetChargedItem(kTicket),
                  CSVMgr::Instance()->GetChargedItemMax(kTicket));
  }
  const int seconds = static_cast<int>(SecondsUntilRefresh());
  return Format(TextOf(kCountdownText), seconds / 60, seconds % 60);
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
  _AwaitsDraw = false;
  if (!isOpen) return;
  const PlayerMgr& player = *PlayerMgr::Instance();
  _DynamicScroll[0]->ShowFromStart(OpponentMgr::kPlaces);
  _Labels[Score]->SetText(ScoreCaption(player.GetColosseumScore()));
  _Labels[Rank]->SetText(RankCaption(player.GetColosseumRank()));
  RestartRoutine("UpdateContents", UpdateContents());
}

Routine OpponentListMgr::UpdateContents() {
  for (;;) {
    _Labels[Refresh]->SetText(RefreshCaption());
    _RefreshButton->SetShown(CanRefresh());
    co_await GameSeconds(1);
  }
}

void OpponentListMgr::Close() {
  StopRoutine("UpdateContents");
  ScrollPopup::Close();
}

void OpponentListMgr::Click_Close() {
  PlayClick();
  Close();
  ColosseumInfoMgr::Instance()->Show();
}

void OpponentListMgr::Click_Refresh() {
  PlayClick();
  if (_AwaitsDraw || !CanRefresh()) return;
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
  // Forced, for the road may be reloading in this very frame, and only the arena takes the busy indicator down.
  SystemMgr::Instance()->MoveScene("Colosseum", true);
}

}  // namespace tenfold
