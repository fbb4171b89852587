/*
 * Checks the long-term loop of the game: rebirth and its skills, names, level-ups, gains made
 * while away, and the attendance calendar. Accounts are written straight into the server's store
 * before the game starts, then changed by taps or through the player's state. Expected values come
 * from the sheets where possible and otherwise from small tables worked out by hand. Many tests
 * end by comparing the game with the server, and those about rewards leave and return to show that
 * nothing is paid twice.
 */
#include "battle/stage/StageMgr.h"
#include "common/NameCases.h"
#include "core/popups/TwoButtonMgr.h"
#include "core/sheets/CSVMgr.h"
#include "core/types/Items.h"
#include "host/runtime/Runtime.h"
#include "host/ui/Label.h"
#include "host/ui/Sprite.h"
#include "host/ui/Tween.h"
#include "player/attendance/AttendanceMgr.h"
#include "player/offline/OfflineGains.h"
#include "player/profile/LvUPEffectMgr.h"
#include "player/rebirth/RebirthMgr.h"
#include "player/rebirth/ResurrectionItem.h"
#include "player/rebirth/ResurrectionMgr.h"
#include "player/state/PlayerMgr.h"
#include "playtest/Playtest.h"

namespace tenfold {
namespace {

using server::AccountStore;

constexpr double kHour = 3600;

PlayerMgr& Player() { return *PlayerMgr::Instance(); }
double Balance(PaymentType slot) { return Player().GetResource(slot); }

/// Four heroes of level 100 at stage 51, with gold in their pockets.
Session::Preparation Veteran(int rebirths, int diamonds = 0, int stones = 0) {
  // Captures the numbers by value, since the preparation runs after this function has returned.
  // Settled comes first so that the writes below override what it sets.
  return [=](AccountStore& store, int account) {
    accounts::Settled(store, account);
    store.Write(account, "T_Player", {{"Resurrection", rebirths}, {"Lv", 30}, {"FairyLv", 12}});
    // Stored levels and stages count from 0: 99 is level 100, and 50 further down is stage 51.
    for (int hero = 0; hero < kPartySize; ++hero) store.SetHero(account, hero, 99);
    store.SetParty(account, {0, 1, 2, 3});
    store.SetStage(account, 50);
    store.SetBalance(account, PaymentType::Gold, 1e9);
    store.SetBalance(account, PaymentType::FreeCash, diamonds);
    store.SetBalance(account, PaymentType::RebirthStone, stones);
  };
}

class IdleLoop : public Playtest {
 protected:
  int CountMail(int itemType, int itemId, int amount) {
    int count = 0;
    // Borrows the preparation step to read the store. The count is captured by reference and
    // filled in before Prepare returns.
    Prepare([&](AccountStore& store, int account) { count = store.CountMail(account, itemType, itemId, amount); });
    return count;
  }
};

TEST_F(IdleLoop, ARebirthTradesThisLifeForStonesAndPaysNothingForTheRunningFight) {
  // One diamond short of the 50 that the paid rebirth costs.
  Begin(Veteran(0, 49));
  // Gold gathered in the fight but not yet paid out. The balance of 0 after the rebirth shows that
  // neither it nor the old gold is carried over.
  StageMgr::Instance()->SetData(Battle::kGold, 5000);
  Tap("BottomUIMgr/Rebirth");
  Wait(0.5);
  // Passes if the button cannot be tapped, and also if the tap opens no question.
  EXPECT_FALSE(TryTap("RebirthMgr/PaidRebirth") && TwoButtonMgr::Instance()->IsShowing());
  Tap("RebirthMgr/Rebirth");
  Tap("TwoButtonMgr/Cancel");
  // Cancelling must change nothing; if it did, the checks after the second attempt would prove
  // little.
  ASSERT_EQ(Player().GetStageFull(), 50);

  Tap("RebirthMgr/Rebirth");
  Tap("TwoButtonMgr/OK");
  EXPECT_EQ(Balance(PaymentType::Gold), 0);
  EXPECT_EQ(Balance(PaymentType::RebirthStone), 100);
  EXPECT_EQ(Balance(PaymentType::FreeCash), 49);
  EXPECT_EQ(Player().GetResurrection(), 1);
  EXPECT_EQ(Player().GetStageFull(), 0);
  EXPECT_EQ(Player().GetBestStage(), 50);
  EXPECT_EQ(Player().GetHeroLv(3), 0);
  EXPECT_EQ(Player().GetFairyLv(), 0);
  Tap("OneButtonMgr/OK");
  ExpectNoMismatch();
}

TEST_F(IdleLoop, DiamondsDoubleTheStonesAndTheTutorialGivesThatForNothing) {
  Begin(Veteran(0, 60));
  Tap("BottomUIMgr/Rebirth");
  Tap("RebirthMgr/PaidRebirth");
  Tap("TwoButtonMgr/OK");
  EXPECT_EQ(Balance(PaymentType::RebirthStone), 200);
  // The price is 50, so 60 leaves 10, and the stones are 200 instead of the 100 of a free rebirth.
  EXPECT_EQ(Balance(PaymentType::FreeCash), 10);
  ExpectNoMismatch();

  Leave();
  // Prepares the same account afresh, so the balances start over. The tutorial's bonus must give
  // 200 stones and leave all 60 diamonds.
  Begin(Veteran(0, 60));
  RebirthMgr::Instance()->Free_RebirthBonus();
  EXPECT_EQ(Balance(PaymentType::RebirthStone), 200);
  EXPECT_EQ(Balance(PaymentType::FreeCash), 60);
  ExpectNoMismatch();
}

TEST_F(IdleLoop, ClosingTheGameKeepsWhatTheRunningFightHasGathered) {
  constexpr double kGathered = 1e15;
  Begin(accounts::Settled);
  StageMgr::Instance()->SetData(Battle::kGold, kGathered);
  Leave();
  LogIn();
  // The one per cent leaves room for other gold the account has or earns.
  EXPECT_NEAR(Balance(PaymentType::Gold), kGathered, kGathered / 100);
}

TEST(RebirthSkillPrice, SumsTheLevelsInSinglePrecision) {
  // The first bound is the level already held and is not paid for; -1 means not yet bought. Here
  // levels 0 to 9 cost 10 x 100 + 10 x 45 = 1450; in the next line levels 26 to 29 cost 400 + 10 x
  // 110 = 1500.
  EXPECT_EQ(ResurrectionItem::PriceOfLevels(100, 10, -1, 9), 1450);
  EXPECT_EQ(ResurrectionItem::PriceOfLevels(100, 10, 25, 29), 1500);
  const int large = ResurrectionItem::PriceOfLevels(1'000'001, 10'001, 300, 310);
  EXPECT_NEAR(large, 40'553'065, 128);
  // The exact sum is 10 x 1,000,001 + 10,001 x 3055 = 40,553,065. Above 2^25 a float holds only
  // multiples of 4, so it cannot hit this number. A change to exact integers would alter the price
  // and fail here.
  EXPECT_NE(large, 40'553'065);
}

TEST_F(IdleLoop, RebirthSkillsAreBoughtUpToTheirMaximumAndOnlyWhenOpen) {
  Begin(Veteran(1, 5000, 1'000'000));
  const CSVMgr& sheets = *CSVMgr::Instance();
  const auto skillAt = [&](int tab, int row) { return Player().GetPlayerSkillIDX(sheets.GetPlayer_Skill(tab, row)); };
  const int basic = skillAt(RebirthSkillType::Normal, 0);
  const int premium = skillAt(RebirthSkillType::Premium, 0);
  const int locked = skillAt(RebirthSkillType::Premium, 4);
  // The veteran has one rebirth, so this row is locked only if the sheet asks for more. The
  // assertion guards the later checks against a changed sheet.
  ASSERT_GT(sheets.GetPlayerSkillRebirthCount(locked), 1);

  Tap("TopBar/RebirthSkills");
  Tap("ResurrectionMgr/0/BuyOne");
  Tap("ResurrectionMgr/0/BuyTen");
  double paid = 0;
  // Eleven levels are bought, one and then ten. As a skill starts at -1, that ends at level 10,
  // and the prices of levels 0 to 10 are due.
  for (int level = 0; level <= 10; ++level) paid += sheets.GetPlayerSkillEnchantTotalPriceValue(basic, level);
  EXPECT_EQ(Player().GetPlayerSkillEnchant(basic), 10);
  EXPECT_EQ(Balance(PaymentType::RebirthStone), 1'000'000 - paid);
  EXPECT_EQ(Player().GetPlayerSkillBuff(sheets.GetPlayerSkillAbilityType(basic)),
            sheets.GetPlayerSkillAbilityTotalValue(basic, 10));

  const int highest = sheets.GetPlayerSkillMaxEnchant(premium);
  // Starting from -1, this leaves the skill two levels below its maximum. Buying ten must then
  // stop at the maximum and charge for those two levels alone.
  Player().AddPlayerSkillEnchant(premium, highest - 1);
  Tap("ResurrectionMgr/Premium");
  Tap("ResurrectionMgr/0/BuyTen");
  // Diamonds are not taken until the question is confirmed.
  EXPECT_EQ(Balance(PaymentType::FreeCash), 5000);
  Tap("TwoButtonMgr/OK");
  EXPECT_EQ(Player().GetPlayerSkillEnchant(premium), highest);
  EXPECT_EQ(Balance(PaymentType::FreeCash), 5000 - sheets.GetPlayerSkillEnchantTotalPriceValue(premium, highest - 1) -
                                                sheets.GetPlayerSkillEnchantTotalPriceValue(premium, highest));
  const auto caption = [](const char* tab) { return dynamic_cast<Label*>(screen::Find(tab))->color; };
  EXPECT_EQ(caption("ResurrectionMgr/Premium/Caption"), kBlack);
  EXPECT_EQ(caption("ResurrectionMgr/Basic/Caption"), Color(0.85f, 0.75f, 0.53f, 1));
  // Row 0 is at its maximum and row 4 is locked, so neither may open the question.
  for (const char* refused : {"ResurrectionMgr/0/BuyOne", "ResurrectionMgr/4/BuyOne"}) {
    ScrollTo("ResurrectionMgr/Scroll", refused);
    Tap(refused);
    EXPECT_FALSE(TwoButtonMgr::Instance()->IsShowing()) << refused;
  }
  // A locked row does not write its prices: what the row showed before stays.
  auto* lockedPrice = dynamic_cast<Label*>(screen::Find("ResurrectionMgr/4/BuyOne/Price"));
  lockedPrice->SetText("earlier");
  ResurrectionMgr::Instance()->GetResurrectionItem(4)->SetScreen();
  EXPECT_EQ(lockedPrice->Text(), "earlier");

  Back();
  Tap("TopBar/RebirthSkills");
  // Reopening must go back to the first tab, although the premium tab was open at closing.
  EXPECT_EQ(ResurrectionMgr::Instance()->GetSelectTab(), RebirthSkillType::Normal);
  ExpectNoMismatch();
}

TEST_F(IdleLoop, ANicknameMayContainABannedWordButNotBeOneNorHideALetterNorPassForAnotherAccountsDefaultName) {
  Begin(accounts::Settled);
  const std::string given = Player().GetName();
  Tap("TopBar/Profile");
  // The rows depend on each other: a refused name keeps the one accepted before it, so the fourth
  // still expects "badminton{0}". That name holds "admin" inside a longer word, which is allowed.
  // The last row restores the account's own default name, which the loop over the refused names
  // relies on.
  for (const auto& [typed, kept] :
       {std::pair<std::string, std::string>{"", given},
        {"admin", given},
        {"badminton{0}", "badminton{0}"},
        {given + "7", "badminton{0}"},  // another account's default name, which the server refuses
        {"Wayfarers", "Wayfarers"},
        {"Wayfarer" + std::to_string(Player().GetIDX()), "Wayfarer" + std::to_string(Player().GetIDX())}}) {
    Type("ProfileMgr/Name", typed);
    Tap("ProfileMgr/Rename");
    EXPECT_EQ(Player().GetName(), kept);
  }
  // What the server refuses is not sent: a letter that draws nothing, or what passes for another's default name.
  std::vector<std::string> refused = InvisibleNames();
  // Look-alikes of the next account's default name, not of this one's, which the player may use.
  for (const std::string& alike : LookAlikes(Player().GetIDX() + 1)) refused.push_back(alike);
  for (const std::string& typed : refused) {
    Type("ProfileMgr/Name", typed);
    Tap("ProfileMgr/Rename");
    EXPECT_EQ(Player().GetName(), DefaultName(Player().GetIDX())) << testing::PrintToString(typed);
  }
  for (const std::string& typed : kOrdinaryNames) {
    Type("ProfileMgr/Name", typed);
    Tap("ProfileMgr/Rename");
    EXPECT_EQ(Player().GetName(), typed);
  }
  ExpectNoMismatch();
}

TEST_F(IdleLoop, TheLevelUpNoticeStaysFiveSecondsAfterTheLastLevel) {
  Begin(accounts::Settled);
  // Stopping the game clock shows that the notice counts real time.
  GameClock().SetScale(0);
  const auto levelUp = [] { Player().AddEXP(CSVMgr::Instance()->GetPlayerNeedExp()); };
  levelUp();
  Wait(3);
  levelUp();
  Wait(4.5);
  // By now 7.5 seconds have passed since the first level but 4.5 since the second, so the second
  // must have restarted the count. One second later it is 5.5.
  EXPECT_TRUE(screen::Shows("LvUPEffectMgr/'10%'"));
  Wait(1);
  EXPECT_FALSE(LvUPEffectMgr::Instance()->IsShowing());
}

TEST_F(IdleLoop, TheLevelUpNoticeMovesOnRealTimeOnlyWhileTheGameStands) {
  Begin(accounts::Settled);
  for (const float scale : {1.0f, 0.0f}) {
    GameClock().SetScale(scale);
    Player().AddEXP(CSVMgr::Instance()->GetPlayerNeedExp());
    Wait(1.5);
    const auto tweens = LvUPEffectMgr::Instance()->Owner().AllBelow<Tween>();
    // Without tweens the loop below would check nothing and pass.
    ASSERT_FALSE(tweens.empty());
    for (const Ref<Tween>& tween : tweens) EXPECT_EQ(tween->onGameTime, scale > 0) << scale;
  }
}

TEST_F(IdleLoop, OfflineStagesAreBoundByRebirthTheBestStageAndTwelveHours) {
  const struct {
    double hours;
    int rebirths, belowBest, stages, boxes;
  } cases[] = {{3, 0, 500, 0, 0},     {3, 1, 500, 30, 6},   {3, 1, 12, 12, 6}, {3, 1, 0, 0, 0},
               {20, 1, 500, 120, 24}, {0.25, 1, 500, 2, 0}, {-1, 1, 500, 0, 0}};
  Prepare(Veteran(0));
  LogIn();
  Player().SetFairyWorkTime(1e9);
  for (const auto& [hours, rebirths, belowBest, stages, boxes] : cases) {
    SCOPED_TRACE(testing::Message() << hours << " h, " << belowBest << " below the best");
    Player().SetResurrection(rebirths);
    // Sets the best stage relative to the current one, so belowBest is the room left to climb.
    Player().SetAchievementValue(AchieveType::Normal, GoalType::BestStage, Player().GetStageFull() + belowBest);
    const OfflineGains gains = OfflineGains::Until(1e9 + hours * kHour, Player());
    EXPECT_EQ(gains.stages, stages);
    EXPECT_EQ(gains.boxes, boxes);
    // Gold follows the whole absence and is not cut at twelve hours; a clock set back pays 0, not
    // a negative sum.
    EXPECT_DOUBLE_EQ(gains.gold, std::max(0.0, hours) * kHour / Player().GetFairyTime() * Player().GetFairyReward());
  }
}

TEST_F(IdleLoop, EightHoursAwayArePaidOnce) {
  constexpr int kAfternoonGreetingText = 2390;
  constexpr int kOfflineTreasure = 17;
  Prepare(Veteran(1));
  Prepare([this](AccountStore& store, int account) {
    // Puts the stage back to 5 after the veteran's 50 was set. Eight hours would bring 80 stages,
    // but the best stage stops the climb at 50. The work time starts now, so that the absence is
    // measured from here.
    store.Write(account, "T_Player", {{"Stage", 5}, {"FairyWorkTime", backend->clock.Now()}});
  });
  Leave(8);
  LogIn();
  WaitForScene("OfflineReward");
  EXPECT_TRUE(screen::Reads(TextOf(kAfternoonGreetingText)));
  const double perSecond = Player().GetFairyReward() / Player().GetFairyTime();
  Tap("OfflineRewardText/Next");
  // Ten seconds' worth of gold is allowed for the time that passes around the login.
  EXPECT_NEAR(Balance(PaymentType::Gold), 1e9 + 8 * kHour * perSecond, 10 * perSecond);
  EXPECT_EQ(Player().GetStageFull(), 50);
  const double gold = Balance(PaymentType::Gold);

  Leave();
  EnterStage();
  EXPECT_NEAR(Balance(PaymentType::Gold), gold, 20 * perSecond);
  // Two boxes an hour make 16, sent as a single mail. The count is taken after the second login,
  // which must not have sent another.
  EXPECT_EQ(CountMail(ItemType::Treasure, kOfflineTreasure, 16), 1);
  ExpectNoMismatch();
}

TEST_F(IdleLoop, TheNextDayOpensTheCalendarAndMailsItsRewardOnce) {
  Begin(Veteran(0));
  Wait(5);
  EXPECT_FALSE(AttendanceMgr::Instance()->IsShowing());

  Leave(24);
  EnterStage();
  WaitUntil([] { return AttendanceMgr::Instance()->IsShowing(); });
  EXPECT_TRUE(screen::Reads("Day 2"));
  Tap("AttendanceMgr/Day1");
  EXPECT_TRUE(screen::Shows("ToolTipMgr/Window"));

  Leave();
  EnterStage();
  Wait(5);
  EXPECT_FALSE(AttendanceMgr::Instance()->IsShowing());
  const CSVMgr& sheets = *CSVMgr::Instance();
  // The sheet counts days from 0, so 1 is the reward of day 2. Still one mail after coming back on
  // the same day.
  EXPECT_EQ(CountMail(sheets.GetAttendanceRewardType(1), sheets.GetAttendanceRewardIDX(1),
                      sheets.GetAttendanceRewardCount(1)),
            1);
}

TEST_F(IdleLoop, AShortMonthHidesItsSpareCellsAndEndsOnItsLastDay) {
  Begin(accounts::Settled);
  CSVMgr::Instance()->LoadAttendance("header\n0,2,0,0,1,10\n1,2,1,0,1,20\n2,2,2,0,1,30\n");  // Three days of March.
  // Far more than the sheet's three days, so the calendar has to stop at the last one, day 3.
  Player().SetAttendance(20);
  Tap("TopBar/Menu");
  Tap("SideMenu/Attendance");
  EXPECT_TRUE(screen::Reads("Day 3"));
  EXPECT_TRUE(screen::Shows("AttendanceMgr/Day3"));
  EXPECT_FALSE(screen::Shows("AttendanceMgr/Day4"));
}

TEST_F(IdleLoop, EachDayDrawsItsRewardOnItsOwnPictureAndAKindWithoutOneKeepsThePreviousPicture) {
  Begin(accounts::Settled);
  // Makes the first day today, so the "Today" picture must match that of Day1.
  Player().SetAttendance(0);
  const auto open = [](std::string_view days) {
    CSVMgr::Instance()->LoadAttendance(std::string("header\n") + std::string(days));
    AttendanceMgr::Instance()->Show();
  };
  const auto sprite = [](const std::string& path) {
    return dynamic_cast<Sprite*>(screen::Find("AttendanceMgr/" + path));
  };
  // The third column is the kind and the fourth the item: kind 0 with 7 draws "Item7", kind 2 with
  // 5 draws "Artifact5".
  open("0,2,0,7,1\n1,2,1,3,1\n2,2,2,5,1\n3,2,4,17,1\n");  // Goods, hero, artifact, treasure in March.
  struct Day {
    std::string cell, item, artifact;
    bool face;
  };
  for (const Day& day : {Day{"Day1", "Item7", "", false}, Day{"Day2", "", "", true},
                         Day{"Day3", "", "Artifact5", false}, Day{"Day4", "TreasureChest_01", "", false}}) {
    SCOPED_TRACE(day.cell);
    // The pictures a reward does not use must be empty, so that one cell never shows two rewards.
    EXPECT_EQ(sprite(day.cell + "/Item")->SpriteName(), day.item.empty() ? "Empty" : day.item);
    EXPECT_EQ(sprite(day.cell + "/Artifact")->SpriteName(), day.artifact.empty() ? "Empty" : day.artifact);
    EXPECT_EQ(sprite(day.cell + "/Face")->GetTexture() != nullptr, day.face);
  }
  EXPECT_EQ(sprite("Today/Item")->SpriteName(), "Item7");
  AttendanceMgr::Instance()->Click_Close();

  // These four kinds have no picture, so the cells must still show what the first sheet drew. The
  // checks below therefore depend on that sheet having been opened before.
  open("0,2,3,1,1\n1,2,5,0,1\n2,2,7,0,1\n3,2,6,0,1\n");  // Speed, experience, auto skill, draw.
  EXPECT_EQ(sprite("Today/Item")->SpriteName(), "Item7");
  EXPECT_NE(sprite("Day2/Face")->GetTexture(), nullptr);
  EXPECT_EQ(sprite("Day3/Artifact")->SpriteName(), "Artifact5");
  EXPECT_EQ(sprite("Day4/Item")->SpriteName(), "TreasureChest_01");
}

}  // namespace
}  // namespace tenfold
