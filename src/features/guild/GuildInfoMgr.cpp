/*
 * Shows one guild with its member list, and offers the action that fits the player's grade. Show
 * stores the guild's index and asks the server for it; the reply is put into this class's copy
 * through SetGuild, ResetMember and SetMember, and SetList then draws that copy. The rows hold no
 * data of their own: they look their member up in the singleton by row number. Joining, cancelling
 * and leaving go out as requests and change nothing in the copy here.
 */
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

// Used only as the second number of the headcount caption; it limits nothing in this code.
constexpr int kMemberCap = 30;

// Serves twice in the table below: as the button caption for a player without a guild, and as the
// name of the applicant's grade in the list.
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

// Indexed directly by the grade's number, so the rows must stay in the order of GuildGrade: none,
// master, manager, member, applicant. A new grade needs its row at the matching place.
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

  // The row number counts from 0 and is also the member's place in the copy, so the first row
  // reads member 0 and shows 1.
  void SetScreen() override {
    const GuildInfoMgr& guild = *GuildInfoMgr::Instance();
    const int grade = guild.GetMemberMember(_Num);
    _Label[Number]->SetText(ToText(_Num + 1));
    _Label[Points]->SetText(ToText(guild.GetMemberGuildPoint(_Num)));
    // Only the grades of a guild have a name; the row keeps what it showed for any other.
    if (grade >= GuildGrade::Master && grade <= GuildGrade::Applicant) {
      _Label[Grade]->SetText(TextOf(kGradeLooks[grade].nameText));
      _Label[Grade]->SetColor(ThemeColor(kGradeLooks[grade].nameColor));
    }
    _Label[Name]->SetText(guild.GetMemberTitle(_Num));
    _Label[Stage]->SetText(ToText(guild.GetMemberStage(_Num)));
  }

 private:
  enum Labels { Number, Points, Grade, Name, Stage, LabelCount };

  Array<Ref<Label>, LabelCount> _Label;
};

const LayoutClass<GuildInfoMgr> kGuildInfoMgr("GuildInfoMgr");
const LayoutClass<GuildInfoItem> kGuildInfoItem("GuildInfoItem");

}  // namespace

// This override replaces the base's Bind, so the base's own bindings need the explicit call.
void GuildInfoMgr::Bind(Binder& layout) {
  ScrollPopup::Bind(layout);
  layout.Field("_Label", _Label);
  layout.Field("_Button", _Button);
  layout.Field("_Emblem", _Emblem);
  layout.Handler("Click_Info", &GuildInfoMgr::Click_Info);
  layout.Handler("Click_MemberManagement", &GuildInfoMgr::Click_MemberManagement);
  layout.Handler("Click_Close", &GuildInfoMgr::Click_Close);
}

// The parameter hides the field of the same name, hence "this->". The index must be stored before
// SetScreen, which sends it in the request.
void GuildInfoMgr::Show(int _G_IDX) {
  this->_G_IDX = _G_IDX;
  Open();
  SetScreen();
}

// Writes only the fixed captions and sends the request. The guild's own values are drawn by
// SetList.
void GuildInfoMgr::SetScreen() {
  constexpr int kTitleText = 2231;
  constexpr int kRankText = 1528;
  constexpr int kPointsText = 2230;
  constexpr int kNameText = 2248;
  constexpr int kStageText = 16;
  for (const auto& [label, text] : {std::pair{Title, kTitleText},
                                    {RankCaption, kRankText},
                                    {PointsCaption, kPointsText},
                                    {NameCaption, kNameText},
                                    {StageCaption, kStageText}}) {
    _Label[label]->SetText(TextOf(text));
  }
  NetworkMgr::Instance()->SelectGuildInfo(_G_IDX);
}

void GuildInfoMgr::Click_Close() {
  PlayClick();
  Close();
}

// Only stores the values; nothing on screen changes until SetList runs.
void GuildInfoMgr::SetGuild(int _Public, const std::string& _Name, const std::string& _Info, int _Emblem0, int _Emblem1,
                            int _Color0, int _Color1, int _Limit, int _Lv, int _Exp, int _Point) {
  _G_Public = _Public;
  _G_Name = _Name;
  _G_Info = _Info;
  _G_Emblem0 = _Emblem0;
  _G_Emblem1 = _Emblem1;
  _G_Color0 = _Color0;
  _G_Color1 = _Color1;
  _G_Limit = _Limit;
  _G_Lv = _Lv;
  _G_Exp = _Exp;
  _G_Point = _Point;
}

