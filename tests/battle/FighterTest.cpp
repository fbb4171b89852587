/*
 * Checks the rules of single fighters in a live battle: damage, stats, buffs, targets, skills and
 * the reuse of an enemy slot. The tests set fields directly or strike with hits of known size,
 * then read the outcome. Damage, deaths and level changes show at once, while buffs that run out
 * and casts that end need frames to pass first.
 */
#include "battle/BattleFixture.h"
#include "battle/field/CameraMgr.h"
#include "core/sheets/CSVMgr.h"

namespace tenfold {
namespace {

using State = Unit::NPCState;
using FighterTest = BattleFixture;

// Rows of "Skill" and "Hero".
constexpr int kTaunt = 2;
constexpr int kHeal = 4;
constexpr int kTakeRoot = 22;      // more HP and defence for 12 s
constexpr int kAppleSplitter = 6;  // at one enemy
constexpr int kDoubleCut = 112;
constexpr int kSlime = 56;
constexpr int kToadstool = 59;  // throws

// By the formula tested below, a penetration of 1000 cancels the defence whole, so the given
// damage arrives unreduced.
DamageParam SureHit(double damage, DamageTag tag = DamageTag::Normal) {
  DamageParam hit(-1, -1, tag);
  hit._HitRate = 9999;
  hit._Peneration = 1000;
  hit.SetDamage(damage, false, 1);
  return hit;
}

TEST_F(FighterTest, DamageFollowsTheFormula) {
  Enter();
  const double cut = CSVMgr::Instance()->GetSkillEffectValue(kDoubleCut, 0) / 1000.0;
  const double heal = CSVMgr::Instance()->GetSkillEffectValue(kHeal, 0) / 1000.0;
  struct Case {
    int skill;
    double base, defence, penetration;
    bool critical;
    double amount;
  };
  // The amounts follow base - defence * (1 - penetration / 1000), with the critical factor applied
  // afterwards: 100 - 50 * 0.8 = 60, and 60 * 1.5 = 90. A result below zero becomes 1, while 0.4
  // rounds to 0, and halves round to even, so 2.5 gives 2 and 3.5 gives 4. Penetration beyond 1000
  // adds damage. The heal ignores both the defence and the critical flag.
  const Case cases[] = {
      {-1, 100, 50, 200, false, 60},
      {-1, 100, 50, 200, true, 90},
      {-1, 10, 500, 0, false, 1},
      {-1, 10, 12, 200, false, 0},
      {-1, 2.5, 0, 0, false, 2},
      {-1, 3.5, 0, 0, false, 4},
      {-1, 500, 100, 9999, false, 1400},
      {kDoubleCut, 1100, 100, 0, false, 1000 * cut},
      {kHeal, 101, 50, 0, true, 101 * heal},
  };
  for (const Case& row : cases) {
    DamageParam hit(0, row.skill, DamageTag::Normal);
    hit._Peneration = row.penetration;
    hit.SetDamage(row.base, row.critical, 1.5f);
    EXPECT_NEAR(hit.CalcDamage(row.defence), row.amount, 1e-6) << row.base << " against " << row.defence;
  }
}

TEST_F(FighterTest, StatsAddTheOwnersBonusesAndAMonstersDoNot) {
  Enter([](auto& store, int account) { store.Write(account, "T_Player", {{"Lv", 20}}); });
  WaitForFight();
  Player()._PartyBuff.assign(1, {});
  // Counted in thousandths: 250 on an attack of 1000 adds 250.
  Player()._PartyBuff[0][AbilityType::AddAttackRate] = 250;
  for (Fighter* fighter : std::initializer_list<Fighter*>{&Hero(0), &Enemy(0)}) {
    fighter->_PassiveBuff = {};
    fighter->_ATK = 1000;
    fighter->_Grade = 2;
    fighter->_ActiveBuff[AbilityType::AddAttackValue] = 50;
  }
  const double collection = Player().GetHeroCollectionBuff() + Player().GetHeroGradeBuff() * 50;
  // The base 1000, the 300 and the active buff's 50 count for both sides; the party's 250, the
  // second 1000 and the collection count for the hero alone.
  EXPECT_EQ(Hero(0).GetNormalAttackDamage(), 1000 + 250 + 300 + 1000 + 50 + collection);
  EXPECT_EQ(Enemy(0).GetNormalAttackDamage(), 1000 + 300 + 50);
}

TEST_F(FighterTest, AMonstersAvoidanceIsWorkedOutInDoublePrecision) {
  Enter();
  WaitForFight();
  Player()._PartyBuff.clear();
  // Another source of avoidance would shift the hero's total and hide the effect of rounding.
  ASSERT_EQ(Player().GetPlayerSkillBuff(AbilityType::AddAvoidRate), 0);
  ASSERT_EQ(Hero(0).GetTotalEquipAbility(AbilityType::AddAvoidRate), 0);
  for (Fighter* fighter : std::initializer_list<Fighter*>{&Hero(0), &Enemy(0)}) {
    fighter->_PassiveBuff = {};
    fighter->_ActiveBuff = {};
    fighter->_ActiveBuff[AbilityType::AddAvoidRate] = 300;
    fighter->_Avoid = 5;
  }
  EXPECT_EQ(Hero(0).GetAvoid(), 6) << "1.3 in single precision falls just short, and 6.5 rounds to even";
  EXPECT_EQ(Enemy(0).GetAvoid(), 7);
}

TEST_F(FighterTest, AnEndingBuffLeavesItsHP) {
  Enter();
  HeroMgr& hero = Hero(0);
  const double plain = hero.GetRemainHP();
  hero.SetActiveBuff(kTakeRoot, 0.2f);
  // The second cast is expected to lengthen the first to 0.4, so the buff is still there after 0.3
  // and gone after 0.5.
  hero.SetActiveBuff(kTakeRoot, 0.2f);
  const double buffed = hero.GetRemainHP();
  EXPECT_GT(buffed, plain);
  Wait(0.3);
  EXPECT_GT(hero.GetAddedHP(), 0);
  Wait(0.2);
  EXPECT_EQ(hero.GetAddedHP(), 0);
  EXPECT_EQ(hero.GetRemainHP(), buffed);
}

TEST_F(FighterTest, ABuffThatRunsOutDuringAFrameCountsUntilTheNext) {
  Enter();
  ASSERT_GT(GameClock().Scale(), 0);
  HeroMgr& hero = Hero(0);
  // One and a half frames in scaled game time: half a frame is left after the first and minus half
  // after the second, yet the buff is dropped in the third.
  hero.SetActiveBuff(kTakeRoot, 1.5f * kFrameSeconds * GameClock().Scale());
  Frame();
  Frame();
  EXPECT_GT(hero.GetAddedHP(), 0) << "its timer went below 0 in this frame";
  Frame();
  EXPECT_EQ(hero.GetAddedHP(), 0);
}

TEST_F(FighterTest, AnActiveSkillKeepsATargetThatHasFallen) {
  Enter();
  WaitForFight();
  HeroMgr& hero = Hero(0);
  hero._SkillID = kAppleSplitter;
  hero._SkillCool = 0;
  EnemyMgr& fallen = Enemy(0);
  hero._Enemy = &fallen;
  fallen.SetDamage(SureHit(1e9));
  ASSERT_EQ(fallen.GetState(), State::Dead);
  // Another enemy must be alive, or the later search for a new target would have nothing to find.
  ASSERT_GT(Units().GetEnemyListCnt(), 0);

  EXPECT_TRUE(hero.ActiveSkillCheck());
  EXPECT_EQ(hero._Enemy.Get(), &fallen);
  hero._Enemy = nullptr;
  EXPECT_TRUE(hero.ActiveSkillCheck());
  ASSERT_TRUE(hero._Enemy);
  EXPECT_NE(hero._Enemy->GetState(), State::Dead) << "without a target it takes a living one";
}

TEST_F(FighterTest, GrowingInBattleEndsTheBuffsButKeepsTheBoostAndAHeroOnItsFeet) {
  Enter();
  HeroMgr& hero = Hero(0);
  ASSERT_TRUE(hero._CanStartStat);
  const double attack = hero.GetNormalAttackDamage();
  hero.SetActiveBuff(kTakeRoot, 10);
  hero.SetDamage(SureHit(20));
  const double base = hero._RemainHP;
  ASSERT_GT(hero.GetAddedHP(), 0);

  Player().SetHeroLv(hero._TableNum, 1);
  Units().SetStatus(hero._TableNum);
  EXPECT_EQ(hero.GetAddedHP(), 0);
  EXPECT_EQ(hero.GetRemainHP(), base) << "the buff's HP goes with the buff";
  EXPECT_GT(hero.GetNormalAttackDamage(), attack);

  hero.SetActiveBuff(kTakeRoot, 10);
  // Leaves 20 HP in total while the hero's own part is below zero, so dropping the buff without
  // carrying the total over would leave it dead.
  hero.SetDamage(SureHit(hero.GetRemainHP() - 20));
  ASSERT_LT(hero._RemainHP, 0);
  const double left = hero.GetRemainHP();
  Player().SetHeroLv(hero._TableNum, 2);
  Units().SetStatus(hero._TableNum);
  EXPECT_EQ(hero.GetRemainHP(), left) << "one living on the buff's HP alone keeps it";
}

TEST_F(FighterTest, AnIdleHeroWithATargetIsNotIdleWhileItChases) {
  Enter();
  WaitUntil([] { return Units().GetEnemyListCnt() > 0; });
  for (const auto& hero : Units()._HeroList) {
    ASSERT_EQ(hero->GetState(), State::Idle);
    hero->_Enemy = &Enemy(0);
  }
  // Moved off so that the heroes have to chase it; the phase must not advance meanwhile.
  Enemy(0).Place(Enemy(0).Position() + glm::vec3(5, 0, 5));
  const int phase = Battle::Instance()->_Phase;
  WaitForFight();
  Wait(0.2);
  EXPECT_EQ(Battle::Instance()->_Phase, phase);
  EXPECT_EQ(Hero(0).GetState(), State::Find);
}

TEST_F(FighterTest, AProvokerIsChosenFirstButDoesNotInterruptACaster) {
  Enter();
  WaitForFight();
  EnemyMgr& provoker = Enemy(1);
  provoker.Place(provoker.Position() + glm::vec3(6, 0, 6));
  Hero(0).ActiveSkillStart();

  const double hp = provoker.GetRemainHP();
  provoker.SetDamage(SureHit(5));
  EXPECT_EQ(provoker.GetRemainHP(), hp) << "only active skills count during a cast";

  // The taunt is tagged as an active skill, so it gets through during the cast where the plain hit
  // did not.
  provoker.SetDamage(DamageParam(provoker._TableNum, kTaunt, DamageTag::Active));
  EXPECT_EQ(Hero(1)._Enemy.Get(), &provoker);
  EXPECT_EQ(Hero(0).GetState(), State::ActiveSkill);
  Wait(1);
  EXPECT_FALSE(Units().GetActiveSkill());
}

TEST_F(FighterTest, ACasterThatFallsFreesTheBattlefieldAndTheCamera) {
  Enter();
  WaitForFight();
  Hero(0).ActiveSkillStart();
  ASSERT_FALSE(CameraMgr::Instance()->MainRig().IsShown());
  // Death cuts the cast short, so it has to release the active skill and show the main rig again
  // at once.
  Hero(0).ForceDie();
  EXPECT_FALSE(Units().GetActiveSkill());
  EXPECT_TRUE(CameraMgr::Instance()->MainRig().IsShown());
  EXPECT_EQ(Units().GetHeroListCnt(), 2);
}

TEST_F(FighterTest, ASlotStrikesAsAThrowerAndAfterwardsAsABrawler) {
  Enter();
  WaitUntil([] { return Battle::Instance()->GetState() == Battle::GameState::Ready; });
  Battle::Instance()->SetState(Battle::GameState::Idle);
  for (const int row : {kToadstool, kSlime}) {
    // Restores the HP, so that a loss from the first row's blow is not taken for the second's.
    for (const auto& hero : Units()._HeroList) hero->InitHP(true);
    EnemyMgr& enemy = Enemy(0);
    enemy.SetEnemy(row);
    enemy.InitHP();
    enemy.Place(Hero(0).Position() + glm::vec3(2, 0, 2));
    enemy.BattleStart();
    WaitUntil([&] { return enemy._Hero->GetRemainHP() < enemy._Hero->GetMaxHP(); }, 6, "a blow");
    // The same object serves the next row, so the thrower has to fall before the slot is set up as
    // a brawler.
    enemy.SetDamage(SureHit(1e9));
    EXPECT_EQ(Units().GetEnemyListCnt(), 0);
  }
}

}  // namespace
}  // namespace tenfold
