#pragma once

#include "modes/shared/ModeMenu.h"

namespace tenfold {

/// One difficulty's card. It needs a ticket, and a clear of the one below.
class RaidDifficultyItem final : public DynamicScrollItem {
 public:
  void Bind(Binder& layout) override;
  void SetScreen() override;
  void Click_Enter();
  void RaidEnter(bool isTutorial);

 private:
  enum Labels { Title, Info, Enter, LabelCount };

  Array<Ref<Label>, LabelCount> _Labels;
  Ref<Button> _EnterButton;
  int _PlayRaidIDX = -1;
  int _PrevRaidIDX = -1;  // of the difficulty below; set only above the easiest
};

/// The difficulties of one raid.
class RaidDifficultyMgr final : public ModeMenu<RaidDifficultyMgr> {
 public:
  void Show(int _ContentType);
  void SetScreen();
  void Close();
  void Click_Close();
  RaidDifficultyItem* GetRaidDifficultyItem(int _Num) const { return RowOf<RaidDifficultyItem>(_Num); }

  int _SelectedContent = -1;  // -1 while closed
};

}  // namespace tenfold
