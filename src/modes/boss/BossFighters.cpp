#include "battle/fighters/EnemyMgr.h"
#include "battle/fighters/HeroMgr.h"
#include "core/sheets/CSVMgr.h"
#include "host/runtime/markup/Binder.h"

namespace tenfold {
namespace {

/// A hero before the boss fights by the common rules.
class BossHeroMgr final : public HeroMgr {};

/// The boss: a monster of the stage's grade with an active skill and several times the HP.
class BossEnemyMgr final : public EnemyMgr {
 public:
  void SetStatus() override {
    EnemyMgr::SetStatus();
    _Grade = GradeOfStage();
    LearnActiveSkill();
    StartCooldowns();
  }

  void InitHP() override {
    EnemyMgr::InitHP();
    _MaxHP *= CSVMgr::Instance()->GetBossHpMultiply() / 1000 + 1;
    _RemainHP = GetMaxHP();
  }
};

const LayoutClass<BossHeroMgr> kBossHeroMgr("BossHeroMgr");
const LayoutClass<BossEnemyMgr> kBossEnemyMgr("BossEnemyMgr");

}  // namespace
}  // namespace tenfold
