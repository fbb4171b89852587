#include "features/guild/GuildInfoMgr.h"

#include "core/device/ResourceMgr.h"
#include "core/popups/Notices.h"
#include "core/sheets/TextLookup.h"
#include "core/types/Social.h"
#include "features/guild/GuildCreateMgr.h"
#include "features/guild/GuildLooks.h"
#include "features/guild/GuildMemberListMgr.h"
#include "host/platform/Format.h"
#include "host/ui/Button.h"
#include "host/ui/Label.h"
#include "net/protocol/NetworkMgr.h"
#include "player/state/PlayerMgr.h"

namespace tenfold {
namespace {

constexpr int kMemberCap = 30;

constexpr int kJoinRequestText = 2249;
constexpr int kCancelRequestText = 2250;
constexpr int kManageText = 2252;
constexpr int kLeaveText = 2253;
constexpr int kJoinQuestionText = 2254;
constexpr int kLeaveQuestionText = 2256;
constexpr int kMasterText = 2268;
constexpr int kOfficerText = 2269;
constexpr int kMemberText = 2270;

/// How a grade is named in the list, and the main action of a player who holds it.
struct GradeLook {
  int nameText;
  const char* nameColor;
  int actionText;
  const char* actionSprite;
};

constexpr Array<GradeLook, 5> kGradeLooks{{{
    {kMemberText, "mist", kJoinRequestText, "ButtonGold"},
    {kMasterText, "gold", kManageText, "ButtonGold"},
    {kOfficerText, "sky", kLeaveText, "ButtonRed"},
    {kMemberText, "mist", kLeaveText, "ButtonRed"},
    {kJoinRequestText, "green", kCancelRequestText, "ButtonBlue"},
}}};

class GuildInfoItem final : public DynamicScrollItem {
 public:
  void Bind(Binder& layout) override { layout.Field("_Label", _Label); }

  void SetScreen() override {
    const GuildMember& member = GuildInfoMgr::Instance()->GetMember(_Num);
    _Label[Number]->SetText(ToText(_Num + 1));
    _Label[Points]->SetText(ToText(member._GuildPoint));
    _Label[Grade]->SetText(TextOf(kGradeLooks[member._Member].nameText));
    _Label[Grade]->color = ThemeColor(kGradeLooks[member._Member].nameColor);
    _Label[Name]->SetText(MemberTitle(member));
    _Label[Stage]->SetText(ToText(member._Stage + 1));
  }

 private:
  enum Labels { Number, Points, Grade, Name, Stage, LabelCount };

  Array<Ref<Label>, LabelCount> _Label;
};

const LayoutClass<GuildInfoMgr> kGuildInfoMgr("GuildInfoMgr");
const LayoutClass<GuildInfoItem> kGuildInfoItem("GuildInfoItem");

}  // namespace

void GuildInfoMgr::Bind(Binder& layout) {
  ScrollPopup::Bind(layout);
  layout.Field("_Label", _Label);
  layout.Field("_Button", _Button);
  layout.Field("_Emblem", _Emblem);
  layout.Field("details", details_);
  layout.Handler("Click_Info", &GuildInfoMgr::Click_Info);
  layout.Handler("Click_MemberManagement", &GuildInfoMgr::Click_MemberManagement);
  layout.Handler("Click_Close", &GuildInfoMgr::Click_Close);
}

void GuildInfoMgr::Show(int guild) {
  _G_IDX = guild;
  Open();
  SetScreen();
}

void GuildInfoMgr::SetScreen() { NetworkMgr::Instance()->SelectGuildInfo(_G_IDX); }

void GuildInfoMgr::Click_Close() {
  PlayClick();
  Close();
}

void GuildInfoMgr::ResetMember() {
  members_.clear();
  _DynamicScroll[0]->ShowFromStart(0);
  details_->SetShown(false);
}

void GuildInfoMgr::SetList() {
  details_->SetShown(true);
  _Label[Public]->SetText(PublicText(guild_));
  _Label[Points]->SetText(ToText(guild_._Point));
  _Label[Name]->SetText(guild_._Name);
  _Label[Info]->SetText(guild_._Info);
  _Label[Headcount]->SetText(Format("{0} / {1}\n(Lv.{2})", members_.Count(), kMemberCap, guild_._Limit + 1.0));
  _Emblem->Show(guild_._Emblem);
  SetButtons();
  _DynamicScroll[0]->ShowFromStart(members_.Count());
}

void GuildInfoMgr::SetButtons() {
  const int grade = PlayerMgr::Instance()->GetMember();
  const bool isOwn = _G_IDX == PlayerMgr::Instance()->GetGuild();
  const bool wouldJoin = grade == GuildGrade::None;
  const bool isBarred = wouldJoin && !MeetsLimit();
  _Button[MemberManagement]->SetShown(isOwn && (grade == GuildGrade::Master || grade == GuildGrade::Manager));
  _Button[MainAction]->SetShown(isOwn || wouldJoin);
  _Button[MainAction]->SetUsable(!isBarred);
  _Button[MainAction]->SetSprite(kGradeLooks[grade].actionSprite);
  _Label[ActionCaption]->SetText(TextOf(kGradeLooks[grade].actionText));
  _Label[Headcount]->color = ThemeColor(isBarred ? "red" : "cream");
}

bool GuildInfoMgr::MeetsLimit() const { return PlayerMgr::Instance()->GetLv() >= guild_._Limit; }

void GuildInfoMgr::Click_Info() {
  PlayClick();
  switch (PlayerMgr::Instance()->GetMember()) {
    case GuildGrade::None:
      return AskToConfirm(Format(TextOf(kJoinQuestionText), guild_._Name), {this, &GuildInfoMgr::Joining});
    case GuildGrade::Master:
      return GuildCreateMgr::Instance()->Show();
    case GuildGrade::Manager:
    case GuildGrade::Member:
      return AskToConfirm(Format(TextOf(kLeaveQuestionText), guild_._Name), {this, &GuildInfoMgr::Secession});
    case GuildGrade::Applicant:
      return Secession();
  }
}

void GuildInfoMgr::Click_MemberManagement() {
  PlayClick();
  GuildMemberListMgr::Instance()->Show();
}

void GuildInfoMgr::Joining() { NetworkMgr::Instance()->JoiningGuild(_G_IDX, guild_._Public); }
void GuildInfoMgr::Secession() { NetworkMgr::Instance()->SecessionGuild(); }

}  // namespace tenfold
