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
}  // namespace

void RaidUIMgr::Bind(Binder& layout) {
  TimedHud::Bind(layout);
  layout.Field("_BossHP", _BossHP);
}

void RaidUIMgr::SetScreen() {
  const CSVMgr& sheets = *CSVMgr::Instance();
  const int raid = PlayerMgr::Instance()->_PlayRaidIDX;
  SetTitles(sheets.GetRaidName(sheets.GetRaidType(raid)), sheets.GetRaidDifficultyName(raid));
}

void RaidUIMgr::OnFrame() {
  const auto& enemies = UnitMgr::Instance()->_EnemyList;
  _BossHP->Follow(RaidMgr::Instance()->IsBossFight() && !enemies.empty() ? enemies[0].Get() : nullptr);
}

}  // namespace tenfold
