/*
 * Runs the shop popup with its two tabs. Show opens it and SetScreen writes the captions, then
 * selects the normal tab. Each change of tab goes through OnOffTab, which stores the tab and its
 * currency before it refreshes the balance and restarts the list, because the rows ask
 * GetSelectTab which skills to show.
 */
#include "player/rebirth/ResurrectionMgr.h"

#include "core/device/ResourceMgr.h"
#include "core/sheets/CSVMgr.h"
#include "core/widgets/Tabs.h"
#include "host/platform/Format.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Button.h"
#include "host/ui/Label.h"
#include "player/rebirth/ResurrectionItem.h"
#include "player/state/PlayerMgr.h"

namespace tenfold {
namespace {

const LayoutClass<ResurrectionMgr> kResurrectionMgr("ResurrectionMgr");

constexpr int kNormalTabText = 2210;
constexpr int kPremiumTabText = 2211;
constexpr int kTitleText = 2542;
constexpr const char* _On_Main_Tab = "Tab_ON";
constexpr const char* _Off_Main_Tab = "Tab_OFF";

}  // namespace

void ResurrectionMgr::Bind(Binder& layout) {
  ScrollPopup::Bind(layout);
  layout.Field("_Label", _Label);
  layout.Field("_Sprite", _Sprite);
  // The layout numbers its tab fields from zero in the order of RebirthSkillType, as the tabs are
  // indexed by that type elsewhere.
  for (int tab = 0; tab < kTabs; ++tab) {
    layout.Field(Format("_MainTab{0}", tab), _MainTab[tab]._Sprite);
    layout.Field(Format("caption{0}", tab), _MainTab[tab]._Label);
  }
  layout.Handler("Tab_Normal", &ResurrectionMgr::Tab_Normal);
  layout.Handler("Tab_Premium", &ResurrectionMgr::Tab_Premium);
  layout.Handler("Click_Close", &ResurrectionMgr::Click_Close);
}

void ResurrectionMgr::Show() {
  Open();
  SetScreen();
}

void ResurrectionMgr::SetScreen() {
  _Label[Title]->SetText(TextOf(kTitleText));
  _MainTab[RebirthSkillType::Normal]._Label->SetText(TextOf(kNormalTabText));
  _MainTab[RebirthSkillType::Premium]._Label->SetText(TextOf(kPremiumTabText));
  // The popup starts on this tab, whichever one was open when it was last closed.
  OnOffTab(RebirthSkillType::Normal);
}

void ResurrectionMgr::OnOffTab(RebirthSkillType _NewTabNum) {
  PlayClick();
  _SelectTab = _NewTabNum;
  for (int each = 0; each < kTabs; ++each) {
    ShowTab(*_MainTab[each]._Sprite, each == _NewTabNum, {_On_Main_Tab, _Off_Main_Tab, _Button_Color});
    _MainTab[each]._Label->SetColor(each == _NewTabNum ? kBlack : _Button_Color);
  }
  // For FreeCash, PlayerMgr::GetResource returns both diamond balances together, so the premium
  // tab shows the whole sum that can be spent.
  _Payment = _NewTabNum == RebirthSkillType::Normal ? PaymentType::RebirthStone : PaymentType::FreeCash;
  SetItem();
  _DynamicScroll[0]->ShowFromStart(CSVMgr::Instance()->GetPlayer_SkillOrderCnt(_NewTabNum));
}

// ResurrectionItem calls this after a purchase as well. It leaves the list alone, so the player
// keeps the place scrolled to.
void ResurrectionMgr::SetItem() {
  _Label[Balance]->SetText(Format("{0:n0}", PlayerMgr::Instance()->GetResource(_Payment)));
  _Sprite->SetSprite(Format("Item{0}", _Payment));
}

void ResurrectionMgr::Click_Close() {
  PlayClick();
  Close();
}

Ref<ResurrectionItem> ResurrectionMgr::GetResurrectionItem(int _Num) const {
  // The cast is unchecked and relies on the list being built from ResurrectionItem rows.
  return static_cast<ResurrectionItem*>(_DynamicScroll[0]->GetItem(_Num));
}

Object& ResurrectionMgr::GetPremiumTabTr() const { return _MainTab[RebirthSkillType::Premium]._Sprite->Owner(); }

}  // namespace tenfold
