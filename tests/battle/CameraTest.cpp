/*
 * Checks that the camera rig moves with the walking party.
 */
#include "battle/BattleFixture.h"
#include "battle/field/CameraMgr.h"

namespace tenfold {
namespace {

using CameraTest = BattleFixture;

TEST_F(CameraTest, TheViewKeepsToThePartyAsItWalks) {
  Enter();
  WaitUntil([] { return Battle::Instance()->GetState() == Battle::GameState::Walk; }, 120, "a walk");
  const Object& rig = CameraMgr::Instance()->MainRig();
  // The rig's offset from the point the party asks for; it stays the same over a frame if the rig
  // moves as far as the party did.
  const auto lead = [&rig] { return rig.position - Units().GetCameraPosition({}); };
  Frame();
  const glm::vec3 middle = Units().GetCameraPosition({});
  const glm::vec3 before = lead();
  Frame();
  ASSERT_GT(glm::distance(Units().GetCameraPosition({}), middle), 0) << "the party has moved";
  EXPECT_LT(glm::distance(lead(), before), 1e-4f) << "the rig has not fallen behind";
}

}  // namespace
}  // namespace tenfold
