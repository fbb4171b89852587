#include "modes/boss/BossUIMgr.h"

#include "battle/field/UnitMgr.h"
#include "battle/fighters/EnemyMgr.h"
#include "core/popups/ToolTipMgr.h"
#include "core/sheets/CSVMgr.h"
#include "host/platform/Format.h"
#include "host/runtime/Clock.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Label.h"
#include "host/ui/Sprite.h"
#include "hud/bars/BottomUIMgr.h"
#include "player/state/PlayerMgr.h"

namespace tenfold {
namespace {
const LayoutClass<BossUIMgr> kBossUIMgr("BossUIMgr");
}  // namespace

void BossUIMgr::Bind(Binder& layout) {
  layout.Field("labels", labels);
  layout.Field("bossHp", bossHp);
  layout.Field("spriteHPs", spriteHPs);
  layout.Field("newbeeIcon", newbeeIcon);
  layout.Setting("slidingSpeed", slidingSpeed);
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
  SetNewbeeIcon(CSVMgr::Instance()->IsNewBee(player.GetStageFull() + 1, player.GetResurrection()));
  RestartRoutine("UpdateContents", UpdateContents());
}

void BossUIMgr::SetNewbeeIcon(bool isActive) { newbeeIcon->SetShown(isActive); }

Routine BossUIMgr::UpdateContents() {
  for (;;) {
    const auto& enemies = UnitMgr::Instance()->_EnemyList;
    bossHp->SetShown(!enemies.empty());
    if (!enemies.empty()) ShowBoss(*enemies[0]);
    co_await NextFrame();
  }
}

void BossUIMgr::ShowBoss(const EnemyMgr& boss) {
  const auto share = static_cast<float>(boss.GetRemainHP() / boss.GetMaxHP());
  const float catchUp = std::min(GameClock().Delta() * slidingSpeed, 1.0f);
  spriteHPs[kFront]->SetFill(share);
  spriteHPs[kTrail]->SetFill(glm::mix(spriteHPs[kTrail]->FillAmount(), share, catchUp));
  labels[kHp]->SetText(Format("{0} / {1}", ToInt64(boss.GetRemainHP()), ToInt64(boss.GetMaxHP())));
  labels[kName]->SetText(Format("LV{0} {1}", boss._LV, CSVMgr::Instance()->GetHeroName(boss._TableNum)));
}

void BossUIMgr::Click_NewBee() {
  constexpr int kTitleText = 2538;
  constexpr int kBodyText = 2539;
  ToolTipMgr::Instance()->ShowLanguage(newbeeIcon->WorldPosition(), kTitleText, kBodyText);
}

}  // namespace tenfold
