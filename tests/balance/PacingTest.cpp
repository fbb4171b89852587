/*
 * Plays whole runs with the bot and holds the diary it returns against fixed limits. One test
 * checks a long run for errors, rebirths, waits and the life in which certain modes open; the
 * other checks that equal seeds give equal checksums and different seeds do not.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "playtest/Autoplay.h"

// The game's balance, as the bot meets it. After tuning a sheet, `tenfold-playtest autoplay --diary` shows what moved.
namespace tenfold {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;

constexpr int kTutorials = 17;

/// The longest time in the first hour without a win on a stage further than the life's best so far.
double LongestWall(const bot::Diary& diary) {
  double longest = 0;
  const bot::Fight* furthest = &diary.fights.front();
  for (const bot::Fight& fight : diary.fights) {
    if (fight.minute > 60 || fight.scene != "Stage") continue;
    // Measured before the furthest fight is replaced, so the gap that progress ends still counts:
    // a best from minute 10 beaten at minute 15 gives 5.
    longest = std::max(longest, fight.minute - furthest->minute);
    // Pairs compare the life first, so rung 1 of life 1 is further than rung 40 of life 0.
    if (std::pair(fight.life, fight.rung) > std::pair(furthest->life, furthest->rung)) furthest = &fight;
  }
  return longest;
}

void ExpectWonOnOpeningButNotToTheEnd(const bot::Diary& diary, std::string_view scene, int opensInLife, int lastRung) {
  SCOPED_TRACE(scene);
  // Finds the first fight of that scene, won or lost; without one the assertion returns before the
  // iterator is dereferenced.
  const auto first = std::ranges::find(diary.fights, scene, &bot::Fight::scene);
  ASSERT_NE(first, diary.fights.end());
  EXPECT_EQ(first->life, opensInLife);
  EXPECT_TRUE(first->won);
  const auto inThatLife = [&](const bot::Fight& fight) { return fight.scene == scene && fight.life == opensInLife; };
  for (const bot::Fight& fight : diary.fights) EXPECT_FALSE(inThatLife(fight) && fight.won && fight.rung == lastRung);
}

TEST(Pacing, FiveLivesOpenAndWinEveryMode) {
  const AutoplayResult run = Autoplay({.minutes = 300, .seed = 1});
  const bot::Diary& diary = run.diary;
  EXPECT_THAT(run.errors, IsEmpty());
  EXPECT_THAT(run.mismatches, IsEmpty());
  ASSERT_GE(diary.rebirths.size(), 5u) << diary.Describe();

  EXPECT_LE(diary.FirstWin("Boss").value(), 10);
  EXPECT_THAT(diary.rebirths.front(), AllOf(Ge(20), Le(60)));
  // A best of 40 in life 0 asks for at least 60 in life 1.
  EXPECT_GE(diary.BestStage(1), diary.BestStage(0) * 3 / 2);
  EXPECT_LE(LongestWall(diary), 6);
  EXPECT_EQ(run.tutorials, kTutorials);
  EXPECT_THAT(diary.ScenesWon(),
              testing::UnorderedElementsAre("Stage", "Boss", "Event", "Dungeon", "Raid", "Tower", "Colosseum"));
  ExpectWonOnOpeningButNotToTheEnd(diary, "Dungeon", 2, 2);
  ExpectWonOnOpeningButNotToTheEnd(diary, "Raid", 3, 3);
  ExpectWonOnOpeningButNotToTheEnd(diary, "Tower", 4, 79);
}

TEST(Pacing, TheSeedAloneDecidesTheRun) {
  const auto checksum = [](std::uint64_t seed) { return Autoplay({.minutes = 12, .seed = seed}).checksum; };
  const std::string first = checksum(1);
  EXPECT_EQ(checksum(1), first);
  EXPECT_NE(checksum(2), first);
}

}  // namespace
}  // namespace tenfold
