#include "features/guild/GuildListMgr.h"

#include "core/device/ResourceMgr.h"
#include "core/popups/Notices.h"
#include "core/sheets/TextLookup.h"
#include "core/types/Social.h"
#include "features/guild/GuildCreateMgr.h"
#include "features/guild/GuildInfoMgr.h"
#include "features/guild/GuildLooks.h"
#include "host/platform/Format.h"
#include "host/ui/TextField.h"
#include "net/protocol/NetworkMgr.h"
#include "player/state/PlayerMgr.h"
#include "player/state/SeasonReward.h"

namespace tenfold {
namespace {

const LayoutClass<GuildListMgr> kGuildListMgr("GuildListMgr");

constexpr int kNothingToClaimText = 1645;
constexpr int kCreateText = 2226;
constexpr int kGuildInfoText = 2231;
constexpr int kMyRankText = 2603;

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

void GuildListMgr::Show() {
  Open();
  SetScreen();
}

void GuildListMgr::SetScreen() {
  _GuildCreateButtonSprite->SetSprite(IsInGuild() ? "Button_05" : "Button_00");
  _Labels[CreateCaption]->SetText(TextOf(IsInGuild() ? kGuildInfoText : kCreateText));
  LoadTab(_Selected);
}

void GuildListMgr::Click_Close() {
  PlayClick();
  Close();
}

void GuildListMgr::ChooseTab(Tabs tab) {
  if (tab == _Selected || _isCoolTime) return;
  StartRoutine("WaitCoolTime", WaitCoolTime());
  PlayClick();
  LoadTab(tab);
}

Routine GuildListMgr::WaitCoolTime() {
  _isCoolTime = true;
  co_await RealSeconds(1);
  _isCoolTime = false;
}

void GuildListMgr::LoadTab(Tabs tab) {
  _Selected = tab;
  ShowGuildTabs(_Tab, tab);
  _Objs[ListPanel]->SetShown(tab == ListTab);
  _Objs[RankingPanel]->SetShown(tab == RankingTab);
  _Input->SetText("");
  NetworkMgr::Instance()->SelectGuild("", tab == RankingTab);
}

void GuildListMgr::Click_Search() {
  if (_Selected != ListTab) return;  // A search brings no ranks.
  PlayClick();
  NetworkMgr::Instance()->SelectGuild(_Input->Text(), false);
}

void GuildListMgr::ResetGuildList() {
  guilds_.clear();
  for (const Ref<DynamicScroll>& list : _DynamicScroll) list->ShowFromStart(0);
  for (const Objects stale : {RewardButton, MyGuild, NoGuild, NothingFound}) _Objs[stale]->SetShown(false);
}

void GuildListMgr::ShowGuildList() {
  _DynamicScroll[_Selected]->ShowFromStart(guilds_.Count());
  _Objs[NothingFound]->SetShown(guilds_.empty());
  if (_Selected == RankingTab) ShowMyGuild();
}

void GuildListMgr::ShowMyGuild() {
  const bool hasGuild = PlayerMgr::Instance()->GetGuild() >= 0 && PlayerMgr::Instance()->GetGuild() == _MyGuild._IDX;
  _Objs[MyGuild]->SetShown(hasGuild);
  _Objs[NoGuild]->SetShown(!hasGuild);
  _Objs[RewardButton]->SetShown(IsRewardWaiting());
  _Labels[MyRank]->SetText(Format(TextOf(kMyRankText), _MyGuild._Rank));
  _Labels[MyPoints]->SetText(ToText(_MyGuild._Point));
  _Labels[MyName]->SetText(_MyGuild._Name);
  _Emblem->Show(_MyGuild._Emblem);
}

void GuildListMgr::Click_Create() {
  PlayClick();
  if (IsInGuild()) {
    GuildInfoMgr::Instance()->Show(PlayerMgr::Instance()->GetGuild());
  } else {
    GuildCreateMgr::Instance()->Show();
  }
}

void GuildListMgr::Click_Reward() {
  PlayClick();
  if (IsRewardWaiting()) GetSaveRank();
  _Objs[RewardButton]->SetShown(IsRewardWaiting());
}

void GuildListMgr::GetSaveRank() {
  const auto [rank, points, guilds] = _MyGuildSeason;
  if (rank <= 0) return ShowNotice(kNothingToClaimText);
  MailSeasonReward(BattleSeasonReward(rank, points, guilds));
  PlayerMgr::Instance()->SetGuildReward(0, true);
  ShowNotice(kSentToMailboxText);
}

}  // namespace tenfold
