#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/runtime/Callback.h"
#include "host/runtime/Clock.h"
#include "host/runtime/Routine.h"

namespace tenfold {

class Component;

/// A started routine and what it is waiting for.
struct Task {
  Ref<Component> owner;
  std::string name;
  Routine routine;
  std::coroutine_handle<> innermost;
  Wait wait;
  double wakeTime = 0;
  std::int64_t waitFrame = 0;
  bool ended = false;
};

/// Resumes routines and makes delayed calls when their time has come.
class Scheduler {
 public:
  enum class Phase { Frame, EndOfFrame };

  explicit Scheduler(const FrameClock& clock) : clock_(clock) {}

  void Start(Component& owner, std::string_view name, Routine routine);
  void Stop(const Component& owner, std::string_view name);
  void StopAll(const Component& owner);
  bool IsRunning(const Component& owner, std::string_view name) const;
  void Resume(Phase phase);

  void CallAfter(Component& owner, std::string_view name, float seconds, Action call);
  void Cancel(const Component& owner, std::string_view name);
  void MakeDueCalls();

  /// Frees what has ended. Only between frames is it certain that none of it is still on the stack.
  void Sweep();

 private:
  struct DelayedCall {
    Ref<Component> owner;  // Absent once the call is made or cancelled.
    std::string name;
    double time;
    std::int64_t frame;
    Action call;
  };

  bool IsDue(const Task& task, Phase phase) const;
  static void Step(Task& task);

  const FrameClock& clock_;
  std::vector<std::unique_ptr<Task>> tasks_;
  std::vector<DelayedCall> calls_;
};

}  // namespace tenfold