// The scroll is emptied together with the list, because rows read the list by number and would
// otherwise point past its end.
void GuildInfoMgr::ResetMember() {
  members_.clear();
  _DynamicScroll[0]->ShowFromStart(0);
}

// Appends, so the order of the calls decides each member's number. Level and stage are stored
// counting from 0; their getters add 1.
void GuildInfoMgr::SetMember(int _IDX, const std::string& _Name, int _Member, int _Lv, int _GuildPoint, int _Stage,
                             const std::string& _LastLogin) {
  members_.push_back({_IDX, _Name, _Member, _Lv, _GuildPoint, _Stage, _LastLogin});
}

// A stored level of 9 comes back from GetMemberLv as 10, so the title begins with "LV10".
std::string GuildInfoMgr::GetMemberTitle(int number) const {
  return Format("LV{0} {1}", GetMemberLv(number), GetMemberName(number));
}

void GuildInfoMgr::SetList() {
  _Label[Public]->SetText(PublicText(_G_Public));
  _Label[Points]->SetText(ToText(_G_Point));
  _Label[Name]->SetText(_G_Name);
  _Label[Info]->SetText(_G_Info);
  // The count takes in each entry of the copy, whatever its grade. The level limit is stored
  // counting from 0, so a stored 9 stands for level 10.
  _Label[Headcount]->SetText(Format("{0} / {1}\n(Lv.{2})", members_.Count(), kMemberCap, _G_Limit + 1.0));
  _Emblem->Show(_G_Emblem0, _G_Emblem1, EmblemColor(_G_Color0), EmblemColor(_G_Color1));
  SetButtons();
  _DynamicScroll[0]->ShowFromStart(members_.Count());
}

// The player's grade picks the look of the main button, while the guild on show decides whether it
// appears. A manager sees both buttons in their own guild and neither in another; a player with no
// grade sees only the main one, as a way to join.
void GuildInfoMgr::SetButtons() {
  const int grade = PlayerMgr::Instance()->GetMember();
  const bool isOwn = _G_IDX == PlayerMgr::Instance()->GetGuild();
  const bool wouldJoin = grade == GuildGrade::None;
  _Button[MemberManagement]->SetShown(isOwn && (grade == GuildGrade::Master || grade == GuildGrade::Manager));
  _Button[MainAction]->SetShown(isOwn || wouldJoin);
  _Button[MainAction]->SetSprite(kGradeLooks[grade].actionSprite);
  _Label[ActionCaption]->SetText(TextOf(kGradeLooks[grade].actionText));
}

// The branches must agree with the captions in kGradeLooks, since the same grade picks both.
// Joining and leaving send their request only after the player confirms.
void GuildInfoMgr::Click_Info() {
  switch (PlayerMgr::Instance()->GetMember()) {
    case GuildGrade::None:
      // Below the guild's level limit the button does nothing, and says nothing.
      if (PlayerMgr::Instance()->GetLv() < _G_Limit) return;
      return AskToConfirm(Format(TextOf(kJoinQuestionText), _G_Name), {this, &GuildInfoMgr::Joining});
    case GuildGrade::Master:
      return GuildCreateMgr::Instance()->Show();
    case GuildGrade::Manager:
    case GuildGrade::Member:
      return AskToConfirm(Format(TextOf(kLeaveQuestionText), _G_Name), {this, &GuildInfoMgr::Secession});
    case GuildGrade::Applicant:
      // Cancelling a join request uses the same server call as leaving, but without a question
      // first.
      return Secession();
  }
}

void GuildInfoMgr::Click_MemberManagement() { GuildMemberListMgr::Instance()->Show(); }

void GuildInfoMgr::Joining() { NetworkMgr::Instance()->JoiningGuild(_G_IDX, _G_Public); }
void GuildInfoMgr::Secession() { NetworkMgr::Instance()->SecessionGuild(); }

}  // namespace tenfold
