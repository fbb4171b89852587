/*
 * Lists a guild's applicants or its members in two tabs and sends the grade changes made there. It
 * keeps no member data: SetScreen filters GuildInfoMgr's copy into a list of member numbers, and
 * the rows translate their own number through it. Approving, rejecting and expelling are all one
 * request with a different grade. That copy must be loaded before this popup can show anything.
 */
#include "features/guild/GuildMemberListMgr.h"

#include "core/device/ResourceMgr.h"
#include "core/popups/Notices.h"
#include "core/sheets/TextLookup.h"
#include "core/types/Social.h"
#include "features/guild/GuildInfoMgr.h"
#include "features/guild/GuildLooks.h"
#include "host/platform/Format.h"
#include "host/ui/Button.h"
#include "host/ui/Label.h"
#include "net/protocol/NetworkMgr.h"

namespace tenfold {
namespace {

constexpr int kExpelQuestionText = 2279;

// Const, so the code here can read the copy but not alter it.
const GuildInfoMgr& Guild() { return *GuildInfoMgr::Instance(); }

/// A row that stands for one member, whose grade it can change.
class MemberRow : public DynamicScrollItem {
 protected:
  // A row's number counts within the open tab, while the getters of GuildInfoMgr want the place in
  // the full list. Each row's SetScreen must call this first, or it would draw and later change
  // another member.
  void TakeMember() { _MemberNum = GuildMemberListMgr::Instance()->GetMemberNum(_Num); }

  // Sends both the member's place and its id. The row changes nothing itself.
  void SendGrade(GuildGrade grade) const {
    PlayClick();
    NetworkMgr::Instance()->UpdateGuildMember(_MemberNum, Guild().GetMemberIDX(_MemberNum), grade);
  }

  int _MemberNum = 0;
};

class GuildSignupItem final : public MemberRow {
 public:
  void Bind(Binder& layout) override {
    layout.Field("_Label", _Label);
    layout.Handler("Click_Approval", &GuildSignupItem::Click_Approval);
    layout.Handler("Click_Cancel", &GuildSignupItem::Click_Cancel);
  }

  void SetScreen() override {
    TakeMember();
    _Label[Number]->SetText(ToText(_Num));
    _Label[Stage]->SetText(ToText(Guild().GetMemberStage(_MemberNum)));
    _Label[Name]->SetText(Guild().GetMemberTitle(_MemberNum));
  }

 private:
  enum Labels { Number, Stage, Name, LabelCount };

  void Click_Approval() { SendGrade(GuildGrade::Member); }
  // Grade None turns the applicant away; the same grade expels a member in the other row type.
  void Click_Cancel() { SendGrade(GuildGrade::None); }

  Array<Ref<Label>, LabelCount> _Label;
};

class GuildMemberInfoItem final : public MemberRow {
 public:
  void Bind(Binder& layout) override {
    layout.Field("_Label", _Label);
    layout.Handler("Click_Secession", &GuildMemberInfoItem::Click_Secession);
  }

  void SetScreen() override {
    TakeMember();
    _Label[Number]->SetText(ToText(_Num));
    _Label[Points]->SetText(ToText(Guild().GetMemberGuildPoint(_MemberNum)));
    _Label[Name]->SetText(Guild().GetMemberTitle(_MemberNum));
    _Label[LastLogin]->SetText(Guild().GetMemberLastLogin(_MemberNum));
  }

 private:
  enum Labels { Number, Points, Name, LastLogin, LabelCount };

  // Expelling waits for the player's confirmation, whereas approving and rejecting are sent at
  // once.
  void Click_Secession() { AskToConfirm(kExpelQuestionText, {this, &GuildMemberInfoItem::ChangeGrade}); }
  void ChangeGrade() { SendGrade(GuildGrade::None); }

  Array<Ref<Label>, LabelCount> _Label;
};

const LayoutClass<GuildMemberListMgr> kGuildMemberListMgr("GuildMemberListMgr");
const LayoutClass<GuildSignupItem> kGuildSignupItem("GuildSignupItem");
const LayoutClass<GuildMemberInfoItem> kGuildMemberInfoItem("GuildMemberInfoItem");

}  // namespace

void GuildMemberListMgr::Bind(Binder& layout) {
  ScrollPopup::Bind(layout);
  layout.Field("_Label", _Label);
  layout.Field("_TabSprite", _TabSprite);
  layout.Field("pages", pages_);
  layout.Handler("Tab_SignupList", &GuildMemberListMgr::Tab_SignupList);
  layout.Handler("Tab_MemberManagement", &GuildMemberListMgr::Tab_MemberManagement);
  layout.Handler("Click_Close", &GuildMemberListMgr::Click_Close);
}

void GuildMemberListMgr::Show() {
  Open();
  SetScreen();
}

// Works from the copy alone and sends no request, so it can be called again whenever the copy or
// the tab changes.
void GuildMemberListMgr::SetScreen() {
  constexpr int kMembersText = 2251;
  constexpr int kApplicantsText = 2249;
  constexpr int kRankText = 1528;
  constexpr int kPointsText = 2230;
  constexpr int kMemberText = 2248;
  constexpr int kStageText = 16;
  constexpr int kPlayerText = 1529;
  _Label[Title]->SetText(TextOf(kMembersText));
  _Label[ApplicantsCaption]->SetText(TextOf(kApplicantsText));
  _Label[MembersCaption]->SetText(TextOf(kMembersText));
  _Label[RankCaption]->SetText(TextOf(kRankText));
  const bool members = _Selected == Members;
  _Label[ThirdColumnCaption]->SetText(TextOf(members ? kPointsText : kStageText));
  _Label[NameCaption]->SetText(TextOf(members ? kMemberText : kPlayerText));
  // Rebuilt before the scrolls are filled, because the rows look themselves up in it. With the
  // grades master, member, applicant, manager, the members tab gets 1 and 3 and the applicants tab
  // gets 2; row 1 of the members tab is then member 3.
  _M_Num.clear();
  for (int number = 0; number < Guild().GetMemberCnt(); ++number) {
    if (IsListed(Guild().GetMemberMember(number))) _M_Num.push_back(number);
  }

  ShowGuildTabs(_TabSprite, _Selected);
  for (int tab = 0; tab < TabCount; ++tab) {
    pages_[tab]->SetShown(tab == _Selected);
    // The closed tab gets no rows, since the numbers fit only the open one.
    _DynamicScroll[tab]->ShowFromStart(tab == _Selected ? _M_Num.Count() : 0);
  }
}

// The master is in neither tab, so no row here can expel the master.
bool GuildMemberListMgr::IsListed(int grade) const {
  if (_Selected == Applicants) return grade == GuildGrade::Applicant;
  return grade != GuildGrade::Applicant && grade != GuildGrade::Master;
}

// A tap on the open tab simply rebuilds it and scrolls back to the start.
void GuildMemberListMgr::ChooseTab(Tabs tab) {
  PlayClick();
  _Selected = tab;
  SetScreen();
}

void GuildMemberListMgr::Click_Close() {
  PlayClick();
  Close();
}

}  // namespace tenfold
