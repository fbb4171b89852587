#pragma once

#include "modes/shared/ModeMenu.h"

namespace tenfold {

class RewardPicture;

/// One dungeon's card. It leads on while an entry is left for it, and else sells the day's extra entrance.
class DungeonContentItem final : public DynamicScrollItem {
 public:
  void Bind(Binder& layout) override;
  void SetScreen() override;
  void Click_Enter();
  /// Opens the difficulties, whatever entries are left.
  void Tutorial_Enter();

 private:
  enum class EnterType { Enter, AddEnter, Close };
  enum Labels { Title, Info, Enter, AddEnter, Price, LabelCount };

  void ShowEnterButton() { ShowButton(EnterType::Enter); }
  void ShowBuyEntranceButton() { ShowButton(EnterType::AddEnter); }
  void ShowDisableButton() { ShowButton(EnterType::Close); }
  void ShowButton(EnterType type);
  void OnAddEntranceOK();

  Array<Ref<Label>, LabelCount> _Label;
  Ref<RewardPicture> _Reward;
  Ref<Object> _Offer;  // the extra entrance's caption, price icon and price
  Ref<Button> _Button;
  int _DungeonIDX = -1;  // of the easiest difficulty
  EnterType _EnterType = EnterType::Close;
  bool _IsEnableEntrance = false;  // open today
};

/// The list of daily dungeons.
class DungeonContentMgr final : public ModeMenu<DungeonContentMgr> {
 public:
  void Bind(Binder& layout) override;
  void Show();
  void SetScreen();
  void Click_Close();
  void Click_Help();
  DungeonContentItem* GetDungeonContentItem(int _Num) const { return RowOf<DungeonContentItem>(_Num); }
};

}  // namespace tenfold
