/*
 * Recycles a small pool of rows to show a long list. Rows enrol themselves in the pool as they
 * wake; SetList then binds them to the first entries and keeps those in use in a deque in display
 * order. On each fixed step the list's position decides whether a line of rows moves from one end
 * of the deque to the other and takes the neighbouring entry numbers. The count must be set before
 * SetList, which decides by it how many rows are used.
 */
#include "core/widgets/DynamicScroll.h"

#include "host/runtime/markup/Binder.h"
#include "host/ui/Grid.h"
#include "host/ui/ScrollView.h"

namespace tenfold {
namespace {

const LayoutClass<DynamicScroll> kDynamicScroll("DynamicScroll");

}  // namespace

void DynamicScrollItem::Bind(Binder& layout) { layout.Handler("OnClick", &DynamicScrollItem::OnClick); }

void DynamicScrollItem::OnWake() {
  _Parent = Owner().FindAbove<DynamicScroll>();
  _Parent->AddList(*this);
}

void DynamicScrollItem::SetBinding(int place) { Owner().SetSiblingIndex(place); }

// The number is also written to the object's name, which is what GetItem searches by. A number
// past the end hides the row but is kept, so that the rows beside it can still count on from it.
void DynamicScrollItem::SetName(int _Num) {
  this->_Num = _Num;
  Owner().name = std::to_string(_Num);
  const bool exists = _Num < _Parent->_ItemCnt;
  Owner().SetShown(exists);
  if (exists) SetScreen();
}

void DynamicScroll::Bind(Binder& layout) {
  layout.Handler("SpringPrev", &DynamicScroll::SpringPrev);
  layout.Handler("SpringNext", &DynamicScroll::SpringNext);
  layout.Handler("SpringMove", &DynamicScroll::SpringMove);
}

void DynamicScroll::OnWake() {
  view_ = &Owner().Get<ScrollView>();
  grid_ = Owner().FindBelow<Grid>();
}

// Rows beyond the count are hidden and stay out of the deque: with 8 rows and 5 entries, rows 0 to
// 4 are bound and the last three are hidden.
void DynamicScroll::SetList() {
  if (_ItemPool.empty()) Owner().Wake();  // Screens fill lists on pages that were never shown.
  _ItemList.clear();
  for (const Ref<DynamicScrollItem>& row : _ItemPool) {
    const int place = static_cast<int>(_ItemList.size());
    if (place >= _ItemCnt) {
      row->Owner().SetShown(false);
      continue;
    }
    _ItemList.push_back(row);
    row->SetBinding(place);
    row->SetName(place);
  }
  Sorting();
}

void DynamicScroll::ShowFromStart(int count) {
  SetCnt(count);
  SetList();
  PositionReset();
}

void DynamicScroll::Redraw() {
  for (const Ref<DynamicScrollItem>& row : _ItemPool) {
    if (row->Owner().IsShown()) row->SetScreen();
  }
}

void DynamicScroll::PositionReset() { Owner().Get<ScrollView>().ScrollToStart(); }

void DynamicScroll::PositionZero() {
  Owner().SetPosition({});
  Owner().Get<ScrollView>().SetClipOffset({});
}

// SpringPrev and SpringNext only move the target by a cell; SpringMove is what calls Spring on the
// view.
void DynamicScroll::SpringPrev() { view_->springTarget -= CellStep(); }
void DynamicScroll::SpringNext() { view_->springTarget += CellStep(); }
void DynamicScroll::SpringMove() { view_->Spring(); }

DynamicScrollItem* DynamicScroll::GetItem(int _Num) const {
  const auto found = std::ranges::find(_ItemPool, std::to_string(_Num), [](auto& row) { return row->Owner().name; });
  return found == _ItemPool.end() ? nullptr : found->Get();
}

void DynamicScroll::Sorting() { grid_->Reposition(); }

void DynamicScroll::ChangeItemData() {
  for (const Ref<DynamicScrollItem>& row : _ItemPool) row->ChangeItemData();
}

void DynamicScroll::OnFixedStep() {
  const int inUse = static_cast<int>(_ItemList.size());
  // With a row for every entry there is nothing to recycle, except in a loop with exactly as many
  // rows as entries, which still has to turn.
  if (inUse == 0 || (inUse >= _ItemCnt && !(_Loop && inUse == _ItemCnt))) return;

  const int axis = view_->axis;
  const float cell = grid_->cell[axis];
  // The sign makes this grow as the list scrolls on, along either axis. It is read anew for each
  // test below, because CreateHead shifts the view.
  const auto travelled = [&] { return Owner().position[axis] * (axis == ScrollView::kVertical ? 1 : -1); };
  const bool centred = grid_->pivot == Grid::Pivot::Center;
  const int lines = _ItemPool.Count() / std::max(grid_->perLine, 1);

  if (travelled() < (centred ? -cell : 2 * cell)) CreateHead();
  // For a list that is not centred, with 8 lines of 100 and a view of 400, the head is filled
  // below 200 and the tail above 100 * 6 - 400 = 200.
  if (travelled() > (centred ? cell : cell * static_cast<float>(lines - 2) - view_->size[axis])) CreateTail();
}

void DynamicScroll::CreateTail() {
  if (_ItemList.back()->_Num >= _ItemCnt - 1 && !_Loop) return;
  // A whole line moves at once to keep the columns aligned. With 3 to a line and 10 entries, the
  // line after entry 8 gets 9, 10 and 11, of which the last two are hidden. In a loop, 9 is
  // followed by 0.
  for (int i = 0; i < grid_->perLine; ++i) {
    const int next = _ItemList.back()->_Num + 1;
    _ItemList.push_back(_ItemList.front());
    _ItemList.pop_front();
    _ItemList.back()->SetBinding(static_cast<int>(_ItemList.size()) - 1);
    _ItemList.back()->SetName(_Loop && next >= _ItemCnt ? 0 : next);
  }
  ShiftView(-CellStep());
}

void DynamicScroll::CreateHead() {
  if (_ItemList.front()->_Num == 0 && !_Loop) return;
  for (int i = 0; i < grid_->perLine; ++i) {
    const int previous = _ItemList.front()->_Num - 1;
    _ItemList.push_front(_ItemList.back());
    _ItemList.pop_back();
    _ItemList.front()->SetBinding(0);
    _ItemList.front()->SetName(_Loop && previous < 0 ? _ItemCnt - 1 : previous);
  }
  ShiftView(CellStep());
}

// The signs match the measure of travel in OnFixedStep: a cell of 200 by 100 gives (0, 100) for a
// vertical list and (-200, 0) for a horizontal one.
glm::vec2 DynamicScroll::CellStep() const {
  return view_->axis == ScrollView::kVertical ? glm::vec2(0, grid_->cell.y) : glm::vec2(-grid_->cell.x, 0);
}

void DynamicScroll::ShiftView(glm::vec2 movement) {
  view_->Shift(movement);
  // The spring's target moves along with the view, or a spring under way would end a cell off.
  view_->springTarget += movement;
  Sorting();
}

}  // namespace tenfold
