#pragma once

#include "core/base/ScrollPopup.h"
#include "core/types/Goals.h"
#include "core/widgets/Tabs.h"
#include "host/runtime/Color.h"

namespace tenfold {

class AchieveItem;
class Button;
class Label;

/// The daily, weekly and permanent goals, a tab each. It also keeps their badges, while closed too.
class AchieveMgr final : public ScrollPopup<AchieveMgr> {
 public:
  void Show();
  void Tab_Daily() { OnOffTab(AchieveType::Daily); }
  void Tab_Weekly() { OnOffTab(AchieveType::Weekly); }
  void Tab_Normal() { OnOffTab(AchieveType::Normal); }
  void Click_ReceiveAll();
  void Click_Close();
  /// Puts the rows in order and redraws them from the top.
  void Sorting();
  void SetAlarm(const Array<bool, kAchieveTypeCount>& isAlarm);
  int GetSelectTab() const { return _SelectTab; }

  /// The row that shows that position of the list, or null.
  AchieveItem* GetAchieveItem(int position) const;
  Object& GetNormalAchieveTabTr() const;

  void Bind(Binder& layout) override;

  List<int> _AchieveList;  // The open tab's goals, in the order shown.

  // Captions of what can still be done, and of what is done or closed; the rows use them too.
  static constexpr Color _On_Label_Color = kSandCaption;
  static constexpr Color _Off_Label_Color{0.52f, 0.46f, 0.32f, 1};

 private:
  enum Labels { Title, Note, ReceiveAll, LabelCount };

  struct Tab {
    Ref<Button> _Sprite;
    Ref<Label> _Label;
    Ref<Object> _Alarm;
  };

  /// What can be claimed comes first and what is done comes last; among equals, the higher order number leads.
  struct AchieveCompare {
    /// Below 0 if x leads, above 0 if y does.
    int Compare(int x, int y) const;
    bool operator()(int x, int y) const { return Compare(x, y) < 0; }
    int category;
  };

  void SetScreen();
  void OnOffTab(AchieveType tab);
  void GetList();
  void SetList();
  void ActiveReceiveAll();

  Array<Ref<Label>, LabelCount> _Label;
  Array<Tab, kAchieveTypeCount> _MainTab;
  Ref<Button> _Button;
  AchieveType _SelectTab = AchieveType::Daily;
  List<int> _ReceiveList;
};

}  // namespace tenfold
