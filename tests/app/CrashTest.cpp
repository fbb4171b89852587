/*
 * Kills a running game again and again and checks that its save on disk survives. For each round
 * the parent forks a child, which logs in on the common folder and earns scrolls until it is
 * killed after a random delay. Shared memory carries the progress across kills, while the account
 * passes between rounds through the folder. A last login in the parent compares the two.
 */
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "core/device/PrefsMgr.h"
#include "core/types/Items.h"
#include "host/runtime/Random.h"
#include "net/protocol/NetworkMgr.h"
#include "player/state/PlayerMgr.h"
#include "playtest/Accounts.h"
#include "playtest/Session.h"

namespace tenfold {
namespace {

using Clock = std::chrono::steady_clock;

/// What a game tells the test, in memory that outlives its process.
struct Progress {
  std::atomic<bool> playing;
  std::atomic<int> acknowledged;  // Scrolls that the server has confirmed.
  std::atomic<bool> failed;
};

/// As when playing alone: the game and its server in one process, with everything on disk.
Session OpenSave(const std::filesystem::path& folder, int round) {
  const auto backend = std::make_shared<Backend>(1, folder / "server");
  backend->clock.Advance(round * 300.0);
  return Session({.backend = backend, .folder = folder});
}

int Scrolls() { return static_cast<int>(PlayerMgr::Instance()->GetResource(PaymentType::Scroll)); }

[[noreturn]] void PlayUntilKilled(const std::filesystem::path& folder, int round, Progress& progress) try {
  Session session = OpenSave(folder, round);
  session.LogIn();
  // One extra scroll is legal: with 7 acknowledged, a kill after the eighth is saved but before it
  // is recorded leaves 8 at the next login. A negative difference means a lost write.
  const int unconfirmed = Scrolls() - progress.acknowledged;
  if (unconfirmed != 0 && unconfirmed != 1) throw std::runtime_error(fmt::format("{} scrolls off", unconfirmed));
  // The flag is set in the loop's step, so play counts as begun once a first write has left the
  // queue.
  for (;; progress.playing = true) {
    if (!session.TakeErrors().empty()) throw std::runtime_error("the game logged an error");
    progress.acknowledged = Scrolls();
    PlayerMgr::Instance()->AddResource(PaymentType::Scroll, 1, true);
    PrefsMgr::Instance()->SetQuest(Scrolls());
    session.WaitUntil([] { return NetworkMgr::Instance()->IsQueueEmpty(); });
  }
} catch (const std::exception& error) {
  fmt::print(stderr, "round {}: {}\n", round, error.what());
  progress.failed = true;
  _exit(1);
}

TEST(Crash, AHundredKillsAtRandomMomentsLeaveAnAccountWithEveryAcknowledgedWrite) {
  constexpr int kKills = 100;
  const ScratchFolder folder;
  OpenSave(folder.Path(), 0).Prepare(accounts::Settled);
  Progress& progress =
      *new (mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Progress();
  Random random(1);
  Clock::duration startUp{};

  for (int round = 0; round < kKills; ++round) {
    // Cleared before the fork, or the parent would take the last round's flag for this one's.
    progress.playing = false;
    const pid_t game = fork();
    if (game == 0) PlayUntilKilled(folder.Path(), round, progress);

    // Every third kill comes somewhere in the start-up and login, the others in play.
    if (round % 3 == 2) {
      std::this_thread::sleep_for(startUp * random.Float(0, 1));
    } else {
      // The waitpid below returns 0 while the child runs, so a child that exits early ends the
      // wait instead of hanging it.
      const Clock::time_point start = Clock::now();
      while (!progress.playing && waitpid(game, nullptr, WNOHANG) == 0) usleep(200);
      ASSERT_TRUE(progress.playing) << "round " << round << " did not get to play";
      startUp = Clock::now() - start;
      usleep(random.Int(0, 20'000));
    }
    kill(game, SIGKILL);
    // The child must be gone before the next one opens the same folder.
    waitpid(game, nullptr, 0);
    ASSERT_FALSE(progress.failed);
  }

  Session session = OpenSave(folder.Path(), kKills);
  session.LogIn();
  EXPECT_GE(Scrolls(), progress.acknowledged);
  // 67 of the 100 rounds are killed in play, so a run that hardly wrote anything fails here.
  EXPECT_GT(progress.acknowledged, kKills / 2);
  EXPECT_EQ(session.TakeErrors(), std::vector<std::string>());
}

}  // namespace
}  // namespace tenfold
