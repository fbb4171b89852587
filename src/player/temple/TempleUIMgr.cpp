/*
 * Fills the labels of the temple scene and leads the player out of it. OnStart closes the bottom
 * bar and writes the labels before it starts the fade and the intro effect. Leaving is a chain of
 * callbacks: Click_Close asks, Move starts the fade, and MoveStageScene changes the scene.
 */
#include "player/temple/TempleUIMgr.h"

#include "core/device/ResourceMgr.h"
#include "core/popups/FadeMgr.h"
#include "core/popups/Notices.h"
#include "core/popups/ToolTipMgr.h"
#include "core/sheets/TextLookup.h"
#include "host/platform/Format.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Button.h"
#include "host/ui/Label.h"
#include "hud/bars/BottomUIMgr.h"
#include "player/state/PlayerMgr.h"
#include "player/system/SystemMgr.h"
#include "player/temple/TempleEffect.h"

namespace tenfold {
namespace {

const LayoutClass<TempleUIMgr> kTempleUIMgr("TempleUIMgr");

constexpr int kTitleText = 2356;
constexpr int kLeaveText = 2308;

// Reads the amount at the moment of the call, so a label keeps its old text until SetScreen or
// SetMedal runs again.
std::string Balance(PaymentType slot) { return Format("{0:n0}", PlayerMgr::Instance()->GetResource(slot)); }

}  // namespace

void TempleUIMgr::Bind(Binder& layout) {
  layout.Field("_Label", _Label);
  layout.Field("_LabelItem", _LabelItem);
  layout.Field("_Button", _Button);
  layout.Handler("Click_Item1Info", &TempleUIMgr::Click_Item1Info);
  layout.Handler("Click_Close", &TempleUIMgr::Click_Close);
}

void TempleUIMgr::OnStart() {
  BottomUIMgr::Instance()->Close();
  SetScreen();
  FadeMgr::Instance()->FaceHide(FadeMgr::kUsualSeconds, {});
  TempleEffect::Instance()->Show(TempleEffect::kIntro);
}

void TempleUIMgr::SetScreen() {
  const PlayerMgr& player = *PlayerMgr::Instance();
  _Label[Title]->SetText(TextOf(kTitleText));
  // The level is shown one higher than GetLv returns it: 0 appears as 1.
  _Label[Level]->SetText(ToText(player.GetLv() + 1));
  _Label[Name]->SetText(player.GetName());
  _LabelItem[Diamonds]->SetText(Balance(PaymentType::FreeCash));
  SetMedal();
}

// Apart from SetScreen, so that the medals can be written anew without touching the other labels.
void TempleUIMgr::SetMedal() { _LabelItem[Medals]->SetText(Balance(PaymentType::Medal)); }

void TempleUIMgr::Click_Item1Info() {
  PlayClick();
  ToolTipMgr::Instance()->Show(_Button[0]->Owner().WorldPosition(), ItemType::Goods, PaymentType::FreeCash);
}

void TempleUIMgr::Click_Close() {
  PlayClick();
  // Nothing is left yet: Move runs only as the callback of this question.
  AskToConfirm(kLeaveText, {this, &TempleUIMgr::Move});
}

void TempleUIMgr::Move() {
  FadeMgr::Instance()->FaceShow(FadeMgr::kUsualSeconds, {this, &TempleUIMgr::MoveStageScene});
}

void TempleUIMgr::MoveStageScene() { SystemMgr::Instance()->MoveScene("Stage", false); }

}  // namespace tenfold
