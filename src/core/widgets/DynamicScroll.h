#pragma once

#include <deque>
#include <glm/vec2.hpp>

#include "host/runtime/Component.h"

namespace tenfold {

class DynamicScroll;
class Grid;
class ScrollView;

/// A row of a recycling list. It fills itself in SetScreen for the entry `_Num`.
class DynamicScrollItem : public Component {
 public:
  virtual void SetScreen() {}
  virtual void OnClick() {}
  /// The screen's data has changed.
  virtual void ChangeItemData() {}

  /// Takes that place in the layout.
  void SetBinding(int place);
  /// Shows that entry, or hides if the list has none.
  void SetName(int _Num);
  int GetNum() const { return _Num; }

  /// Offers the handler "OnClick".
  void Bind(Binder& layout) override;
  void OnWake() override;

  Ref<DynamicScroll> _Parent;
  int _Num = 0;
};

/// Shows a list of any length with a small pool of rows. A line of rows that leaves the view moves to the other end
/// and shows the next entries, while the view shifts back by a cell so that nothing jumps.
class DynamicScroll : public Component {
 public:
  void AddList(DynamicScrollItem& row) { _ItemPool.push_back(&row); }
  void SetCnt(int count) { _ItemCnt = count; }
  int GetCnt() const { return _ItemCnt; }
  /// Set the count first.
  void SetLoop(bool _OnOff) { _Loop = _OnOff && _ItemCnt > 1; }
  /// Binds the rows to the first entries. The view does not move.
  void SetList();
  /// Sets the count, binds the rows and scrolls to the start.
  void ShowFromStart(int count);
  /// Fills the rows again where they stand.
  void Redraw();

  void PositionReset();
  void PositionZero();
  void SpringPrev();
  void SpringNext();
  void SpringMove();

  /// The row that shows that entry, or null.
  DynamicScrollItem* GetItem(int _Num) const;
  void Sorting();
  virtual void ChangeItemData();

  void Bind(Binder& layout) override;
  void OnWake() override;
  void OnFixedStep() override;

  List<Ref<DynamicScrollItem>> _ItemPool;
  int _ItemCnt = 0;

 private:
  void CreateHead();
  void CreateTail();
  /// The view's movement that scrolls on by one cell.
  glm::vec2 CellStep() const;
  void ShiftView(glm::vec2 movement);

  std::deque<Ref<DynamicScrollItem>> _ItemList;  // The rows in use, in display order.
  Ref<ScrollView> view_;
  Ref<Grid> grid_;
  bool _Loop = false;
};

}  // namespace tenfold
