/*
 * Drives the button that fills an empty party slot: it appears when the slot has no hero, and a
 * click closes the bottom bar's screen and opens the party editor with this slot selected. The
 * button's sprite follows the scene and decides whether a click has any effect.
 */
#include "heroes/growth/HeroAddItem.h"

#include "core/device/ResourceMgr.h"
#include "core/sheets/TextLookup.h"
#include "heroes/party/HeroListMgr.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Button.h"
#include "host/ui/Label.h"
#include "hud/bars/BottomUIMgr.h"
#include "player/system/SystemMgr.h"

namespace tenfold {
namespace {

const LayoutClass<HeroAddItem> kHeroAddItem("HeroAddItem");

constexpr std::string_view _On_Button = "BTN_AddParty";
constexpr std::string_view _Off_Button = "BTN_AddPartyOnClick";
constexpr int kAddHeroText = 532;

}  // namespace

void HeroAddItem::Bind(Binder& layout) {
  layout.Field("_Visible", _Visible);
  layout.Field("_Label", _Label);
  layout.Field("_Button", _Button);
  layout.Field("_Btn", _Btn);
  layout.Handler("Click_Add", &HeroAddItem::Click_Add);
}

void HeroAddItem::SetItem(int slot, int hero) {
  _SlotNum = slot;
  _Visible->SetShown(hero < 0);
  _Label->SetText(TextOf(kAddHeroText));
  // SetItem runs again at each redraw of the growth screen. The flag lets the first call subscribe
  // and keeps later ones from adding the same handler again.
  if (!std::exchange(followsScenes_, true)) {
    SystemMgr::Instance()->SceneChangeAction.Add({this, &HeroAddItem::SetButtonSprite});
  }
  SetButtonSprite();
}

// The party cannot change in the middle of a boss fight.
void HeroAddItem::SetButtonSprite() {
  _Btn->SetSprite(SystemMgr::Instance()->_Scene == "Boss" ? _Off_Button : _On_Button);
}

void HeroAddItem::Click_Add() {
  PlayClick();
  // The sprite doubles as the button's state, so changing a sprite name in SetButtonSprite alone
  // would break this check.
  if (_Btn->SpriteName() == _Off_Button) return;
  BottomUIMgr::Instance()->Click_Close();
  HeroListMgr::Instance()->Show(PartyType::Normal);
  HeroListMgr::Instance()->SelectNumAndEffect(_SlotNum);
}

}  // namespace tenfold
