#pragma once

#include "modes/shared/ModeMenu.h"

namespace tenfold {

class RewardPicture;

/// One difficulty's card. It opens once the one below is cleared, and can be swept once it is cleared itself.
class DungeonDifficultyItem final : public DynamicScrollItem {
 public:
  void Bind(Binder& layout) override;
  void SetScreen() override;
  void Click_Enter();
  void Click_Clear();
  void DungeonEnter(bool isTutorial);
  /// The sweep: an entry buys the reward without a fight.
  void Clear();

 private:
  // Scoped, since the sweep and the entry share their names with a label and a button.
  struct Labels {
    enum : int { Title, Info, Clear, Enter, Count, LabelCount };
  };
  struct Buttons {
    enum : int { Clear, Enter, ButtonCount };
  };

  Array<Ref<Label>, Labels::LabelCount> _Labels;
  Array<Ref<Button>, Buttons::ButtonCount> _Button;
  Ref<RewardPicture> _Reward;
  int _DungeonIDX = -1;
  int _PrevDungeonIDX = -1;  // of the difficulty below; set only above the easiest
};

/// The difficulties of one daily dungeon.
class DungeonDifficultyMgr final : public ModeMenu<DungeonDifficultyMgr> {
 public:
  void Show(int _ContentType);
  void SetScreen();
  void Close();
  void Click_Close();
  DungeonDifficultyItem* GetDungeonDifficultyItem(int _Num) const { return RowOf<DungeonDifficultyItem>(_Num); }

  int _SelectedContent = -1;  // -1 while closed
};

}  // namespace tenfold
