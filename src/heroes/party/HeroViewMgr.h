#pragma once

#include "heroes/party/EditorPage.h"
#include "heroes/party/Roster.h"

namespace tenfold {

/// The hero book: everybody who can be owned, and how near the player is to those still missing.
class HeroViewMgr final : public EditorPage<HeroViewMgr> {
 public:
  void Show();
  void Close();

  /// In sheet order.
  void GetList() { _HeroList = ListHeroes(_Race, _Class); }
  void Sort(HeroSortingType sorting);
  /// Without `reset` the cells are redrawn where they stand.
  void SetList(bool reset) { ShowEntries(_HeroList.Count(), reset); }

  List<int> _HeroList;
  RaceType _Race = RaceType::All;
  ClassType _Class = ClassType::All;

 private:
  void ListClear();

  bool isClear = false;  // The editor will reset the filter when it closes.
};

}  // namespace tenfold
