#include <gmock/gmock.h>

#include "battle/BattleFixture.h"
#include "host/runtime/Service.h"
#include "host/runtime/markup/Markup.h"
#include "host/world/Camera.h"
#include "playtest/Sight.h"

namespace tenfold {
namespace {

using SightTest = BattleFixture;

std::vector<std::string> Look(Session& session) {
  std::vector<std::string> faults;
  sight::Look(session, faults);
  return faults;
}

// A boss's hollow trunk set down where a hero stands, and the camera moved into a hero.
TEST_F(SightTest, TheTourSeesAFighterInsideTheSceneryAndACameraInsideAFighter) {
  Enter();
  WaitForFight();
  GameClock().SetScale(0);
  using testing::ContainsRegex;
  EXPECT_THAT(Look(*this), testing::Not(testing::Contains(ContainsRegex("scenery|camera"))));

  // The trunk stands 0.2 across and 3 deep in that place, at one and a half times its size.
  constexpr glm::vec3 kTrunk(0.2f, 0, -3);
  Service<Markup>().AddFile(
      "layouts/Trunk.xml",
      R"(<library><template path="Trunk"><object><scenery of="Boss1"/></object></template></library>)");
  Object& trunk = *Service<Runtime>().Instantiate("Trunk", &Service<Runtime>().SceneRoot());
  trunk.SetWorldPosition(Hero(0).Owner().WorldPosition() - kTrunk);
  Frame();
  EXPECT_THAT(Look(*this),
              testing::Contains(ContainsRegex("Hero0/model (stands inside|is [0-9]+% hidden by) the scenery")));
  trunk.Destroy();

  // The camera drawn back from the hero's middle by its near plane, along the way it looks.
  constexpr float kNearPlane = 0.8f;
  Object& eye = Camera::Current()->Owner();
  const glm::vec3 ahead = glm::normalize(glm::vec3(eye.WorldMatrix()[2]));
  eye.SetWorldPosition(Hero(1).Owner().WorldPosition() + glm::vec3(0, 0.3f, 0) - ahead * kNearPlane);
  Frame();
  EXPECT_THAT(Look(*this), testing::Contains(ContainsRegex("the camera stands inside .*Hero1")));
}

// A hero set down a step before the boss, as the camera sees them, and then in the middle of it.
TEST_F(SightTest, TheTourSeesAFighterInsideABossButNotOneBeforeIt) {
  Enter([](server::AccountStore& store, int account) { store.SetStage(account, 9); });
  EnterBoss();
  WaitForFight();
  GameClock().SetScale(0);
  const auto inside = testing::Contains(testing::HasSubstr("stands inside Boss/Battlefield/Enemy0/model"));
  EXPECT_THAT(Look(*this), testing::Not(inside));

  const glm::mat4 eye = Camera::Current()->Owner().WorldMatrix();
  const glm::vec3 towardsCamera = -glm::normalize(glm::vec3(eye[2].x, 0, eye[2].z));
  const glm::vec3 boss = Enemy(0).Owner().WorldPosition();
  Hero(0).Owner().SetWorldPosition(boss + towardsCamera * 1.2f);
  Frame();
  EXPECT_THAT(Look(*this), testing::Not(inside));

  Hero(0).Owner().SetWorldPosition(boss + towardsCamera * 0.4f);
  Frame();
  EXPECT_THAT(Look(*this), testing::Contains(testing::ContainsRegex(
                               "Hero0/model stands inside Boss/Battlefield/Enemy0/model, [0-9]+% of it before")));
}

}  // namespace
}  // namespace tenfold
