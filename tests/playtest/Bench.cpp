/*
 * Measures start-up, drawn play, undrawn play and repeated stage loads, and reports them as
 * figures. The phases share one session and run in a fixed order, each continuing where the one
 * before it stopped. The stage must be entered first, because the drawn phase waits for a fight.
 */
#include "playtest/Bench.h"

#include <algorithm>
#include <chrono>

#include "battle/field/Battle.h"
#include "host/render/Renderer.h"
#include "player/system/SystemMgr.h"
#include "playtest/Accounts.h"
#include "playtest/Report.h"
#include "playtest/Session.h"

namespace tenfold {
namespace {

template <class Work>
double SecondsFor(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Weak enough for fights to last, and casting every skill by itself.
void BusyParty(server::AccountStore& store, int account) {
  // Rich comes first, since the lines after it replace its level, stage and first four heroes with
  // weaker ones.
  accounts::Rich(store, account);
  store.Write(account, "T_Player", {{"Lv", 10}, {"AutoSkill", Backend::kFirstMorning + 24 * 3600}});
  store.SetStage(account, 24);
  for (int hero = 0; hero < 4; ++hero) store.SetHero(account, hero, 20, 0, 3);
}

void MeasureDrawn(Session& session, Report& report) {
  constexpr int kFrames = 300;
  double logic = 0;
  double drawing = 0;
  int drawCalls = 0;
  // One draw ahead of the timing keeps the cost of a first draw out of the average.
  session.Draw();
  for (int frame = 0; frame < kFrames; ++frame) {
    // Waiting for a fight happens outside both timers, so the pauses between fights do not flatter
    // the result.
    session.WaitUntil([] { return Battle::Instance()->GetState() == Battle::GameState::Battle; }, 60, "a fight");
    logic += SecondsFor([&] { session.Frame(); });
    drawing += SecondsFor([&] {
      drawCalls = std::max(drawCalls, session.Draw());
      Renderer::Capture({1, 1});  // Reading a pixel waits until the frame is really drawn.
    });
  }
  // 300 frames that take 1.5 seconds of logic and drawing together give 200 fps.
  report.Figure("fps", kFrames / (logic + drawing));
  report.Figure("logic_ms", 1000 * logic / kFrames);
  report.Figure("draw_calls", drawCalls);
}

void MeasureUndrawn(Session& session, Report& report) {
  constexpr double kPlaySeconds = 600;
  // The ratio of game time to real time: 600 seconds played in 5 give 120.
  report.Figure("speedup", kPlaySeconds / SecondsFor([&] { session.Wait(kPlaySeconds); }));
}

void MeasureLoads(Session& session, Report& report) {
  const auto load = [&session](int times) {
    for (int i = 0; i < times; ++i) {
      SystemMgr::Instance()->MoveScene("Stage", true);
      session.Wait(4);  // into the first fight
    }
    return ResidentMegabytes();
  };
  // The first 50 loads let memory settle, so the growth over the next 1000 shows what loading
  // keeps adding.
  const double warm = load(50);
  const double after = load(1000);
  report.Figure("rss_mb", after);
  report.Figure("rss_growth_mb", after - warm);
}

}  // namespace

int RunBench() {
  Session session;
  Report report;
  session.Prepare(BusyParty);
  report.Figure("start_to_title_ms", 1000 * SecondsFor([&] { session.Launch(); }));
  session.EnterStage();
  MeasureDrawn(session, report);
  MeasureUndrawn(session, report);
  MeasureLoads(session, report);
  report.Problems("errors", session.TakeErrors());
  return report.Finish();
}

}  // namespace tenfold
