/*
 * Plays the game by taps, one small decision at a time. PlayUntil repeats Act, which handles
 * whatever covers the screen before it casts skills and keeps at most one habit that is due.
 * Habits call back into Tap and WaitFor, which throw Interrupted when a tutorial or another scene
 * takes over, and PlayUntil catches that and carries on. Pauses go through Wait, which lets the
 * diary look at the game after each frame.
 */
#include "playtest/bot/Bot.h"

#include <algorithm>

#include "battle/field/Battle.h"
#include "core/base/PopupMgr.h"
#include "hud/tutorial/TutorialMgr.h"
#include "net/protocol/NetworkMgr.h"
#include "player/system/SystemMgr.h"
#include "playtest/Guide.h"
#include "playtest/bot/Habits.h"

namespace tenfold::bot {
namespace {

constexpr double kSecondsPerTap = 0.3;
constexpr double kSecondsPerGlance = 0.5;
constexpr double kSecondsPerTutorialStep = 0.8;
constexpr double kPatienceSeconds = 20;
// While requests are queued on a slow line, waiting counts for a thirtieth, so 20 seconds of
// patience stretch to 600.
constexpr double kSlowLineForbearance = 30;  // times the patience
constexpr double kLongestFightMinutes = 15;

struct Habit {
  void (*keep)(Bot&);
  double everyMinutes;
};

// The first that is due goes first: what makes the party stronger comes before what tries it.
constexpr Habit kHabits[] = {
    {EnchantArtifacts, 1},   {BuyRebirthSkills, 1}, {LevelUp, 0.5},       {ClaimQuests, 2}, {ClaimGoals, 5},
    {ClaimEventMissions, 5}, {ClaimMail, 4},        {BuySpeed, 1},        {Draw, 5},        {GrowHeroes, 4},
    {FieldBestParty, 2},     {WearArtifacts, 3},    {SendExpeditions, 3}, {GoToTemple, 10}, {FightBoss, 1},
    {Rebirth, 0.5},          {PlayEventStage, 10},  {PlayDungeon, 3},     {PlayRaid, 4},    {ClimbTower, 5},
    {FightInArena, 3},
};

bool IsIn(std::string_view scene) { return SystemMgr::Instance()->GetSceneName() == scene; }

/// Looking for boxes is slow, and only popups cover a fight that is under way.
bool IsFighting() {
  const Ref<Battle> battle = Battle::Instance();
  // On the stage a battle still counts as a fight after its result is known. Elsewhere a result
  // ends it, so that Act looks for the boxes that follow.
  return battle && battle->_Phase > 0 && (battle->_Result == BattleResult::Unknown || IsIn("Stage"));
}

}  // namespace

// The due times start at zero, so at first every habit is due and the order of kHabits alone
// decides.
Bot::Bot(Session& session) : session_(session), start_(session.backend->clock.Now()), dueMinutes_(std::size(kHabits)) {}

double Bot::Minute() const { return (session_.backend->clock.Now() - start_) / 60; }

void Bot::PlayUntil(double minute) {
  session_.ReachStage();
  const double arrival = Minute();
  while (Minute() < minute) {
    try {
      Act();
    } catch (const Interrupted&) {
      Wait(kSecondsPerGlance);  // The habit stays due.
    }
    // The limit runs from the arrival on the stage or the end of the last fight, whichever is
    // later. With arrival at minute 2 and a last fight at minute 10, it throws after minute 25.
    if (Minute() > std::max(arrival, diary.fights.empty() ? 0 : diary.fights.back().minute) + kLongestFightMinutes) {
      throw std::runtime_error("no fight comes to an end; " + screen::Describe());
    }
  }
}

// Each turn does the first thing that applies and returns, so the next turn judges a fresh screen.
// Tutorials come first because they block ordinary taps.
void Bot::Act() {
  if (FollowTutorial(session_)) return Wait(kSecondsPerTutorialStep);
  const bool isCovered = PopupMgr::Instance()->PopupCnt() > 0;
  if ((isCovered || !IsFighting()) && DismissBox()) return Wait(kSecondsPerGlance);
  // A popup that offers none of the known ways on is closed by going back.
  if (isCovered) {
    session_.Back();
    return Wait(kSecondsPerTap);
  }
  if (IsIn("Temple")) return DonateAndLeave(*this);
  CastSkills(session_);
  Wait(kSecondsPerGlance);
  // Habits wait until one fight has been noted, and need the bare stage since their paths start
  // from its menus.
  if (IsIn("Stage") && !TutorialMgr::Instance()->isOpen && !diary.fights.empty()) KeepAHabit();
}

bool Bot::DismissBox() {
  constexpr std::string_view kWaysOn[] = {"OneButtonMgr/OK",      "LvUPEffectMgr/LevelUp",   "InfoMgr/Start",
                                          "BossResult/OK",        "GachaEffectMgr/Skip",     "GachaEffectMgr/OK",
                                          "SummonEffectMgr/OK",   "UpgradeResultMgr/OK",     "TempleEffect/Skip",
                                          "TempleText/Next",      "ExplorationResultMgr/OK", "RaidResultMgr/Close",
                                          "RaidResultMgr/Chest0", "EventResultMgr/Close",    "EventResultMgr/Chest0"};
  // The search stops at the first path that takes the tap, so one call closes at most one box, and
  // boxes that lie in layers need several calls.
  return std::ranges::any_of(kWaysOn, [this](std::string_view path) { return session_.TryTap(path); });
}

void Bot::KeepAHabit() {
  const auto due = std::ranges::find_if(dueMinutes_, [this](double minute) { return minute <= Minute(); });
  if (due == dueMinutes_.end()) return;
  const Habit& habit = kHabits[due - dueMinutes_.begin()];
  // If this throws Interrupted, the due time below stays as it was and the habit is tried again.
  // Otherwise the interval counts from the end of the habit: one of 5 minutes that ends at 12.5 is
  // due at 17.5.
  habit.keep(*this);
  *due = Minute() + habit.everyMinutes;
}

void Bot::Wait(double seconds) {
  // The time is rounded to whole frames, so less than half a frame steps none.
  for (long frames = std::lround(seconds / Session::kFrameSeconds); frames > 0; --frames) {
    session_.Frame();
    diary.Observe(Minute());
  }
}

void Bot::WaitFor(std::string_view path) {
  for (double waited = 0; TutorialMgr::Instance()->isOpen || !screen::Reach(path); Wait(kSecondsPerTap)) {
    // Checked only while the control is out of reach or a tutorial is open. A fight in another
    // scene would never bring the control back, so the habit is given up instead of using up the
    // patience.
    if (TutorialMgr::Instance()->isOpen || !(IsIn("Stage") || IsIn("Temple"))) throw Interrupted();
    // A reply waits its turn behind all that was sent before, which on a slow line takes minutes.
    const bool isSlowLine = session_.http.latency > 0 && !NetworkMgr::Instance()->IsQueueEmpty();
    waited += isSlowLine ? kSecondsPerTap / kSlowLineForbearance : kSecondsPerTap;
    // Running out of patience is a dead end and not an interruption: PlayUntil does not catch this
    // error, so the run ends with a description of the screen.
    if (waited > kPatienceSeconds) {
      throw std::runtime_error(fmt::format("{} stays out of reach; {}", path, screen::Describe()));
    }
    DismissBox();
    // A side menu that was opened just as a tutorial began stays open through it, and is closed by a tap beside it.
    if (!path.starts_with("SideMenu/")) session_.TryTap("SideMenu/Dim");
  }
}

void Bot::Tap(std::string_view path) {
  WaitFor(path);
  session_.TryTap(path);
  // Gives the game time to react, so that the next step does not act on the screen from before the
  // tap.
  Wait(kSecondsPerTap);
}

void Bot::TapAndConfirm(std::string_view path) {
  Tap(path);
  Tap("TwoButtonMgr/OK");
}

void Bot::TapEntry(std::string_view list, int entry, std::string_view control) {
  // Entry 3 of "EventMgr" with "Claim" gives "EventMgr/3/Claim", and without a control
  // "EventMgr/3".
  const std::string path = fmt::format("{}/{}{}{}", list, entry, control.empty() ? "" : "/", control);
  const std::string view = fmt::format("{}/Scroll", list);
  // Scrolling comes before the wait in Tap, since an entry outside the view would stay out of
  // reach until patience ran out.
  session_.ScrollTo(view, path);
  Tap(path);
}

}  // namespace tenfold::bot
