/*
 * Offers a paid jump to a coming boss stage. Show and QuickBoss both pass through CheckAllowed,
 * and the two offer buttons differ only in the count they hand to QuickBoss. That method takes the
 * passes first, then moves the stage number, and lastly uses the bottom bar's boss button to start
 * the fight. If the passes can't be paid, the store opens over an unchanged stage.
 */
#include "modes/boss/QuickBossMgr.h"

#include "core/device/ResourceMgr.h"
#include "core/popups/Notices.h"
#include "core/popups/OneButtonMgr.h"
#include "core/sheets/TextLookup.h"
#include "features/store/StoreMgr.h"
#include "host/platform/Format.h"
#include "host/runtime/Runtime.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Label.h"
#include "hud/bars/BottomUIMgr.h"
#include "player/state/PlayerMgr.h"

namespace tenfold {
namespace {
const LayoutClass<QuickBossMgr> kQuickBossMgr("QuickBossMgr");
}  // namespace

void QuickBossMgr::Bind(Binder& layout) {
  NormalPopup::Bind(layout);
  layout.Field("_Label", _Label);
  layout.Handler("Click_QuickBoss", &QuickBossMgr::Click_QuickBoss);
  layout.Handler("Click_QuickBoss10", &QuickBossMgr::Click_QuickBoss10);
  layout.Handler("Click_Close", &QuickBossMgr::Click_Close);
}

// The rebirth text always has its number: without it the box would show the bare placeholder.
bool QuickBossMgr::CheckAllowed() {
  constexpr int kOnlyInStageText = 1787;
  constexpr int kNeedsRebirthsText = 1786;
  if (Service<Runtime>().SceneName() != "Stage") {
    ShowNotice(kOnlyInStageText);
    return false;
  }
  if (PlayerMgr::Instance()->GetResurrection() <= 0) {
    OneButtonMgr::Instance()->Show({}, kOkText, Format(TextOf(kNeedsRebirthsText), 1));
    return false;
  }
  return true;
}

void QuickBossMgr::Show() {
  constexpr int kOfferText = 1768;
  constexpr int kUseTenText = 2222;
  constexpr Array<int, kLabelCount> kTexts{{kOfferText, kUseTenText, kCancelText, kOkText, kNoticeTitleText}};
  if (!CheckAllowed()) return;
  Open();
  for (int i = 0; i < kLabelCount; ++i) _Label[i]->SetText(TextOf(kTexts[i]));
}

void QuickBossMgr::Click_QuickBoss() {
  PlayClick();
  QuickBoss(1);
}

void QuickBossMgr::Click_QuickBoss10() {
  PlayClick();
  QuickBoss(10);
}

void QuickBossMgr::QuickBoss(int _Cnt) {
  constexpr int kStagesPerRun = 10;
  constexpr int kPassesTab = 3;
  // Asked again here, since the scene or the player's state may have changed while the popup stood
  // open.
  if (!CheckAllowed()) return;
  PlayerMgr& player = *PlayerMgr::Instance();
  if (!player.UseResource(PaymentType::StorySkipTicket, _Cnt)) {
    StoreMgr::Instance()->Show(StoreType::DiaShop, kPassesTab);
    return;
  }
  const int span = kStagesPerRun * _Cnt;
  // Rounds up to the last stage of the current block, counting from 0. From stage 37, one pass
  // gives (37 / 10 + 1) * 10 - 1 = 39 and ten passes give 99. A player already on 39 stays there.
  player.SetStage((player.GetStageFull() / span + 1) * span - 1, true);
  BottomUIMgr::Instance()->Click_Boss();
  Close();
}

void QuickBossMgr::Click_Close() {
  PlayClick();
  Close();
}

}  // namespace tenfold
