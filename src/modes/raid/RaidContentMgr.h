#pragma once

#include "modes/shared/ModeMenu.h"

namespace tenfold {

class Sprite;

/// One raid's card. While tickets are missing, its button counts down to the next.
class RaidContentItem final : public DynamicScrollItem {
 public:
  void Bind(Binder& layout) override;
  void SetScreen() override;
  void Click_Enter();

 private:
  enum Labels { Title, Info, Enter, LabelCount };

  Routine UpdateContents();

  Array<Ref<Label>, LabelCount> _Labels;
  Ref<Sprite> _Image;
  Ref<Button> _Button;
};

/// The list of raids.
class RaidContentMgr final : public ModeMenu<RaidContentMgr> {
 public:
  void Bind(Binder& layout) override;
  void Show();
  void SetScreen();
  /// Opens the difficulties of that raid, or for a negative number of the one last chosen.
  void SelectContents(int _ContentsNum);
  void Click_Close();
  void Click_Help();
  RaidContentItem* GetRaidContentItem(int _Num) const { return RowOf<RaidContentItem>(_Num); }

 private:
  int _SelectedContent = -1;
};

int RaidTickets();
int MostRaidTickets();

}  // namespace tenfold
