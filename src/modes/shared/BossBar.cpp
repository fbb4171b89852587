/*
 * Draws a boss's name, HP and damage trail from one call of Follow per frame. It keeps no boss
 * between calls: whether the bar is already shown tells it if this is the first frame of a fight.
 */
#include "modes/shared/BossBar.h"

#include <algorithm>

#include "battle/fighters/EnemyMgr.h"
#include "core/sheets/CSVMgr.h"
#include "host/platform/Format.h"
#include "host/runtime/Clock.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Label.h"
#include "host/ui/Sprite.h"

namespace tenfold {
namespace {
const LayoutClass<BossBar> kBossBar("BossBar");
}  // namespace

void BossBar::Bind(Binder& layout) {
  layout.Field("_HPs", _HPs);
  layout.Field("_BossName", _BossName);
  layout.Field("_BossHp", _BossHp);
  layout.Setting("slidingSpeed", slidingSpeed);
}

void BossBar::Follow(const EnemyMgr* boss) {
  if (!boss) {
    Owner().SetShown(false);
    return _HPs[Back]->SetFill(1);
  }
  _BossName->SetText(Format("LV{0} {1}", boss->_LV, CSVMgr::Instance()->GetHeroName(boss->_TableNum)));
  if (!Owner().IsShown()) {  // a boss comes on with a full bar, which follows it from the next frame
    _HPs[Front]->SetFill(1);
    _HPs[Back]->SetFill(1);
    return Owner().SetShown(true);
  }

  const auto share = static_cast<float>(boss->GetRemainHP() / boss->GetMaxHP());
  // At speed 2, a frame of 0.1 seconds closes a fifth of the gap: a trail at 1.0 above a share of
  // 0.5 drops to 0.9. The cap at 1 keeps a long frame from carrying it past the share.
  const float catchUp = std::min(GameClock().Delta() * slidingSpeed, 1.0f);
  _HPs[Front]->SetFill(share);
  _HPs[Back]->SetFill(glm::mix(_HPs[Back]->FillAmount(), share, catchUp));
  _BossHp->SetText(Format("{0} / {1}", ToInt64(boss->GetRemainHP()), ToInt64(boss->GetMaxHP())));
}

}  // namespace tenfold
