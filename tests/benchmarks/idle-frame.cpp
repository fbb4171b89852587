#include <benchmark/benchmark.h>

#include "host/runtime/Runtime.h"
#include "host/runtime/markup/Markup.h"

namespace tenfold {
namespace {

struct Sleeper final : Component {
  Routine Sleep() { co_await GameSeconds(1e12); }
};

/// Things that do nothing should cost nothing: 5,000 objects, 100 of them with a waiting routine.
void IdleFrame(benchmark::State& state) {
  Markup markup;
  Runtime runtime(markup);
  for (int i = 0; i < 5000; ++i) {
    Sleeper& sleeper = runtime.SceneRoot().AddChild("Idle").Add<Sleeper>();
    if (i < 100) sleeper.StartRoutine("Sleep", sleeper.Sleep());
  }
  for (auto _ : state) runtime.RunFrame(1.0f / 60);
}
BENCHMARK(IdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tenfold
