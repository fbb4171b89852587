/*
 * Checks what a login resets as days, weeks, months and events go by. The tests store rows, set
 * the clock and read the next snapshot, since that request is what brings an account up to date.
 * The clock starts at noon UTC on Wednesday, 14 January 2026, and day numbers count from there.
 */
#include "server/ServerFixture.h"

namespace tenfold::server {
namespace {

class ServerCalendar : public ServerFixture {
 protected:
  // Sets the clock from the fixed start, not from the present time, so a test can also go back.
  json SnapshotOnDay(int day) {
    now = kWednesdayNoon + day * kDay;
    return Snapshot(player);
  }

  static std::vector<int> Column(const json& rows, const char* name) {
    std::vector<int> values;
    for (const json& row : rows) values.push_back(row.at(name));
    return values;
  }

  const Player player = NewGuest("phone");
};

TEST_F(ServerCalendar, EachPeriodClearsOnlyWhatIsItsOwn) {
  for (const int category : {0, 1, 2}) {
    Write(player, "Upsert", "T_AchievementValue", {{"A_Category", category}, {"A_Type", 0}, {"A_Value", 5}});
    Write(player, "Upsert", "T_AchievementChecker", {{"A_Category", category}, {"A_Num", 0}, {"A_Checker", 1}});
  }
  for (const int period : {0, 1, 2, 3, 4}) {
    Write(player, "Upsert", "T_ResetItem", {{"RI_IDX", period}, {"RI_Value", 1}, {"RI_Reset", period}});
  }
  Write(player, "Upsert", "T_EventValue", {{"E_Type", 0}, {"E_Value", 5}});
  Write(player, "Upsert", "T_EventCheck", {{"E_IDX", 0}, {"E_Check", 1}});

  // Attendance counts the days with a login, not those that passed: day 4 gives 2 although days 2
  // and 3 were skipped, and February starts again at 0. Going back to day 0 neither raises it nor
  // returns the cleared rows.
  const struct {
    int day, first, weekday, attendance, eventDay;
    size_t eventRows;
    std::vector<int> goalCategories, purchases;
  } logins[] = {
      {0, 0, 3, 0, 1, 1, {0, 1, 2}, {1, 1, 1, 1, 1}},
      {1, 1, 4, 1, 2, 1, {1, 2}, {1, 0, 1, 1, 1}},
      {1, 0, 4, 1, 2, 1, {1, 2}, {1, 0, 1, 1, 1}},
      {0, 0, 3, 1, 1, 1, {1, 2}, {1, 0, 1, 1, 1}},  // the clock was set back
      {4, 1, 0, 2, 5, 1, {1, 2}, {1, 0, 1, 1, 1}},  // Sunday
      {5, 1, 1, 3, 6, 1, {2}, {1, 0, 0, 1, 1}},     // Monday
      {7, 1, 3, 4, 1, 0, {2}, {1, 0, 0, 1, 1}},     // the next event
      {18, 1, 0, 0, 5, 0, {2}, {1, 0, 0, 0, 1}},    // February
  };
  for (const auto& login : logins) {
    SCOPED_TRACE(login.day);
    json snapshot = SnapshotOnDay(login.day);
    EXPECT_EQ(snapshot["FirstAccess"], login.first);
    EXPECT_EQ(snapshot["Week"], login.weekday);
    EXPECT_EQ(snapshot["Attendance"], login.attendance);
    EXPECT_EQ(snapshot["EventDays"], login.eventDay);
    EXPECT_EQ(snapshot["EventValue"].size(), login.eventRows);
    EXPECT_EQ(snapshot["EventCheck"].size(), login.eventRows);
    EXPECT_EQ(Column(snapshot["AchievementValue"], "A_Category"), login.goalCategories);
    EXPECT_EQ(Column(snapshot["AchievementChecker"], "A_Category"), login.goalCategories);
    EXPECT_EQ(Column(snapshot["ResetItem"], "RI_Value"), login.purchases);
  }
  // The clock still stands at day 18, 1 February. Events last seven days, so the third one began
  // on day 14, 28 January, and this is its fifth day.
  EXPECT_EQ(Snapshot(player)["EventEnd"], "2026-02-03 23:59:59");
}

TEST_F(ServerCalendar, EntriesReturnAtLocalMidnight) {
  options.utcOffset = 9 * 60 * 60;
  Restart();
  const Player seoul = NewGuest("seoul");
  Write(seoul, "Update", "T_Player", {{"Dungeon", 0}, {"Tower", 0}});
  Write(seoul, "Upsert", "T_Dungeone", {{"D_ContentType", 0}, {"D_EntranceCount", 0}, {"D_BuyCount", 2}});
  // Noon UTC is 21:00 at this offset, so this stops at 23:59:59 local time.
  now += 3 * 60 * 60 - 1;
  EXPECT_EQ(Snapshot(seoul)["Dungeon"], 0);
  now += 1;
  json snapshot = Snapshot(seoul);
  EXPECT_EQ(snapshot["Dungeon"], 3);
  EXPECT_EQ(snapshot["Tower"], 1);
  EXPECT_EQ(snapshot["DungeonE"], json::array());
}

TEST_F(ServerCalendar, ADailyPackageIsListedOnExactlyAsManyDaysAsItPays) {
  Write(player, "Upsert", "T_StoreDaily", {{"PackageID", 3}, {"SD_Cnt", 2}});
  EXPECT_EQ(Column(SnapshotOnDay(1)["StoreDaily"], "SD_Cnt"), std::vector{1});
  // Eight days after the last login the count falls by one only.
  EXPECT_EQ(Column(SnapshotOnDay(9)["StoreDaily"], "SD_Cnt"), std::vector{0});
  EXPECT_EQ(SnapshotOnDay(10)["StoreDaily"], json::array());
}

TEST_F(ServerCalendar, AttendanceStaysWithinTheMonthsRows) {
  // 17 days lead to 31 January, one more to 1 February, and February's 28 to 1 March.
  constexpr int kFirstOfMarch = 46;
  // Rows are numbered from 0 to 27, so the last three days of the month stay at 27.
  for (int day = 0; day < 31; ++day) EXPECT_EQ(SnapshotOnDay(kFirstOfMarch + day)["Attendance"], std::min(day, 27));
}

}  // namespace
}  // namespace tenfold::server
