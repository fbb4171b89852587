/*
 * Fills in and closes the explanation shown over the paused game. Show opens the popup and stops
 * the clock; Click_Close starts the clock again, notes in the preferences that the explanation was
 * seen, and hands control back to StageMgr.
 */
#include "hud/bars/InfoMgr.h"

#include "battle/stage/StageMgr.h"
#include "core/device/PrefsMgr.h"
#include "core/device/ResourceMgr.h"
#include "core/sheets/TextLookup.h"
#include "host/runtime/Clock.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Label.h"
#include "player/state/PlayerMgr.h"

namespace tenfold {
namespace {

const LayoutClass<InfoMgr> kInfoMgr("InfoMgr");

constexpr int kGameStartText = 2325;
constexpr int kAutoSkillText = 2326;
constexpr int kSpeedText = 2327;
constexpr int kPlayerInfoText = 2328;
constexpr int kActiveSkillText = 2329;

}  // namespace

void InfoMgr::Bind(Binder& layout) {
  NormalPopup::Bind(layout);
  layout.Field("_Label", _Label);
  layout.Handler("Click_Close", &InfoMgr::Click_Close);
}

void InfoMgr::Show() {
  Open();
  SetScreen();
}

void InfoMgr::SetScreen() {
  // Every way out has to set the scale again, or the game stays frozen.
  GameClock().SetScale(0);
  _Label[AutoSkill]->SetText(TextOf(kAutoSkillText));
  _Label[Speed]->SetText(TextOf(kSpeedText));
  _Label[PlayerInfo]->SetText(TextOf(kPlayerInfoText));
  _Label[ActiveSkill]->SetText(TextOf(kActiveSkillText));
  _Label[GameStart]->SetText(TextOf(kGameStartText));
}

void InfoMgr::Click_Close() {
  PlayClick();
  // Back to the player's own speed rather than to 1, so a speed boost is not lost.
  GameClock().SetScale(PlayerMgr::Instance()->GetPlaySpeed());
  PrefsMgr::Instance()->SetInfo(1);
  // Closed first: the stage may start a tutorial, which closes every open popup and would come back here.
  Close();
  StageMgr::Instance()->InfoEnd();
}

}  // namespace tenfold
