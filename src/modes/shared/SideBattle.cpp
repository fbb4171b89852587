/*
 * Runs what timed side battles have in common. A phase change reaches PlayPhase only while there
 * is no result, enemies fill the register's slots one at a time, and CountDown fails the battle
 * when its time is gone. NextStage lets Conclude run once.
 */
#include "modes/shared/SideBattle.h"

#include <algorithm>
#include <utility>

#include "battle/field/UnitMgr.h"
#include "battle/fighters/EnemyMgr.h"
#include "core/popups/OneButtonMgr.h"
#include "core/popups/TwoButtonMgr.h"
#include "host/runtime/Clock.h"
#include "host/runtime/Object.h"

namespace tenfold {

void SideBattle::CheckPhase() {
  Battle::CheckPhase();
  if (!IsDecided()) PlayPhase();
}

void SideBattle::NextStage() {
  // The flag is set before Conclude starts, so a repeated call does nothing, even one made from
  // inside Conclude.
  if (!std::exchange(_Concluded, true)) Conclude();
}

Routine SideBattle::SetEnemy(ZoneContent content, int episode) {
  constexpr int kWideRing = 0;
  UnitMgr::Instance()->SetEnemyPosition(kWideRing);
  co_await BringIn(ZoneEnemies(content, episode, ZoneNumber()), 0, ZoneCentre());
  BattleStartAfter(1);
}

Routine SideBattle::BringIn(List<int> enemies, int firstSlot, glm::vec3 centre) {
  constexpr float kSecondsApart = 0.2f;
  UnitMgr& units = *UnitMgr::Instance();
  // With 10 slots, a firstSlot of 8 and 5 enemies, only 2 are placed; a firstSlot of 10 places
  // none.
  const int count = std::min(enemies.Count(), units.GetEnemyMgrCnt() - firstSlot);
  for (int i = 0; i < count; ++i) {
    co_await GameSeconds(kSecondsApart);
    EnemyMgr& enemy = *units.GetEnemyMgr(firstSlot + i);
    enemy.SetEnemy(enemies[i]);
    enemy.Place(centre + units.GetEnemyRandomPosition());
    enemy.Owner().Face(ZoneCentre());
  }
  for (const auto& enemy : units._EnemyList) enemy->InitHP();
}

void SideBattle::CountDown() {
  constexpr int kFirstWalk = 2;
  if (_Phase < kFirstWalk || IsDecided()) return;
  _RemainTime = std::max(_RemainTime - GameClock().Delta(), 0.0f);
  // The clamp above makes the time exactly 0 once it is used up, so the equality test is enough.
  if (_RemainTime == 0) Finish(BattleResult::Fail);
}

void SideBattle::Leave() {
  if (OneButtonMgr::Instance()->isOpen) OneButtonMgr::Instance()->Click_Close();
  if (TwoButtonMgr::Instance()->isOpen) TwoButtonMgr::Instance()->Click_Close();
  FadeToStage();
}

}  // namespace tenfold
