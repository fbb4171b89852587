/*
 * Runs agents, models, triggers, particles and cameras in a bare runtime, with no screen or
 * player. A test puts objects into the scene, sets something going and runs frames of a fiftieth
 * of a second, so each outcome can be worked out from speed, length or count. Where a rule
 * concerns the game clock, the test changes the clock's scale and keeps the frames as they are.
 */
#include <gmock/gmock.h>

#include "host/runtime/Runtime.h"
#include "host/runtime/markup/Markup.h"
#include "host/world/Agent.h"
#include "host/world/Camera.h"
#include "host/world/Model.h"
#include "host/world/ModelLibrary.h"
#include "host/world/Particles.h"
#include "host/world/Trigger.h"
#include "host/world/data/EffectData.h"
#include "host/world/data/ModelData.h"

namespace tenfold {
namespace {

using testing::ElementsAre;

class WorldTest : public testing::Test {
 protected:
  Object& Put(std::string name, glm::vec3 position = {}) {
    Object& object = runtime.SceneRoot().AddChild(std::move(name));
    object.SetPosition(position);
    return object;
  }

  // The frame count is rounded, not cut off, so that a product just under a whole number doesn't
  // lose a frame: 0.4 seconds make 20 frames.
  void Run(float seconds) {
    for (int frame = 0; frame < std::lround(seconds * 50); ++frame) runtime.RunFrame(0.02f);
  }

