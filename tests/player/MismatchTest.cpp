/*
 * Drives the player state with random or direct calls, then asks Mismatches() which values differ
 * between game and server; an empty answer means that both agree.
 */
#include <gmock/gmock.h>

#include "host/runtime/Random.h"
#include "player/RandomOperations.h"
#include "player/state/PlayerMgr.h"
#include "playtest/Playtest.h"

namespace tenfold {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using MismatchCheck = Playtest;

TEST_F(MismatchCheck, HoldsAfterThousandsOfRandomOperations) {
  constexpr int kLogins = 10;
  constexpr int kOperationsPerLogin = 500;
  Prepare(accounts::Settled);
  for (int login = 0; login < kLogins; ++login) {
    EnterStage();
    // Bursts outrun the queue, so that requests replace each other, also while they are in flight.
    http.latency = login % 2 * 0.05;
    // Seeded with the login number, so that the pattern of frames repeats from run to run.
    Random pace(login);
    for (int done = 0; done < kOperationsPerLogin; ++done) {
      ApplyRandomOperation();
      if (pace.Int(0, 3) == 0) Frame();
    }
    ASSERT_THAT(Mismatches(), IsEmpty()) << "at login " << login;
  }
}

TEST_F(MismatchCheck, NamesWhatTheServerNeverHeardOf) {
  Begin(accounts::Settled);
  PlayerMgr::Instance()->SetFloor(7);
  PlayerMgr::Instance()->AddResource(PaymentType::Crystal, 1, false);
  PlayerMgr::Instance()->AddConnection(4, false);
  // ElementsAre also fixes the order, which is Connection, Floor, Resource and not that of the
  // calls above.
  EXPECT_THAT(Mismatches(),
              ElementsAre("Connection[4]: made, then nothing", "Floor: 7, then 0", "Resource[7]: 1, then 0"));
}

}  // namespace
}  // namespace tenfold
