#include "core/device/PrefsMgr.h"
#include "player/state/PlayerMgr.h"
#include "playtest/Playtest.h"

namespace tenfold {
namespace {

using Smoke = Playtest;

TEST_F(Smoke, ANewPlayerTapsThroughToTheStageAndKeepsTheAccount) {
  EnterStage();
  const int account = PlayerMgr::Instance()->GetIDX();
  Wait(5);
  ExpectNoMismatch();
  EXPECT_EQ(PlayerMgr::Instance()->GetIDX(), account);
  EXPECT_EQ(PlayerMgr::Instance()->GetChannel(), 1);
}

TEST_F(Smoke, ASeasonedPlayerReachesTheStage) {
  Begin(accounts::Rich);
  Wait(5);
  ExpectNoMismatch();
}

}  // namespace
}  // namespace tenfold
