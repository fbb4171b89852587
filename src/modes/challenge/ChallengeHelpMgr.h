#pragma once

#include "core/base/NormalPopup.h"

namespace tenfold {

class Button;
class Label;

/// The challenge menu's own help: a page each on the daily dungeon and the raid.
class ChallengeHelpMgr final : public NormalPopup<ChallengeHelpMgr> {
 public:
  void Bind(Binder& layout) override;

  void Show();
  void Click_Close();

 private:
  enum Tabs { Dungeon, Raid, TabCount };
  static constexpr int kLabelCount = 5;

  void SetScreen();
  void Tab_Dungeon() { Select(Dungeon); }
  void Tab_Raid() { Select(Raid); }
  void Select(Tabs selected);

  Array<Ref<Label>, kLabelCount> _Labels;
  Array<Ref<Button>, TabCount> _TabButtons;
  Array<Ref<Object>, TabCount> _TabViews;
  int _Selected = Dungeon;
};

}  // namespace tenfold
