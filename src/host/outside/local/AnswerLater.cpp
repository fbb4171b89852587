/*
 * Hangs a short-lived child on the runtime's kept root for each answer; its routine waits a frame,
 * destroys the child and then runs the answer.
 */
#include "host/outside/local/AnswerLater.h"

#include "host/runtime/Runtime.h"

namespace tenfold {
namespace {

class Courier final : public Component {
 public:
  Routine Deliver(Action answer) {
    co_await NextFrame();
    Owner().Destroy();
    answer();
  }
};

}  // namespace

void AnswerLater(Action answer) {
  Courier& courier = Service<Runtime>().KeptRoot().AddChild("Answer").Add<Courier>();
  courier.StartRoutine("Deliver", courier.Deliver(std::move(answer)));
}

}  // namespace tenfold
