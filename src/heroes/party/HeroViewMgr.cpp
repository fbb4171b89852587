/*
 * Lists heroes in the book, owned or not, and opens a hero's details on a tap. Show builds the
 * list from the race and class filters, Sort reorders it in place, and each cell looks up its hero
 * by position in _HeroList. The filters last until the party editor closes and runs ListClear.
 */
#include "heroes/party/HeroViewMgr.h"

#include <algorithm>

#include "core/sheets/CSVMgr.h"
#include "core/widgets/HeroCard.h"
#include "heroes/detail/HeroInfoMgr.h"
#include "heroes/detail/HeroLooks.h"
#include "host/platform/Format.h"
#include "host/ui/Gauge.h"
#include "host/ui/Label.h"
#include "host/ui/Sprite.h"
#include "player/state/PlayerMgr.h"

namespace tenfold {
namespace {

/// A hero in the book: with its level, or grey and with the pieces gathered for it.
class HeroBookItem final : public DynamicScrollItem {
 public:
  void Bind(Binder& layout) override {
    DynamicScrollItem::Bind(layout);
    layout.Field("_Obj", _Obj);
    layout.Field("_Labels", _Labels);
    layout.Field("card", card_);
    layout.Field("piece", piece_);
    layout.Field("progress", progress_);
  }

  void SetScreen() override {
    const PlayerMgr& player = *PlayerMgr::Instance();
    _HeroNum = HeroViewMgr::Instance()->_HeroList[_Num];
    const bool owned = player.GetHeroLv(_HeroNum) >= 0;
    const int pieces = ToInt(player.GetHeroAwakenItem(_HeroNum));
    const int cost = HeroInfoMgr::GetHeroSummonItem(_HeroNum);

    // Stars stand closer from four on. A hero not owned has neither stars nor a grade's frame.
    constexpr StarSteps kBookStars{18, 15, 17};
    card_->Show(_HeroNum, player.GetHeroGrade(_HeroNum), player.GetHeroAwaken(_HeroNum), kBookStars);
    card_->SetGrey(!owned);
    // Lit when a hero not owned has enough pieces: 30 of 30 lights it, 29 does not. The piece icon
    // below changes at the same point.
    _Obj[Alarm]->SetShown(!owned && pieces >= cost);
    _Obj[On]->SetShown(owned);
    _Obj[Off]->SetShown(!owned);
    if (owned) {
      _Labels[Level]->SetText(LevelCaption(_HeroNum));
    } else {
      _Labels[Piece]->SetText(Format("{0}/{1}", pieces, cost));
      piece_->SetSprite(pieces < cost ? "Icon_piece" : "Item_piece");
    }
    // The casts keep the fraction: 15 of 30 gives 0.5, where integer division would give 0.
    progress_->SetValue(static_cast<float>(pieces) / static_cast<float>(cost));
  }

  void OnClick() override { HeroInfoMgr::Instance()->Show(_HeroNum); }

 private:
  enum Objects { Main, On, Off, Alarm, ObjectCount };
  enum Labels { Level, Piece, LabelCount };

  Array<Ref<Object>, ObjectCount> _Obj;
  Array<Ref<Label>, LabelCount> _Labels;
  Ref<HeroCard> card_;
  Ref<Sprite> piece_;
  Ref<Gauge> progress_;
  int _HeroNum = -1;
};

const LayoutClass<HeroBookItem> kHeroBookItem("HeroBookItem");
const LayoutClass<HeroViewMgr> kHeroViewMgr("HeroViewMgr");

}  // namespace

void HeroViewMgr::Show() {
  Open();
  _HeroList = {};
  HeroListMgr::Instance()->VisibleAction.Add({this, &HeroViewMgr::ListClear});
  if (!isClear) {
    // True while the current filters are to be kept. The first Show after ListClear resets them to
    // All, and later ones leave the choice made in the filter popup.
    isClear = true;
    _Race = RaceType::All;
    _Class = ClassType::All;
  }
  GetList();
  SetList(true);
}

void HeroViewMgr::Close() {
  // EditorPage::Click_Close arrives here too, through its cast to the concrete class, so the list
  // is emptied on either way out.
  _HeroList.clear();
  EditorPage::Close();
}

void HeroViewMgr::Sort(HeroSortingType sorting) {
  // Sorts what is already listed, so it has to come after GetList; on an empty list it does
  // nothing.
  std::ranges::sort(_HeroList, HeroCompare{sorting});
  SetList(true);
}

void HeroViewMgr::ListClear() {
  _Race = RaceType::All;
  _Class = ClassType::All;
  // Makes the next Show start from unfiltered lists again.
  isClear = false;
}

}  // namespace tenfold
