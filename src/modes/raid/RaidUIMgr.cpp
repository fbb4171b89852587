/*
 * Keeps the raid's HUD up to date with two routines, one for the clock and one for the boss bar.
 * OnStart resets the screen and starts both, and StopUpdate ends them, as RaidMgr does on a
 * surrender.
 */
#include "modes/raid/RaidUIMgr.h"

#include "battle/field/UnitMgr.h"
#include "battle/fighters/EnemyMgr.h"
#include "core/sheets/CSVMgr.h"
#include "host/runtime/markup/Binder.h"
#include "modes/raid/RaidMgr.h"
#include "modes/shared/BossBar.h"
#include "player/state/PlayerMgr.h"

namespace tenfold {
namespace {
const LayoutClass<RaidUIMgr> kRaidUIMgr("RaidUIMgr");
constexpr int kBossFights[] = {RaidMgr::kFirstBoss, RaidMgr::kSecondBoss};
}  // namespace

void RaidUIMgr::Bind(Binder& layout) {
  TimedHud::Bind(layout);
  layout.Field("_BossHP", _BossHP);
}

void RaidUIMgr::OnStart() {
  SetScreen();
  StopUpdate();
  StartRoutine("UpdateContents_Time", UpdateContents_Time());
  StartRoutine("UpdateContents_Boss", UpdateContents_Boss());
}

void RaidUIMgr::SetScreen() {
  const CSVMgr& sheets = *CSVMgr::Instance();
  const int raid = PlayerMgr::Instance()->_PlayRaidIDX;
  SetTitles(sheets.GetRaidName(sheets.GetRaidType(raid)), sheets.GetRaidDifficultyName(raid));
  _BossHP->Follow(nullptr);
  ClearSteps();
}

void RaidUIMgr::StopUpdate() {
  // The names must match those given to StartRoutine in OnStart.
  StopRoutine("UpdateContents_Time");
  StopRoutine("UpdateContents_Boss");
}

Routine RaidUIMgr::UpdateContents_Time() { co_await UpdateContents(TimedBattle()); }

// Each boss's bar, from the start of its fight until it falls.
Routine RaidUIMgr::UpdateContents_Boss() {
  const RaidMgr& raid = *RaidMgr::Instance();
  const auto& enemies = UnitMgr::Instance()->_EnemyList;
  for (const int fight : kBossFights) {
    // Waits for the phase and not for an enemy to appear, since the packs are enemies too and a
    // boss is set up during the walk before its fight.
    co_await Until([&raid, fight] { return raid._Phase == fight; });
    // The list is held by reference, so the loop sees it become empty when the boss falls.
    while (!enemies.empty()) {
      _BossHP->Follow(enemies[0].Get());
      co_await NextFrame();
    }
    _BossHP->Follow(nullptr);
  }
}

}  // namespace tenfold
