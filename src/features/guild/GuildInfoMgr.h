#pragma once

#include "core/base/ScrollPopup.h"
#include "features/guild/Guild.h"

namespace tenfold {

class Button;
class GuildEmblem;
class Label;

/// One guild and its members, with the action that the player's standing allows: join, cancel, leave or manage.
class GuildInfoMgr final : public ScrollPopup<GuildInfoMgr> {
 public:
  void Show(int _G_IDX);
  /// Reloads the guild from the server.
  void SetScreen();
  /// Redraws it from the copy.
  void SetList();
  void Click_Close();

  // The copy, which the server's replies keep up. A member's number is its place in the list.
  void SetGuild(int _Public, const std::string& _Name, const std::string& _Info, int _Emblem0, int _Emblem1,
                int _Color0, int _Color1, int _Limit, int _Lv, int _Exp, int _Point);
  void ResetMember();
  void SetMember(int _IDX, const std::string& _Name, int _Member, int _Lv, int _GuildPoint, int _Stage,
                 const std::string& _LastLogin);
  void RemoveMember(int _Num) { members_.RemoveAt(_Num); }
  void SetMemberIDX(int number, int id) { members_[number]._M_IDX = id; }
  void SetMemberName(int number, const std::string& name) { members_[number]._M_Name = name; }
  void SetMemberMember(int _Num, int _Member) { members_[_Num]._M_Member = _Member; }
  void SetMemberLv(int number, int level) { members_[number]._M_Lv = level; }
  void SetMemberGuildPoint(int number, int points) { members_[number]._M_GuildPoint = points; }
  void SetMemberStage(int number, int stage) { members_[number]._M_Stage = stage; }
  void SetMemberLastLogin(int number, const std::string& text) { members_[number]._M_LastLogin = text; }

  int GetMemberCnt() const { return members_.Count(); }
  int GetMemberIDX(int number) const { return members_[number]._M_IDX; }
  const std::string& GetMemberName(int number) const { return members_[number]._M_Name; }
  int GetMemberMember(int number) const { return members_[number]._M_Member; }
  int GetMemberGuildPoint(int number) const { return members_[number]._M_GuildPoint; }
  const std::string& GetMemberLastLogin(int number) const { return members_[number]._M_LastLogin; }
  /// The level and the stage count from 1 here, as they are shown.
  int GetMemberLv(int number) const { return members_[number]._M_Lv + 1; }
  int GetMemberStage(int number) const { return members_[number]._M_Stage + 1; }
  /// The member's level and name.
  std::string GetMemberTitle(int number) const;

  void Bind(Binder& layout) override;

 private:
  enum Labels {
    Title,
    Public,
    Points,
    Name,
    ActionCaption,
    Info,
    RankCaption,
    PointsCaption,
    NameCaption,
    StageCaption,
    Headcount,
    LabelCount
  };
  enum Buttons { MemberManagement, MainAction, ButtonCount };

  void SetButtons();
  void Click_Info();
  void Click_MemberManagement();
  void Joining();
  void Secession();

  // The guild on show. The values mean what they do in a ListedGuild.
  int _G_IDX = -1;
  int _G_Public = kOpenGuild;
  std::string _G_Name;
  std::string _G_Info;
  int _G_Emblem0 = 0;
  int _G_Emblem1 = 0;
  int _G_Color0 = 0;
  int _G_Color1 = 0;
  int _G_Limit = 0;
  int _G_Lv = 0;
  int _G_Exp = 0;
  int _G_Point = 0;
  List<GuildMember> members_;

  Array<Ref<Label>, LabelCount> _Label;
  Array<Ref<Button>, ButtonCount> _Button;
  Ref<GuildEmblem> _Emblem;
};

}  // namespace tenfold
