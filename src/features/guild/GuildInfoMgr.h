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
  void Show(int guild);
  /// Reloads the guild from the server.
  void SetScreen();
  /// Redraws it from the copy.
  void SetList();
  void Click_Close();

  // The copy, which the server's replies keep up. A member's number is its place in the list.
  void SetGuild(Guild guild) { guild_ = std::move(guild); }
  void ResetMember();
  void SetMember(GuildMember member) { members_.push_back(std::move(member)); }
  void SetMemberMember(int number, int grade) { members_[number]._Member = grade; }
  void RemoveMember(int number) { members_.RemoveAt(number); }
  int GetMemberCnt() const { return members_.Count(); }
  const GuildMember& GetMember(int number) const { return members_[number]; }

  void Bind(Binder& layout) override;

 private:
  enum Labels { Public, Points, Name, ActionCaption, Info, Headcount, LabelCount };
  enum Buttons { MemberManagement, MainAction, ButtonCount };

  void SetButtons();
  bool MeetsLimit() const;
  void Click_Info();
  void Click_MemberManagement();
  void Joining();
  void Secession();

  int _G_IDX = -1;
  Guild guild_;
  List<GuildMember> members_;
  Array<Ref<Label>, LabelCount> _Label;
  Array<Ref<Button>, ButtonCount> _Button;
  Ref<GuildEmblem> _Emblem;
  Ref<Object> details_;  // Hidden while they are on their way.
};

}  // namespace tenfold
