/*
 * Plays the game with random input, in rounds, and gathers what goes wrong. A round logs in, acts,
 * looks for a way back to a running stage and then compares the player before and after a restart.
 * Two monkeys run one after the other from the same seed and write into one shared set of
 * findings, from which the report is made at the end.
 */
#include "playtest/Monkey.h"

#include <deque>
#include <set>

#include "core/base/PopupMgr.h"
#include "host/runtime/Random.h"
#include "host/runtime/Runtime.h"
#include "host/ui/Canvas.h"
#include "host/ui/Panel.h"
#include "player/state/PlayerMgr.h"
#include "playtest/Accounts.h"
#include "playtest/Guide.h"
#include "playtest/Report.h"
#include "playtest/Session.h"

namespace tenfold {
namespace {

constexpr int kTapsPerRound = 1000;
// From this hour on, a round ends with 24 - 22 = 2 hours away, so one that stops at 22:10 is
// followed by one that starts at 00:10.
constexpr int kBedtime = 22;
constexpr double kSecondsToFindTheWayBack = 900;
constexpr std::size_t kRememberedActions = 8;
constexpr const char* kTypings[] = {"Monkey", "0", "999999999999", "'); DROP TABLE x;--", "{0} <b>", "원숭이", " "};

struct Findings {
  std::vector<std::string> errors;
  std::vector<std::string> mismatches;
  std::vector<std::string> stuck;
  std::set<std::string> screens;
};

// One player with one session. The tap counts, the trail and the errors already reported last
// through all its rounds, and the findings belong to the caller, who must keep them alive.
class Monkey {
 public:
  Monkey(const Session::Preparation& account, std::uint64_t seed, Findings& findings)
      : session_({.seed = seed}), random_(seed), findings_(findings) {
    if (account) session_.Prepare(account);
  }

  void Round(int taps) {
    try {
      session_.http.latency = Chance(25) ? random_.Float(0.1f, 1.5f) : 0;
      session_.LogIn();
      for (int tap = 0; tap < taps; ++tap) {
        Act();
        session_.Wait(Chance(3) ? random_.Float(1, 12) : random_.Float(0, 0.2f));
        if (!session_.IsRunning()) session_.Launch();
        CollectErrors();
      }
      if (!FindTheWayBack()) findings_.stuck.push_back(screen::Describe() + Trail());
      session_.http.latency = 0;  // On a slow line the monkey may have queued minutes of requests.
      if (PlayerMgr::Instance()->_CheckTime) {
        for (const std::string& mismatch : session_.Mismatches()) findings_.mismatches.push_back(mismatch);
      }
    } catch (const std::exception& error) {
      // An exception ends only this round. The errors collected below still count, and the next
      // round begins with a new login.
      findings_.errors.push_back(error.what() + Trail());
    }
    CollectErrors();
    session_.Leave(Chance(50) ? random_.Float(0, 30) : 0);
    // A login on a new day changes the account on purpose, so no round may run past midnight.
    if (session_.backend->clock.Local().hour >= kBedtime) session_.Leave(24 - kBedtime);
  }

 private:
  // The upper bound is exclusive, as the index into kTypings needs too: Chance(25) holds for 0 to
  // 24, a quarter of the draws.
  bool Chance(int percent) { return random_.Int(0, 100) < percent; }
  glm::vec2 AnyPoint() { return {random_.Float(-640, 640), random_.Float(-360, 360)}; }

  // Each branch draws anew, so its percentage applies to what the earlier ones left over. With no
  // field focused, 6% of the actions are back keys, about 3.8% drags, 4.5% taps anywhere, and the
  // remaining 86% go to a control.
  void Act() {
    if (Service<Canvas>().Focused() && Chance(70)) {
      Remember("typing");
      session_.Post({.kind = InputEvent::Kind::Text, .text = kTypings[random_.Int(0, std::size(kTypings))]});
    } else if (Chance(6)) {
      Remember("back");
      session_.Back();
    } else if (Chance(4)) {
      Remember("drag");
      session_.Drag(AnyPoint(), AnyPoint());
    } else if (Chance(5)) {
      Remember("tap anywhere");
      session_.TapAt(AnyPoint());
    } else {
      TapAControl();
    }
  }

