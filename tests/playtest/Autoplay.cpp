#include "playtest/Autoplay.h"

#include <chrono>

#include "common/CryptUtil.h"
#include "playtest/PlayerSnapshot.h"
#include "playtest/Report.h"
#include "playtest/bot/Bot.h"

namespace tenfold {

AutoplayResult Autoplay(const AutoplayOptions& options) {
  AutoplayResult result;
  Session session({.seed = options.seed});
  session.http.latency = options.latency;
  bot::Bot bot(session);
  try {
    bot.PlayUntil(options.minutes);
    result.mismatches = session.Mismatches();
  } catch (const std::exception& deadEnd) {
    LogError("at minute {:.1f}: {}", bot.Minute(), deadEnd.what());
  }

  const PlayerMgr& player = bot::Player();
  result.diary = bot.diary;
  result.errors = session.TakeErrors();
  result.bestStage = player.GetBestStage() + 1;
  result.tutorials = static_cast<int>(player._Tutorial.size());
  result.checksum = CryptUtil::Md5Hex(PlayerSnapshot(player).Describe());
  return result;
}

int RunAutoplay(const AutoplayOptions& options, bool printDiary) {
  constexpr double kNever = -1;
  const auto start = std::chrono::steady_clock::now();
  const AutoplayResult result = Autoplay(options);
  const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
  const bot::Diary& diary = result.diary;
  if (printDiary) fmt::print("{}", diary.Describe());

  Report report;
  report.Problems("errors", result.errors);
  report.Problems("mismatches", result.mismatches);
  report.Figure("best_stage", result.bestStage);
  report.Figure("rebirths", static_cast<double>(diary.rebirths.size()));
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
