#pragma once

#include "core/base/ScrollPopup.h"

namespace tenfold {

class Button;
class Label;

/// Where the master and the officers approve or reject applicants and expel members. It shows two selections of
/// GuildInfoMgr's list.
class GuildMemberListMgr final : public ScrollPopup<GuildMemberListMgr> {
 public:
  void Show();
  void SetScreen();
  void Click_Close();
  /// The number of the member in that row of the open tab.
  int GetMemberNum(int _Num) const { return _M_Num[_Num]; }

  void Bind(Binder& layout) override;

 private:
  enum Tabs { Applicants, Members, TabCount };

  void Tab_SignupList() { ChooseTab(Applicants); }
  void Tab_MemberManagement() { ChooseTab(Members); }
  void ChooseTab(Tabs tab);
  bool IsListed(int grade) const;

  // 0 the title, 1 and 2 the tabs, 3 to 5 the headings of the columns: rank, then those of the open tab.
  enum Labels { Title, ApplicantsCaption, MembersCaption, RankCaption, ThirdColumnCaption, NameCaption, LabelCount };

  Tabs _Selected = Applicants;
  List<int> _M_Num;
  Array<Ref<Label>, LabelCount> _Label;
  Array<Ref<Button>, TabCount> _TabSprite;
  Array<Ref<Object>, TabCount> pages_;
};

}  // namespace tenfold