  /// Prefers what it has tapped least, and so finds its way into the corners. It seldom quits or deletes its account.
  void TapAControl() {
    const std::vector<screen::Control> controls = screen::Controls();
    const screen::Control* choice = nullptr;
    float bestScore = 0;
    for (const screen::Control& control : controls) {
      const std::string path = control.widget->Owner().Path();
      const bool endsPlay = path.ends_with("/Quit") || path.ends_with("/Withdraw");
      // A control tapped 7 times has its draw divided by the cube root of 8, which is 2, so fresh
      // ones tend to win. The lowest draw is above 0, so even a control that ends play can be
      // chosen, above all when it is the only one.
      const float score =
          random_.Float(0.01f, endsPlay ? 0.1f : 1) / std::cbrt(1.0f + static_cast<float>(tapped_[path]));
      if (score <= bestScore) continue;
      bestScore = score;
      choice = &control;
    }
    if (!choice) return session_.Wait(0.5);

    const Object& object = choice->widget->Owner();
    ++tapped_[object.Path()];
    Remember(object.Path());
    if (const Panel* panel = object.FindAbove<Panel>()) findings_.screens.insert(panel->Owner().Path());
    session_.TapAt(choice->point);
    if (Chance(10)) session_.TapAt(choice->point);
  }

  /// Plays on as a patient player would, until a stage has run to its end with nothing in the way.
  bool FindTheWayBack() {
    Ref<Object> stage;
    bool watching = false;
    for (const double end = session_.backend->clock.Now() + kSecondsToFindTheWayBack;
         session_.backend->clock.Now() < end; session_.Wait(0.5)) {
      if (!session_.IsRunning()) session_.LogIn();
      const Runtime& runtime = Service<Runtime>();
      // The reference turns empty when the stage it was taken from is gone. It is also empty
      // before any stage was seen, hence the flag, which holds only if the pass just before found
      // the stage running undisturbed.
      if (watching && !stage) return true;

      watching = false;
      if (FollowTutorial(session_)) continue;
      if (runtime.SceneName() == "Temple" && session_.TryTap("TempleUIMgr/Close")) {
        session_.Tap("TwoButtonMgr/OK");  // The back key would only take back the question.
      } else if (PopupMgr::Instance()->PopupCnt() > 0) {
        session_.Back();
      } else if (runtime.SceneName() == "Title") {
        session_.EnterStage();
      } else if (runtime.SceneName() == "Stage" && GameClock().Scale() > 0) {
        stage = &runtime.SceneRoot();
        watching = true;
      } else {
        TapAControl();
      }
    }
    return false;
  }

  void Remember(std::string action) {
    trail_.push_back(std::move(action));
    if (trail_.size() > kRememberedActions) trail_.pop_front();
  }

  std::string Trail() const { return fmt::format("\n  after {}", fmt::join(trail_, "\n  then ")); }

  void CollectErrors() {
    for (const std::string& error : session_.TakeErrors()) {
      // The error is looked up without its trail, which differs from one time to the next and
      // would make every repeat look new.
      if (reported_.insert(error).second) findings_.errors.push_back(error + Trail());
    }
  }

  Session session_;
  Random random_;
  Findings& findings_;
  std::map<std::string, int> tapped_;
  std::deque<std::string> trail_;
  std::set<std::string> reported_;
};

/// Random taps would hardly ever put an arena party together.
void Veteran(server::AccountStore& store, int account) {
  accounts::Rich(store, account);
  store.SetArenaStanding(account, {0, 1, -1, 3});
}

}  // namespace

int RunMonkey(int taps, std::uint64_t seed) {
  Findings findings;
  for (const Session::Preparation& account : {Session::Preparation(), Session::Preparation(Veteran)}) {
    Monkey monkey(account, seed, findings);
    // With 5000 taps each monkey gets 2500, in rounds of 1000, 1000 and 500. Fewer than two taps
    // give no round at all.
    for (int left = taps / 2; left > 0; left -= kTapsPerRound) monkey.Round(std::min(left, kTapsPerRound));
  }

  Report report;
  report.Problems("errors", findings.errors);
  report.Problems("mismatches", findings.mismatches);
  report.Problems("stuck", findings.stuck);
  report.Figure("screens", static_cast<double>(findings.screens.size()));
  return report.Finish();
}

}  // namespace tenfold
