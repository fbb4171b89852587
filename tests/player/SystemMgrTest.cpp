/*
 * Pins down the texts for amounts and durations, the calendar, and the rules for changing scenes,
 * including music and shutdown. The static functions are tested without a fixture; the rest uses
 * PlayerTest under two aliases, which only give the suites their names. A scene test asks for a
 * scene and then runs a frame, because the request takes effect in the frame and not in the call.
 */
#include "player/PlayerTest.h"

namespace tenfold {
namespace {

using ::testing::ElementsAre;

using Scenes = PlayerTest;
using Durations = PlayerTest;

// Decimals are cut, not rounded, so 999.999 stays below 1000 and needs no letter. Each letter step
// is a factor of 1000: Z is step 26, or 1e78, and AA is step 27. 1.5e308 is 150 times 1e306, step
// 102, and 3 * 26 + 24 = 102 gives CX.
TEST(Amounts, KeepTwoCutDecimalsAndALetterCode) {
  const std::pair<double, const char*> kCases[] = {
      {0, "0"},           {0.05, "0.05"}, {0.004, "0"},        {-0.004, "0"},
      {12.3456, "12.34"}, {115, "115"},   {999.999, "999.99"}, {1000, "1A"},
      {1234, "1.23A"},    {2300, "2.3A"}, {123456, "123.45A"}, {999999, "999.99A"},
      {-1500, "-1.5A"},   {1e6, "1B"},    {1e78, "1Z"},        {1e81, "1AA"},
      {1.5e308, "150CX"}};
  for (const auto& [amount, text] : kCases) EXPECT_EQ(SystemMgr::GetDoubleString(amount, false), text);

  EXPECT_EQ(SystemMgr::GetDoubleString(999.999, true), "1000");
  EXPECT_EQ(SystemMgr::GetDoubleString(12.5, true), "13");
  // The last text is kept for its amount alone, and 0 neither reads nor replaces it.
  EXPECT_EQ(SystemMgr::GetDoubleString(0, true), "0");
  // The order of these calls matters. 12.5 was last written with rounding, so the kept "13" comes
  // back although this call asks for decimals; 12.25 is a new amount and is written afresh.
  EXPECT_EQ(SystemMgr::GetDoubleString(12.5, false), "13");
  EXPECT_EQ(SystemMgr::GetDoubleString(12.25, false), "12.25");
  // The codes run from 26 single letters through 676 pairs, so 702 is the last pair and 703 the
  // first triple.
  EXPECT_EQ(SystemMgr::GetCode(702, ""), "ZZ");
  EXPECT_EQ(SystemMgr::GetCode(703, ""), "AAA");
}

TEST(Dates, AreReadCheckedAndCountedByTheCalendar) {
  EXPECT_EQ(DateTime::TryParse("2028-02-29 18:30:05"), (DateTime{2028, 2, 29, 18, 30, 5}));
  // February 2027 has 28 days, so 30 days from 31 January use up that month and two days of March.
  EXPECT_EQ(DateTime::TryParse("2027-01-31")->AddDays(30), (DateTime{2027, 3, 2}));
  for (const char* text : {"", "soon", "2027-02-29", "2027-13-01", "2027-01-01 25:00:00"})
    EXPECT_FALSE(DateTime::TryParse(text)) << text;
}

TEST_F(Durations, NameTheLargestUnitsThatAreNotZero) {
  // 90061 seconds are a day, an hour, a minute and a second, and the limit of two units drops the
  // last two. In 3605 the zero minutes are skipped without using up a unit.
  EXPECT_EQ(SystemMgr::GetDateTime(90061, 2), "1" + TextOf(486) + " 1" + TextOf(487) + " ");
  EXPECT_EQ(SystemMgr::GetDateTime(3605, 2), "1" + TextOf(487) + " 5" + TextOf(575));
  EXPECT_EQ(SystemMgr::GetDateTime(0.9996, 2), "1" + TextOf(575));
  EXPECT_EQ(SystemMgr::GetDateTime(0.9, 2), "");
  EXPECT_EQ(SystemMgr::GetDateTime(-4000, 2), "");
}

TEST_F(Scenes, ARequestDuringALoadIsDroppedUnlessForced) {
  system.MoveScene("Temple", false);
  system.MoveScene("Raid", false);
  Frame();
  EXPECT_EQ(runtime.SceneName(), "Temple");

  system.MoveScene("Stage", false);
  system.Restart();
  Frame();
  EXPECT_EQ(runtime.SceneName(), "Title");
}

TEST_F(Scenes, ListenersHearOfLoadsFromTheFirstStageOn) {
  std::vector<std::string> heard;
  system.SceneChangeAction.Add({&system, [&] { heard.push_back(runtime.SceneName()); }});
  for (const char* scene : {"Title", "Stage", "Stage", "Title"}) Enter(scene);
  // The first Title goes unheard because no stage has been loaded yet. Loading the same scene
  // again counts as a change.
  EXPECT_THAT(heard, ElementsAre("Stage", "Stage", "Title"));
}

TEST_F(Scenes, ADroppedRequestForTheStageStillStartsTheGame) {
  std::vector<std::string> heard;
  system.SceneChangeAction.Add({&system, [&] { heard.push_back(runtime.SceneName()); }});
  system.MoveScene("Title", false);
  system.MoveScene("Stage", false);
  Frame();
  EXPECT_EQ(runtime.SceneName(), "Title");
  // The stage is never loaded here, yet the load of Title is heard: asking for the stage is enough
  // to start the notifications.
  EXPECT_THAT(heard, ElementsAre("Title"));
}

TEST_F(Scenes, OneTunePlaysAtATimeAndOnlyASideModeStartsItAfresh) {
  const struct {
    const char* scene;
    std::string tune;
    int timesStarted;
  } kSteps[] = {{"Title", "BGM0", 1}, {"Stage", "BGM1", 1}, {"Stage", "BGM1", 1},  {"Raid", "BGM1", 2},
                {"Raid", "BGM1", 2},  {"Stage", "BGM1", 2}, {"Temple", "BGM2", 1}, {"Stage", "BGM1", 3}};
  for (const auto& [scene, tune, timesStarted] : kSteps) {
    Enter(scene);
    EXPECT_EQ(audio.TimesPlayed(tune), timesStarted) << scene;
    for (const char* each : {"BGM0", "BGM1", "BGM2"}) EXPECT_EQ(audio.IsPlaying(each), each == tune) << scene;
  }
}

TEST_F(Scenes, NothingButARestartLeavesAnArenaWhoseFightHasNotBegun) {
  Enter("Colosseum");
  system.MoveScene("Stage", true);
  Frame();
  EXPECT_EQ(runtime.SceneName(), "Colosseum");
  system.Restart();
  Frame();
  EXPECT_EQ(runtime.SceneName(), "Title");
}

TEST_F(Scenes, ClosingTheWindowSendsWhatIsQueuedFirst) {
  for (int slot = PaymentType::Gold; slot <= PaymentType::Crystal; ++slot) player.AddResource(slot, 1, true);
  runtime.Post({.kind = InputEvent::Kind::Close});
  // Quitting takes some frames because the queue is sent first. The limit of 100 frames turns a
  // game that never quits into a failure instead of a hang.
  for (int frame = 0; frame < 100 && !runtime.IsQuitRequested(); ++frame) Frame();
  EXPECT_TRUE(runtime.IsQuitRequested());
  EXPECT_EQ(http.requests.size(), 6u);
}

}  // namespace
}  // namespace tenfold
