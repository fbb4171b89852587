/*
 * Fills the captions of the boss fight and keeps the HP bar on the boss. OnStart writes the texts
 * once and turns the surrender button on, which a win turns off again; after that only the routine
 * works, once a frame.
 */
#include "modes/boss/BossUIMgr.h"

#include "battle/field/UnitMgr.h"
#include "battle/fighters/EnemyMgr.h"
#include "core/popups/ToolTipMgr.h"
#include "core/sheets/CSVMgr.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Label.h"
#include "hud/bars/BottomUIMgr.h"
#include "modes/shared/BossBar.h"
#include "player/state/PlayerMgr.h"

namespace tenfold {
namespace {
const LayoutClass<BossUIMgr> kBossUIMgr("BossUIMgr");
}  // namespace

void BossUIMgr::Bind(Binder& layout) {
  layout.Field("labels", labels);
  layout.Field("bossHp", bossHp);
  layout.Field("newbeeIcon", newbeeIcon);
  layout.Handler("Click_NewBee", &BossUIMgr::Click_NewBee);
}

void BossUIMgr::OnStart() {
  SetScreen();
  BottomUIMgr::Instance()->SurrenderActive(true);
}

void BossUIMgr::SetScreen() {
  constexpr int kTitleText = 2545;
  const PlayerMgr& player = *PlayerMgr::Instance();
  labels[kEpisode]->SetText(CSVMgr::Instance()->GetEpisodeName());
  labels[kTitle]->SetText(TextOf(kTitleText));
  // The stage asked about is one past the counter: at 999 it is 1000.
  SetNewbeeIcon(CSVMgr::Instance()->IsNewBee(player.GetStageFull() + 1, player.GetResurrection()));
  RestartRoutine("UpdateContents", UpdateContents());
}

void BossUIMgr::SetNewbeeIcon(bool isActive) { newbeeIcon->SetShown(isActive); }

Routine BossUIMgr::UpdateContents() {
  for (;;) {
    const auto& enemies = UnitMgr::Instance()->_EnemyList;
    // The enemy is looked up anew each frame instead of being kept, so the bar gets null whenever
    // the list is empty and picks the boss up once it is there.
    bossHp->Follow(enemies.empty() ? nullptr : enemies[0].Get());
    co_await NextFrame();
  }
}

void BossUIMgr::Click_NewBee() {
  constexpr int kTitleText = 2538;
  constexpr int kBodyText = 2539;
  ToolTipMgr::Instance()->ShowLanguage(newbeeIcon->WorldPosition(), kTitleText, kBodyText);
}

}  // namespace tenfold
