/*
 * Lets the bot play a new account for a given number of minutes and turns the outcome into a
 * report and an exit code. Autoplay divides the time into sittings that end before midnight and
 * compares the game with the server after each. RunAutoplay times the whole run and prints its
 * figures.
 */
#include "playtest/Autoplay.h"

#include <chrono>
#include <cmath>

#include "common/CryptUtil.h"
#include "playtest/PlayerSnapshot.h"
#include "playtest/Report.h"
#include "playtest/bot/Bot.h"

namespace tenfold {
namespace {

constexpr double kBedtimeMinutes = 20;  // before midnight

double MinutesToMidnight(const Session& session) {
  constexpr double kMinutesPerDay = 24 * 60;
  // The clock counts seconds and days start at multiples of 1440 minutes: at 09:00, minute 540,
  // 900 minutes are left.
  return kMinutesPerDay - std::fmod(session.backend->clock.Now() / 60, kMinutesPerDay);
}

}  // namespace

AutoplayResult Autoplay(const AutoplayOptions& options) {
  AutoplayResult result;
  Session session({.seed = options.seed});
  bot::Bot bot(session);
  try {
    while (bot.Minute() < options.minutes) {
      // Set anew for each sitting, because the check after it runs with no latency.
      session.http.latency = options.latency;
      // A login on a new day changes the account on purpose, so each sitting is checked before midnight.
      bot.PlayUntil(std::min(options.minutes, bot.Minute() + MinutesToMidnight(session) - kBedtimeMinutes));
      session.http.latency = 0;  // On a slow line the running game fills the queue as fast as it drains.
      for (std::string& line : session.Mismatches()) result.mismatches.push_back(std::move(line));
      const PlayerMgr& player = bot::Player();
      // Stages count from 0 inside the game. This and the next two results are overwritten by each
      // sitting, so the last completed one remains, whereas mismatches add up.
      result.bestStage = player.GetBestStage() + 1;
      result.tutorials = static_cast<int>(player._Tutorial.size());
      result.checksum = CryptUtil::Md5Hex(PlayerSnapshot(player).Describe());
      // Stays away for the 20 minutes kept free, given as a third of an hour, so the next sitting
      // begins on the new day.
      session.Leave(kBedtimeMinutes / 60);
    }
  } catch (const std::exception& deadEnd) {
    // An exception ends the play but not the run: the diary, the errors and the results of earlier
    // sittings are still returned.
    LogError("at minute {:.1f}: {}", bot.Minute(), deadEnd.what());
  }
  result.diary = bot.diary;
  result.errors = session.TakeErrors();
  return result;
}

int RunAutoplay(const AutoplayOptions& options, bool printDiary) {
  constexpr double kNever = -1;
  const auto start = std::chrono::steady_clock::now();
  const AutoplayResult result = Autoplay(options);
  // Taken before the diary is printed, so output does not count towards the speed.
  const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
  const bot::Diary& diary = result.diary;
  if (printDiary) fmt::print("{}", diary.Describe());

  Report report;
  report.Problems("errors", result.errors);
  report.Problems("mismatches", result.mismatches);
  report.Figure("best_stage", result.bestStage);
  report.Figure("rebirths", static_cast<double>(diary.rebirths.size()));
  // -1 marks an event that never happened, which keeps it apart from one at minute 0.
  report.Figure("first_boss_min", diary.FirstWin("Boss").value_or(kNever));
  report.Figure("first_rebirth_min", diary.rebirths.empty() ? kNever : diary.rebirths.front());
  report.Figure("tutorials", result.tutorials);
  report.Names("modes_won", diary.ScenesWon());
  report.Figure("speedup", options.minutes * 60 / taken.count());
  report.Figure("rss_mb", ResidentMegabytes());
  report.Text("checksum", result.checksum);
  return report.Finish();
}

}  // namespace tenfold
