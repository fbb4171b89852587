#pragma once

#include "core/base/ScrollPopup.h"

namespace tenfold {

class Button;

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

  Tabs _Selected = Applicants;
  List<int> _M_Num;
  Array<Ref<Button>, TabCount> _TabSprite;
  Array<Ref<Object>, TabCount> pages_;
};

}  // namespace tenfold
