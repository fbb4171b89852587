#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace tenfold {

struct Task;

/// A resumable sequence of steps, written as a coroutine and run by Component::StartRoutine. Make it a member
/// function that takes its parameters by value: references and lambda captures dangle after the first wait.
/// `co_await Other()` runs another routine to its end as a part of this one.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct ReturnToCaller : std::suspend_always {
    std::coroutine_handle<> await_suspend(Handle finished) const noexcept { return finished.promise().caller; }
  };

  struct promise_type {
    Task* task = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  bool await_ready() const { return false; }
  Handle await_suspend(Handle caller) const {
    handle_.promise().task = caller.promise().task;
    handle_.promise().caller = caller;
    return handle_;
  }
  void await_resume() const {
    if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
  }

 private:
  friend class Scheduler;
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

/// What a routine can `co_await`; made by the functions below.
struct [[nodiscard]] Wait {
  enum class Kind { GameTime, RealTime, NextFrame, EndOfFrame, Condition };

  Kind kind = Kind::NextFrame;
  double seconds = 0;
  std::function<bool()> condition;

  bool await_ready() const { return condition && condition(); }
  void await_suspend(Routine::Handle waiter);
  void await_resume() const {}
};

/// Scaled time, which stands still at time scale 0. Zero or less resumes next frame.
Wait GameSeconds(double seconds);
Wait RealSeconds(double seconds);
Wait NextFrame();
Wait EndOfFrame();
/// Goes on at once if the condition holds; otherwise it is tested once a frame.
Wait Until(std::function<bool()> condition);

}  // namespace tenfold
