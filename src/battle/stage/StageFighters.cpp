#include "battle/field/UnitMgr.h"
#include "battle/fighters/EnemyMgr.h"
#include "battle/fighters/HeroMgr.h"
#include "host/runtime/markup/Binder.h"

namespace tenfold {
namespace {

/// A hero on the road, who lets a god finish before casting.
class StageHeroMgr final : public HeroMgr {
 public:
  bool ActiveSkillCheck() override { return !UnitMgr::Instance()->GetTempleSkill() && HeroMgr::ActiveSkillCheck(); }
};

/// A monster on the road, whose grade is the stage's.
class StageEnemyMgr final : public EnemyMgr {
 public:
  void SetStatus() override {
    EnemyMgr::SetStatus();
    _Grade = GradeOfStage();
  }
};

const LayoutClass<StageHeroMgr> kStageHeroMgr("StageHeroMgr");
const LayoutClass<StageEnemyMgr> kStageEnemyMgr("StageEnemyMgr");

}  // namespace
}  // namespace tenfold
