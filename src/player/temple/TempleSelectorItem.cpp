/*
 * Draws one god of the row from the player's tokens and passes clicks to TempleSelector, which
 * calls SetPosition on every item after a choice. SetItem has to come first, since the drawing,
 * the grade and the spacing all depend on _Num.
 */
#include "player/temple/TempleSelectorItem.h"

#include "core/device/ResourceMgr.h"
#include "core/sheets/CSVMgr.h"
#include "host/platform/Format.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Sprite.h"
#include "host/ui/Tween.h"
#include "player/state/PlayerMgr.h"
#include "player/temple/TempleSelector.h"

namespace tenfold {
namespace {

const LayoutClass<TempleSelectorItem> kTempleSelectorItem("TempleSelectorItem");

}  // namespace

void TempleSelectorItem::Bind(Binder& layout) {
  layout.Field("_TweenScale", _TweenScale);
  layout.Field("_TweenPosition", _TweenPosition);
  layout.Field("_Sprite", _Sprite);
  layout.Field("_Obj", _Obj);
  layout.Handler("OnClick", &TempleSelectorItem::OnClick);
  layout.Handler("TweenEnd", &TempleSelectorItem::TweenEnd);
}

void TempleSelectorItem::SetItem(int _Num) {
  this->_Num = _Num;
  _DefaultPosition = Owner().position;
  SetScreen();
}

void TempleSelectorItem::SetScreen() {
  // Sprite numbers run one behind the grade: grade 5 asks for Temple_Step_4 and grade 0 for
  // Temple_Step_-1.
  _Sprite->SetSprite(Format("Temple_Step_{0}", GetTempleGrade() - 1));
  const double tokens = PlayerMgr::Instance()->GetResource(CSVMgr::Instance()->GetTempleResource(_Num));
  // Beads count from 0, so 3 tokens show beads 0, 1 and 2.
  for (int bead = 0; bead < _Obj.Count(); ++bead) _Obj[bead]->SetShown(tokens > bead);
}

int TempleSelectorItem::GetTempleGrade() const { return PlayerMgr::Instance()->GetTempleGrade(_Num); }

void TempleSelectorItem::SetPosition() {
  constexpr int kSpreadPerPlace = 20;
  const int placesAway = _Num - TempleSelector::Instance()->GetSelected();
  // Offsets are taken from the default position, so repeated choices do not add up. With god 1
  // chosen, god 3 goes to +40, god 0 to -20, and god 1 itself returns to its default.
  _TweenPosition->SetRange(Owner().position, _DefaultPosition + glm::vec3(kSpreadPerPlace * placesAway, 0, 0));
  _TweenPosition->Restart();
}

void TempleSelectorItem::OnClick() {
  PlayClick();
  TempleSelector& selector = *TempleSelector::Instance();
  selector._Obj[TempleSelector::Highlight]->SetShown(false);
  selector.SelectTemple(_Num);
}

void TempleSelectorItem::TweenEnd() {
  // The god that was given up plays its scale in reverse, and without this test its end could draw
  // the shared highlight back to it.
  if (!_TweenScale->IsForward()) return;
  Object& highlight = *TempleSelector::Instance()->_Obj[TempleSelector::Highlight];
  highlight.SetWorldPosition(Owner().WorldPosition());
  highlight.SetShown(true);
}

}  // namespace tenfold
