/*
 * Runs the routines and delayed calls that components own. Start takes a routine to its first wait
 * at once; each wait notes in the task what it waits for, and Resume steps the tasks that are due
 * in a phase. Stopped, finished and cancelled entries are only marked, and Sweep removes them, so
 * the loops can go by index while callbacks add or stop work.
 */
#include "host/runtime/Scheduler.h"

#include <algorithm>

#include "host/runtime/Component.h"
#include "host/runtime/Guard.h"

namespace tenfold {

Wait GameSeconds(double seconds) { return {Wait::Kind::GameTime, seconds}; }
Wait RealSeconds(double seconds) { return {Wait::Kind::RealTime, seconds}; }
Wait NextFrame() { return {Wait::Kind::NextFrame}; }
Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
Wait Until(std::function<bool()> condition) { return {Wait::Kind::Condition, 0, std::move(condition)}; }

void Wait::await_suspend(Routine::Handle waiter) {
  const FrameClock& clock = GameClock();
  Task& task = *waiter.promise().task;
  // The waiter may be a routine nested in others; Step resumes it directly, and its callers go on
  // as it finishes.
  task.innermost = waiter;
  // At 10, a wait of 2 wakes at 12, and one of -1 counts as 0.
  task.wakeTime = (kind == Kind::RealTime ? clock.RealNow() : clock.Now()) + (seconds > 0 ? seconds : 0);
  task.waitFrame = clock.Frame();
  task.wait = std::move(*this);
}

void Scheduler::Start(Component& owner, std::string_view name, Routine routine) {
  const Routine::Handle handle = routine.handle_;
  Task& task = *tasks_.emplace_back(new Task{&owner, std::string(name), std::move(routine), handle});
  // Set before the first step, because the first wait finds its task here.
  handle.promise().task = &task;
  Guard(owner, task.name, [&] { Step(task); });
}

void Scheduler::Stop(const Component& owner, std::string_view name) {
  for (const auto& task : tasks_) {
    if (task->owner.Get() == &owner && task->name == name) task->ended = true;
  }
}

void Scheduler::StopAll(const Component& owner) {
  for (const auto& task : tasks_) {
    if (task->owner.Get() == &owner) task->ended = true;
  }
}

bool Scheduler::IsRunning(const Component& owner, std::string_view name) const {
  return std::ranges::any_of(
      tasks_, [&](const auto& task) { return !task->ended && task->owner.Get() == &owner && task->name == name; });
}

void Scheduler::Resume(Phase phase) {
  for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
    Task& task = *tasks_[i];
    if (task.ended || !task.owner || !IsDue(task, phase)) continue;
    Guard(*task.owner, task.name, [&] { Step(task); });
  }
}

bool Scheduler::IsDue(const Task& task, Phase phase) const {
  // A wait begun in this frame cannot end in its Frame phase, so a condition that failed at once
  // is next tested a frame later. EndOfFrame ignores this and can end in the frame it began.
  const bool laterFrame = phase == Phase::Frame && clock_.Frame() > task.waitFrame;
  switch (task.wait.kind) {
    case Wait::Kind::GameTime:
      return laterFrame && clock_.Now() >= task.wakeTime;
    case Wait::Kind::RealTime:
      return laterFrame && clock_.RealNow() >= task.wakeTime;
    case Wait::Kind::NextFrame:
    case Wait::Kind::Condition:
      return laterFrame;
    case Wait::Kind::EndOfFrame:
      return phase == Phase::EndOfFrame;
  }
  return false;
}

void Scheduler::Step(Task& task) {
  try {
    if (task.wait.condition && !task.wait.condition()) return;
  } catch (...) {
    task.ended = true;
    throw;
  }
  task.innermost.resume();
  if (!task.routine.handle_.done()) return;
  task.ended = true;
  // The routine's exception was kept in its promise; this throws it again, out to the Guard around
  // Step.
  task.routine.await_resume();
}

void Scheduler::CallAfter(Component& owner, std::string_view name, float seconds, Action call) {
  calls_.push_back({&owner, std::string(name), clock_.Now() + seconds, clock_.Frame(), std::move(call)});
}

void Scheduler::Cancel(const Component& owner, std::string_view name) {
  for (DelayedCall& call : calls_) {
    if (call.owner.Get() == &owner && call.name == name) call.owner = nullptr;
  }
}

void Scheduler::MakeDueCalls() {
  for (std::size_t i = 0, count = calls_.size(); i < count; ++i) {
    if (!calls_[i].owner || clock_.Frame() == calls_[i].frame || clock_.Now() < calls_[i].time) continue;
    // Taken out before it runs: the call may schedule another and so move the storage of calls_,
    // and the emptied entry has no owner, so it is not made twice.
    const DelayedCall due = std::exchange(calls_[i], {});
    Guard(*due.owner, due.name, due.call);
  }
}

void Scheduler::Sweep() {
  std::erase_if(tasks_, [](const auto& task) { return task->ended || !task->owner; });
  std::erase_if(calls_, [](const DelayedCall& call) { return !call.owner; });
}

}  // namespace tenfold