  // Declared before the runtime, which is built from it.
  Markup markup;
  Runtime runtime{markup};
};

TEST_F(WorldTest, AnAgentEndsExactlyOnItsDestinationFacingTheWayItCame) {
  Object& walker = Put("Walker");
  Agent& agent = walker.Add<Agent>();
  const glm::vec3 destination{-3.3f, 0, 0};
  agent.SetDestination(destination);
  Run(1);
  // An agent covers 2.5 units a second. The 0.8 still to go take a third of the next second, and
  // it must stop on the exact point and not step past it.
  EXPECT_NEAR(walker.position.x, -2.5f, 1e-3);
  EXPECT_EQ(agent.Destination(), destination);
  Run(1);
  EXPECT_EQ(walker.position, destination);
  EXPECT_NEAR(walker.Yaw(), 270, 1e-3);

  walker.SetAngles({0, 10, 0});
  // Sent to where it already stands, the agent has no way to face, so it must keep the angle it
  // was given.
  agent.SetDestination(walker.position);
  Run(0.2f);
  EXPECT_EQ(walker.angles.y, 10);
}

TEST_F(WorldTest, AnAgentDropsItsDestinationWhenMovedOrSwitchedOff) {
  Object& walker = Put("Walker");
  Agent& agent = walker.Add<Agent>();
  agent.SetDestination({5, 0, 0});
  // A move from outside overrides the walk: the destination becomes the place the object was put.
  walker.SetPosition({0, 0, 1});
  Run(0.2f);
  EXPECT_EQ(agent.Destination(), glm::vec3(0, 0, 1));

  agent.SetDestination({5, 0, 0});
  // Switching off and on again at once is enough to forget the destination, even with no frame in
  // between.
  agent.SetEnabled(false);
  agent.SetEnabled(true);
  Run(0.2f);
  EXPECT_EQ(walker.position, glm::vec3(0, 0, 1));
}

// One figure in the way of another that chases a point beyond it, head on.
TEST_F(WorldTest, AnAgentChasingSlidesRoundAnotherInItsWayAndStillGetsThere) {
  const ModelData& figure = ModelLibrary::Shipped().GetModel("Hero0");
  Object& chaser = Put("Chaser");
  chaser.Add<Model>(figure);
  Agent& agent = chaser.Add<Agent>();
  Object& other = Put("InTheWay", {0, 0, 1});
  other.Add<Model>(figure);
  other.Add<Agent>();
  const glm::vec3 beyond{0, 0, 2};
  float nearest = INFINITY;
  for (int frame = 0; frame < 100; ++frame) {
    // Set anew in each frame, as a chase does. With apart the agent keeps its distance from others
    // on the way.
    agent.SetDestination(beyond, /*apart=*/true);
    runtime.RunFrame(0.02f);
    nearest = std::min(nearest, glm::distance(chaser.position, other.position));
  }
  // Each figure takes up a circle with the radius of its shadow, so their centres may come no
  // closer than two radii. The small allowance is for rounding.
  EXPECT_GE(nearest, 2 * figure.shadow - 1e-4f);
  EXPECT_EQ(chaser.position, beyond);

  // Walking to a place, it goes straight through.
  chaser.SetPosition({});
  agent.SetDestination(beyond);
  // At 2.5 units a second, 0.4 seconds bring it to z = 1, exactly where the other stands.
  Run(0.4f);
  EXPECT_NEAR(glm::distance(chaser.position, other.position), 0, 1e-3);
  Run(0.6f);
  EXPECT_EQ(chaser.position, beyond);
}

// The shot jumps from 0 to 10 in one move, so what it passes must be found along the way and not
// just at its end. Far is made first yet must be reported last. Beside is too far to the side,
// Beyond lies past the end, and Tree belongs to another group.
TEST_F(WorldTest, ATriggerMeetsAllOfItsGroupAlongItsWayInOrder) {
  Put("Far", {0, 0, 6}).Add<Trigger>();
  Put("Near", {0.3f, 0, 3}).Add<Trigger>();
  Put("AtLaunch", {0, 0, -0.3f}).Add<Trigger>();
  Put("Beside", {0.5f, 0, 4}).Add<Trigger>();
  Put("Beyond", {0, 0, 11}).Add<Trigger>();
  Put("Tree", {0, 0, 2}).Add<Trigger>().group = "Scenery";
  Object& shot = Put("Shot");
  Trigger& trigger = shot.Add<Trigger>();
  std::vector<std::string> entered, left;
  trigger.onEnter.Add({&trigger, [&](Object& other) { entered.push_back(other.name); }});
  trigger.onExit.Add({&trigger, [&](Object& other) { left.push_back(other.name); }});

  shot.SetPosition({0, 0, 10});
  Run(0.1f);
  EXPECT_THAT(entered, ElementsAre("AtLaunch", "Near", "Far"));
  // The shot ends clear of each trigger it met, so it must also leave each one, in the same order.
  EXPECT_EQ(left, entered);
}

TEST_F(WorldTest, APooledTriggerStopsAtItsFirstHitAndDoesNotSweepItsWayHome) {
  Put("First", {0, 0, 2}).Add<Trigger>();
  Put("Second", {0, 0, 4}).Add<Trigger>();
  Object& shot = Put("Shot");
  Trigger& trigger = shot.Add<Trigger>();
  std::vector<std::string> entered;
  trigger.onEnter.Add({&trigger, [&](Object& other) {
                         entered.push_back(other.name);
                         // Hiding the shot in the middle of its sweep must end the sweep, or
                         // Second, which is also on the way to z = 5, would be reported too.
                         shot.SetShown(false);
                       }});
  shot.SetPosition({0, 0, 5});
  Run(0.02f);
  // Moved home while hidden, then shown. Had it been shown first, the way back from 5 to 0 could
  // count as a sweep through both triggers.
  shot.SetPosition({0, 0, 0});
  shot.SetShown(true);
  Run(0.02f);
  EXPECT_THAT(entered, ElementsAre("First"));
}

TEST_F(WorldTest, ClipsRunOnScaledTimeAndRestart) {
  Model& model = Put("Hero").Add<Model>(ModelLibrary::Shipped().GetModel("Hero0"));
  EXPECT_TRUE(model.IsPlaying("Idle"));
  const float length = model.ClipLength("Attack");
  runtime.Clock().SetScale(2);
  model.Play("Attack");
  // At double speed this plays 0.8 of the clip. Playing it again starts from 0, so after another
  // 0.8 it is still running; without the restart it would have ended. The last stretch brings it
  // to 1.2, past its end.
  Run(length * 0.4f);
  model.Play("Attack");
  Run(length * 0.4f);
  EXPECT_TRUE(model.IsPlaying("Attack"));
  Run(length * 0.2f);
  EXPECT_FALSE(model.IsPlaying("Attack"));
  EXPECT_THROW(model.Play("Juggle"), std::out_of_range);
}

TEST_F(WorldTest, ParticlesStopWithTheirLastParticleAndCanBeSteppedWhilePaused) {
  // Four particles over one second are born at 0, 0.25, 0.5 and 0.75 and live two seconds each. At
  // 2.6 only the last is left, and by 3.1 it is gone too.
  const EffectData burst{.emitters = {{.count = 4, .over = 1, .life = {2, 2}}}};
  Particles& particles = Put("Burst").Add<Particles>(burst);
  const auto living = [&] {
    std::vector<Particle> all;
    particles.Sample(all);
    return all.size();
  };
  Run(2.6f);
  EXPECT_EQ(living(), 1u);
  EXPECT_FALSE(particles.IsStopped());
  Run(0.5f);
  EXPECT_TRUE(particles.IsStopped());

  runtime.Clock().SetScale(0);
  particles.Play();
  // The clock is stopped, so only the particle born at 0 exists. Step moves the effect by itself:
  // 0.6 seconds bring the births at 0.25 and 0.5.
  Run(1);
  EXPECT_EQ(living(), 1u);
  particles.Step(0.6f);
  EXPECT_EQ(living(), 3u);
}

TEST_F(WorldTest, ALoopingEffectNeverRunsDry) {
  const EffectData stream{.emitters = {{.count = 10, .over = 1, .life = {1, 1}}}, .loops = true};
  Particles& particles = Put("Stream").Add<Particles>(stream);
  // One step across a thousand rounds. The extra 0.05 falls between two births, which are 0.1
  // apart, so the count doesn't hang on rounding.
  particles.Step(1000.05f);
  std::vector<Particle> living;
  particles.Sample(living);
  EXPECT_EQ(living.size(), 10u);
  EXPECT_FALSE(particles.IsStopped());
}

TEST_F(WorldTest, TheShownCameraProjectsOntoTheCanvas) {
  Camera& camera = Put("Main", {0, 0, -2}).Add<Camera>();
  camera.fieldOfView = 90;
  Object& other = Put("Skill");
  other.Add<Camera>();
  // The second camera was added later but is hidden, so the first stays the current one.
  other.SetShown(false);
  ASSERT_EQ(Camera::Current(), &camera);

  // The point is 2 in front of the camera, where a view of 90 degrees reaches 2 up from the
  // middle. A height of 2 is thus the top edge, 360 on the canvas, and 1 to the side is half of
  // that, 180.
  const auto point = camera.ToScreen({1, 2, 0});
  ASSERT_TRUE(point);
  EXPECT_NEAR(point->position.x, 180, 0.01);
  EXPECT_NEAR(point->position.y, 360, 0.01);
  // This point lies behind the camera, and has no place on the screen.
  EXPECT_FALSE(camera.ToScreen({0, 0, -3}));
}

}  // namespace
}  // namespace tenfold
