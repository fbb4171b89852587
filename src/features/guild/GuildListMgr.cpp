/*
 * Runs the popup with the guild list, its search and the ranking. LoadTab shows the chosen panel
 * and requests its guilds; the reply empties the copy, adds the guilds one by one and ends with
 * ShowGuildList, which draws them in the selected tab. Both tabs share one list of guilds, so only
 * the last reply can be on show. The ranking tab also shows the player's own guild and lets a
 * waiting season reward be claimed.
 */
#include "features/guild/GuildListMgr.h"

#include "core/device/ResourceMgr.h"
#include "core/popups/Notices.h"
#include "core/sheets/TextLookup.h"
#include "core/types/Social.h"
#include "features/guild/GuildCreateMgr.h"
#include "features/guild/GuildInfoMgr.h"
#include "host/platform/Format.h"
#include "host/ui/Button.h"
#include "host/ui/TextField.h"
#include "net/protocol/NetworkMgr.h"
#include "player/state/PlayerMgr.h"
#include "player/state/SeasonReward.h"

namespace tenfold {
namespace {

const LayoutClass<GuildListMgr> kGuildListMgr("GuildListMgr");

constexpr int kNothingToClaimText = 1645;
constexpr int kCreateText = 2226;
// Also the caption of the create button once the player has a grade, because the button then opens
// the guild's details.
constexpr int kGuildInfoText = 2231;
constexpr int kMyRankText = 2603;
constexpr int kClaimRewardText = 2604;
constexpr int kSearchPromptText = 2236;

// True for an applicant as well, whose grade is not None either. The create button therefore leads
// an applicant to the guild applied to.
bool IsInGuild() { return PlayerMgr::Instance()->GetMember() != GuildGrade::None; }
bool IsRewardWaiting() {
  return PlayerMgr::Instance()->GetGuild() >= 0 && PlayerMgr::Instance()->GetGuildReward() == 1;
}

}  // namespace

void GuildListMgr::Bind(Binder& layout) {
  ScrollPopup::Bind(layout);
  layout.Field("_Tab", _Tab);
  layout.Field("_Labels", _Labels);
  layout.Field("_Objs", _Objs);
  layout.Field("_Emblem", _Emblem);
  layout.Field("_Input", _Input);
  layout.Field("_GuildCreateButtonSprite", _GuildCreateButtonSprite);
  layout.Handler("Tab_List", &GuildListMgr::Tab_List);
  layout.Handler("Tab_Ranking", &GuildListMgr::Tab_Ranking);
  layout.Handler("Click_Search", &GuildListMgr::Click_Search);
  layout.Handler("Click_Create", &GuildListMgr::Click_Create);
  layout.Handler("Click_Reward", &GuildListMgr::Click_Reward);
  layout.Handler("Click_Close", &GuildListMgr::Click_Close);
}

// Goes through SetScreen to LoadTab, past the check in AcceptTab, so the tab used last is
// requested again on each opening.
void GuildListMgr::Show() {
  Open();
  SetScreen();
}

void GuildListMgr::SetScreen() {
  constexpr int kTitleText = 2225;
  constexpr int kSearchText = 2235;
  constexpr int kListText = 2227;
  constexpr int kRankingText = 2228;
  constexpr int kPointsText = 2230;
  constexpr int kSeasonRewardText = 2504;
  for (const auto& [label, text] : {std::pair{Title, kTitleText},
                                    {SearchCaption, kSearchText},
                                    {ListTabCaption, kListText},
                                    {RankingTabCaption, kRankingText},
                                    {InfoCaption, kGuildInfoText},
                                    {PointsCaption, kPointsText},
                                    {RankingNote, kSeasonRewardText}}) {
    _Labels[label]->SetText(TextOf(text));
  }
  _GuildCreateButtonSprite->SetSprite(IsInGuild() ? "Button_05" : "Button_00");
  _Labels[CreateCaption]->SetText(TextOf(IsInGuild() ? kGuildInfoText : kCreateText));
  _Input->SetText(TextOf(kSearchPromptText));  // sent as it stands if the player types nothing
  LoadTab(_Selected);
}

void GuildListMgr::Click_Close() {
  PlayClick();
  Close();
}

void GuildListMgr::Tab_List() {
  if (AcceptTab(ListTab)) SetGuildList();
}

void GuildListMgr::Tab_Ranking() {
  if (AcceptTab(RankingTab)) SetRanking();
}

// Each accepted tap leads to a server request, so the lock limits how often tabs can send one.
// After a tap on the ranking at 0 s, a tap on the list at 0.5 s is ignored, and one at 1.5 s is
// taken. Ignored taps make no sound.
bool GuildListMgr::AcceptTab(Tabs tab) {
  if (tab == _Selected || _isCoolTime) return false;
  StartRoutine("WaitCoolTime", WaitCoolTime());
  PlayClick();
  return true;
}

// If the popup is disabled during the wait, OnDisable clears the flag, so the tabs do not depend
// on this routine reaching its end.
Routine GuildListMgr::WaitCoolTime() {
  _isCoolTime = true;
  co_await RealSeconds(1);
  _isCoolTime = false;
}

void GuildListMgr::LoadTab(Tabs tab) {
  constexpr int kRankText = 1528;
  _Objs[ListPanel]->SetShown(tab == ListTab);
  _Objs[RankingPanel]->SetShown(tab == RankingTab);
  if (tab == RankingTab) _Objs[RewardButton]->SetShown(IsRewardWaiting());
  // Must be set before the reply is drawn, since ShowGuildList uses it to choose the scroll that
  // gets the rows.
  _Selected = tab;
  ShowGuildTabs(_Tab, tab);
  _Labels[TabCaption]->SetText(tab == RankingTab ? TextOf(kRankText) : "");
  // An empty search text goes with a plain load of either tab; Click_Search sends the typed text
  // instead.
  NetworkMgr::Instance()->SelectGuild("", tab == RankingTab);
}

void GuildListMgr::Click_Search() {
  PlayClick();
  NetworkMgr::Instance()->SelectGuild(_Input->Text(), false);
}

// Both scrolls are emptied, not just the open one, because the rows of both read the list cleared
// here.
void GuildListMgr::ResetGuildList() {
  guilds_.clear();
  for (const Ref<DynamicScroll>& list : _DynamicScroll) list->ShowFromStart(0);
}

// Adds one guild, unlike the overload without parameters, which opens the list tab. The rank is
// not among the values: SetGuildRank writes it to the last guild added, so it has to be called
// before the next one is added.
void GuildListMgr::SetGuildList(int _IDX, int _Public, const std::string& _Name, const std::string& _Info, int _Emblem0,
                                int _Emblem1, int _Color0, int _Color1, int _Limit, int _Lv, int _Exp, int _Point) {
  guilds_.push_back({_IDX, _Public, _Name, _Info, _Emblem0, _Emblem1, _Color0, _Color1, _Limit, _Lv, _Exp, _Point});
}

void GuildListMgr::ShowGuildList() {
  _DynamicScroll[_Selected]->ShowFromStart(guilds_.Count());
  ShowMyGuild();
}

// Outside the ranking tab, or without a guild, the player's guild is drawn empty.
void GuildListMgr::ShowMyGuild() {
  // Written before the early return, so the caption is set in either case.
  _Labels[RewardCaption]->SetText(TextOf(kClaimRewardText));
  if (_Selected != RankingTab || PlayerMgr::Instance()->GetGuild() < 0) {
    for (const Labels label : {MyRank, MyPoints, MyName}) _Labels[label]->SetText("");
    return _Emblem->Clear();
  }
  _Labels[MyRank]->SetText(Format(TextOf(kMyRankText), _MyGuildRank));
  _Labels[MyPoints]->SetText(ToText(_MyGuildPoint));
  _Labels[MyName]->SetText(Format("{0}", _MyGuildName));
  _Emblem->Show(_MyGuildEmblem0, _MyGuildEmblem1, EmblemColor(_MyGuildColor0), EmblemColor(_MyGuildColor1));
}

void GuildListMgr::Click_Create() {
  PlayClick();
  if (IsInGuild()) {
    GuildInfoMgr::Instance()->Show(PlayerMgr::Instance()->GetGuild());
  } else {
    GuildCreateMgr::Instance()->Show();
  }
}

// The button is checked again after the claim: a successful one sets the reward flag to 0, which
// hides it.
void GuildListMgr::Click_Reward() {
  PlayClick();
  GetSaveRank();
  _Objs[RewardButton]->SetShown(IsRewardWaiting());
}

// A previous rank of 0 or less brings only the notice and leaves the reward flag as it was. With a
// rank of 3, the reward for rank 3 is mailed, the flag is cleared and the mailbox notice appears.
void GuildListMgr::GetSaveRank() {
  if (_MyGuildPrevRank <= 0) return ShowNotice(kNothingToClaimText);
  MailSeasonReward(BattleSeasonReward(_MyGuildPrevRank, _MyGuildPrevPoint, _MyGuildPrevLast));
  PlayerMgr::Instance()->SetGuildReward(0, true);
  ShowNotice(kSentToMailboxText);
}

}  // namespace tenfold
