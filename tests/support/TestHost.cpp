/*
 * Steps the host by hand: each helper that passes time or sends input ends up in Frames, which
 * moves the clock and runs the host in equal steps.
 */
#include "support/TestHost.h"

#include "host/platform/Files.h"

namespace tenfold {

TestHost::TestHost() : host({device, audio, http, clock, preferences, 1}, ExecutableFolder() / "content") {}

// Runs before the members are destroyed, so the log can still be read here.
TestHost::~TestHost() { EXPECT_EQ(log.Errors(), std::vector<std::string>()); }

void TestHost::Load(const std::string& elements) {
  Service<Markup>().AddFile("scenes/Test.xml", "<scene>" + elements + "</scene>");
  runtime.LoadScene("Test");
}

Object& TestHost::Named(std::string_view name) { return *Ref(runtime.SceneRoot().Parent()->FindNamed(name)); }

void TestHost::Frames(int count) {
  for (int i = 0; i < count; ++i) {
    // The clock moves first, so the frame already sees the new time.
    clock.Advance(kFrameSeconds);
    host.RunFrame(kFrameSeconds);
  }
}

// Rounds, because a quotient just under a whole number would otherwise lose a frame.
void TestHost::Wait(float seconds) { Frames(static_cast<int>(std::lround(seconds / kFrameSeconds))); }

void TestHost::Post(InputEvent::Kind kind, glm::vec2 position) {
  runtime.Post({kind, position});
  Frames();
}

void TestHost::Tap(glm::vec2 point) {
  Post(InputEvent::Kind::PointerDown, point);
  Post(InputEvent::Kind::PointerUp, point);
}

void TestHost::Drag(glm::vec2 from, glm::vec2 to, int frames) {
  Post(InputEvent::Kind::PointerDown, from);
  for (int i = 1; i <= frames; ++i) {
    // The last step lands exactly on the end point.
    Post(InputEvent::Kind::PointerMove, glm::mix(from, to, static_cast<float>(i) / static_cast<float>(frames)));
  }
  Post(InputEvent::Kind::PointerUp, to);
}

}  // namespace tenfold
