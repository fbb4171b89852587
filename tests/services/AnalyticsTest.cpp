#include <set>

#include "player/PlayerTest.h"
#include "services/analytics/AttributionTokens.h"
#include "services/analytics/SocialEvents.h"

namespace tenfold {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using ::testing::StartsWith;

class Analytics : public PlayerTest {
 protected:
  Analytics() {
    player.SetName("Ada");
    player.SetChannel(2);
    system._Version = 7;
  }

  std::vector<std::string> Heard(double seconds = 30) {
    Wait(seconds);
    return std::exchange(reports, {});
  }
};

TEST_F(Analytics, EventsLeaveInOrderEveryThreeRealSeconds) {
  GameClock().SetScale(0);
  system.Tracker_Shop(33);
  system.Tracker_TutorialState(TutorialTrackingType::Hero_Gacha11);
  EXPECT_THAT(Heard(2.8), IsEmpty());
  EXPECT_THAT(Heard(0.4), ElementsAre("Buy_Shop_Item Package_Name=Shop_Ad_Dia10 Login_Type=None UUID=recording-device "
                                      "Login_Server=2 Version=7 Nick_Name=Ada"));
  system.Tracker_PvP();
  EXPECT_THAT(Heard(3),
              ElementsAre("Tutorial_Start Login_Type=None Login_Server=2 Version=7 Tutorial_State=Tutorial_15"));
  EXPECT_THAT(Heard(3), ElementsAre(StartsWith("Enter_PvP ")));
}

TEST_F(Analytics, TheRegionAndThePlatformChooseTheService) {
  const struct {
    const char* region;
    bool android, developmentHost;
    std::size_t reports;
  } kCases[] = {{"Global", false, false, 1}, {"Global", true, true, 0}, {"Taiwan", true, false, 2},
                {"Taiwan", false, false, 0}, {"Japan", true, false, 0}, {"Korea", true, false, 0}};
  for (const auto& [region, android, developmentHost, expected] : kCases) {
    UseRegion(region);
    outside.android = android;
    outside.developmentHost = developmentHost;
    system.Tracker_BossDungeon(5);
    EXPECT_THAT(Heard(), SizeIs(expected)) << region;
  }
}

TEST_F(Analytics, AMilestoneIsReportedOncePerDeviceUntilARegionalDropOut) {
  system.Tracker_ChangeNickName("Bea", "Ada");
  EXPECT_THAT(Heard(0), ElementsAre(StartsWith("First_Change_Name ")));
  system.Tracker_DropOut("UUID");
  system.Tracker_ChangeNickName("Cy", "Bea");
  EXPECT_THAT(Heard(), ElementsAre(StartsWith("DropOut ")));

  UseRegion("Korea");
  system.Tracker_DropOut("UUID");
  system.Tracker_Resurrection(10);
  UseRegion("Global");
  system.Tracker_Resurrection(10);
  system.Tracker_ChangeNickName("Cy", "Bea");
  EXPECT_THAT(Heard(), ElementsAre(StartsWith("First_Change_Name ")));
}

TEST_F(Analytics, EveryReportInTheTablesHasATokenOfItsOwnAndNothingElseIsSent) {
  UseRegion("Taiwan");
  outside.android = true;
  for (int value = -1; value <= 40001; ++value) {
    player.SetAchievementValue(AchieveType::Normal, GoalType::BestStage, value);
    system.Tracker_AccumulateStage();
    system.Tracker_UserLevelUp(value);
    system.Tracker_Resurrection(value);
    system.Tracker_DailyDungeonEnter(value);
    system.Tracker_BossDungeon(value);
    system.Tracker_Tower(value);
    system.Tracker_HeroAwaken(value);
    system.Tracker_HeroPromotion(value);
    system.Tracker_TutorialState(static_cast<TutorialTrackingType>(value));
    system.Tracker_Shop(value);
    for (int level = -1; level <= 5; ++level) system.Tracker_Temple(value, level);
    for (bool flag : {false, true}) {
      system.Tracker_ResurrectionSkill(value, flag);
      system.Tracker_ArtifactFusion(value, flag);
    }
  }
  constexpr int kReports = 19 + 22 + 8 + 9 + 12 + 3 + 5 + 5 + 15 + 42 + 20 + 42 + 10;
  EXPECT_THAT(reports, SizeIs(2 * kReports));  // a record and a token each
  EXPECT_THAT(std::set(reports.begin(), reports.end()), SizeIs(2 * kReports));

  reports.clear();
  system.Tracker_DropOut("GPGS");
  system.Tracker_DropOut("Apple");
  EXPECT_THAT(reports,
              ElementsAre("out DropOut", "token " + analytics::AttributionToken("DropOut_GPGS"), "out DropOut"));
}

TEST_F(Analytics, TheSocialNetworkHearsOnlyOfItsOwnPlayers) {
  UseRegion("Korea");
  player.SetResource(PaymentType::Gold, 1000);
  player.UseResource(PaymentType::Gold, 500);
  player.AddResurrection();
  system.Tracker_TutorialState(TutorialTrackingType::Hero_Gacha11);
  EXPECT_THAT(reports, IsEmpty());

  socialLogin = true;
  player.UseResource(PaymentType::Gold, 500);
  player.AddResurrection();
  system.Tracker_TutorialState(TutorialTrackingType::Hero_Gacha11);
  social_events::Purchased("1033");
  social_events::Purchased("starter");
  EXPECT_THAT(reports,
              ElementsAre("fb_mobile_spent_credits fb_content_id=SpendCredit fb_content_type=2 sum=500",
                          "fb_mobile_achievement_unlocked fb_description=Rebirth : 2",
                          "fb_mobile_tutorial_completion fb_content_id=Tutorial Complete : Rebirth 1 fb_success=1",
                          "purchase 1033"));
}

}  // namespace
}  // namespace tenfold
