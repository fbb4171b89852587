/*
 * Plays stages at speeds 1 and 3: a first run with its boss, a defeat with its reload, a tapped
 * skill and the temple skill. Each test enters with an account, waits for the state it needs, acts
 * through taps or direct calls where it has to, and ends by checking for mismatches.
 */
#include "battle/BattleFixture.h"
#include "battle/stage/StageMgr.h"
#include "battle/temple/UserSkillMgr.h"
#include "core/sheets/CSVMgr.h"
#include "host/ui/Sprite.h"
#include "host/ui/Widget.h"
#include "hud/bars/BottomUIMgr.h"
#include "playtest/Screen.h"

namespace tenfold {
namespace {

using StageTest = BattleAtSpeed;
INSTANTIATE_TEST_SUITE_P(AtSpeed, StageTest, testing::Values(1, 3), testing::PrintToStringParamName());

TEST_P(StageTest, TheStartersPlayTheFirstRunAndBeatItsBoss) {
  Enter();
  const double gold = Player().GetResource(PaymentType::Gold);
  // Stops on a defeat too, so a lost run fails at the next line instead of after the full 900.
  WaitUntil([] { return Player().GetStageFull() == 9 || Battle::Instance()->_Result == BattleResult::Fail; }, 900);
  ASSERT_EQ(Player().GetStageFull(), 9);
  EXPECT_GT(Player().GetResource(PaymentType::Gold), gold);
  EXPECT_GT(Player().GetLv(), 0);
  Wait(2);

  EnterBoss();
  WaitForScene("Stage", 120);
  EXPECT_EQ(Player().GetStageFull(), 10);
  ExpectNoMismatch();
}

TEST_P(StageTest, ADefeatLoadsTheSameStageAgain) {
  Enter([](auto& store, int account) { store.SetStage(account, 402); });
  // The reference turns empty when the old stage is destroyed, which tells the reload apart from
  // the same stage still running.
  const Ref<StageMgr> lost = StageMgr::Instance();
  WaitUntil([&] { return lost->_Result == BattleResult::Fail; }, 120, "the defeat");
  WaitUntil([&] { return !lost; }, 4, "the reload");
  WaitForFight();
  EXPECT_EQ(Player().GetStageFull(), 402);
  EXPECT_EQ(Units().GetHeroListCnt(), 3);
  ExpectNoMismatch();
}

TEST_P(StageTest, ATappedSkillStrikesEveryEnemy) {
  Enter([](auto& store, int account) { store.SetStage(account, 8); });
  WaitUntil([] { return Hero(0).ActiveSkillCheck(); });
  Tap("Party0/Skill");
  ASSERT_EQ(Units().GetActiveSkill().Get(), &Hero(0));
  EXPECT_FALSE(Hero(0).ActiveSkillCheck());

  List<double> before;
  const auto enemies = Units().Enemies();
  for (const auto& enemy : enemies) {
    before.push_back(enemy->GetRemainHP());
    // No enemy may dodge, as a loss of HP is expected on each.
    enemy->_Avoid = 0;
  }
  Wait(1.6 / GetParam());
  for (int i = 0; i < enemies.Count(); ++i) EXPECT_LT(enemies[i]->GetRemainHP(), before[i]);
  EXPECT_FALSE(Units().GetActiveSkill());
  ExpectNoMismatch();
}

TEST_P(StageTest, TheTempleSkillStrikesOnceForADoubleTap) {
  Enter([](auto& store, int account) {
    constexpr int kSunToken = 14;
    store.Write(account, "T_Player", {{"Temple", 0}});
    store.SetBalance(account, kSunToken, 12);
  });
  WaitUntil([] { return Player().GetTempleCoolPer() <= 0 && Units().GetEnemyListCnt() > 1; }, 90);
  WaitForFight();
  for (const auto& hero : Units()._HeroList) hero->_ATK = 0;
  for (const auto& enemy : Units()._EnemyList) {
    // Enough HP to outlast the strike; with the heroes' attack at 0, what is lost later measures
    // the temple skill.
    enemy->_MaxHP = enemy->_RemainHP = 1e6;
    enemy->_ATK = enemy->_DEF = 0;
  }
  Wait(0.3);

  UserSkillMgr::Instance()->UseUserSkill();
  EXPECT_EQ(BottomUIMgr::Instance()->SpriteSkillReady().SpriteName(), "");
  // This second use, right after the direct call, must do nothing: one strike takes about 4000,
  // two would take 8000.
  Tap("BottomUIMgr/TempleSkill");
  // With the cooldown cleared, the running temple skill is what holds the hero's own skill back.
  Hero(0)._SkillCool = 0;
  EXPECT_FALSE(Hero(0).ActiveSkillCheck());
  Wait(2.4 / GetParam());
  constexpr double kFirstGradeDamage = 4000;
  for (const auto& enemy : Units()._EnemyList) EXPECT_NEAR(1e6 - enemy->GetRemainHP(), kFirstGradeDamage, 50);
  EXPECT_TRUE(Hero(0).ActiveSkillCheck());

  // Iterates over a copy, since a death takes the hero out of the list.
  for (const auto& hero : List(Units()._HeroList)) hero->ForceDie();
  // With no hero left, the average must come out as 0 rather than as a division by zero.
  EXPECT_EQ(UserSkillMgr::Instance()->GetHeroLvAverage(), 0);
  ExpectNoMismatch();
}

}  // namespace
}  // namespace tenfold
