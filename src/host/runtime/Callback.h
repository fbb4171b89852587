#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "host/runtime/Ref.h"

namespace tenfold {

/// A stored call that belongs to an owner: `{this, &StageMgr::NextStage}` or `{this, [this] { ... }}`.
/// Calling one that is empty, or whose owner is gone, does nothing.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class Owner, class Function>
  Callback(Owner* owner, Function function) : owner_(owner) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
      function_ = [owner, function](Args... args) { (owner->*function)(std::forward<Args>(args)...); };
    } else {
      function_ = std::move(function);
    }
  }

  template <class Owner, class Function>
  Callback(const Ref<Owner>& owner, Function function) : Callback(owner.Get(), std::move(function)) {}

  explicit operator bool() const { return static_cast<bool>(owner_); }

  void operator()(Args... args) const {
    if (!owner_) return;
    const auto function = function_;  // The call may replace this very callback.
    function(std::forward<Args>(args)...);
  }

 private:
  Ref<const Tracked> owner_;
  std::function<void(Args...)> function_;
};

using Action = Callback<>;

/// Callbacks that run in the order they were added. The list may change while it runs.
template <class... Args>
class CallbackList {
 public:
  void Add(Callback<Args...> callback) {
    std::erase_if(callbacks_, [](const auto& listed) { return !listed; });
    callbacks_.push_back(std::move(callback));
  }
  void Clear() { callbacks_.clear(); }
  bool IsEmpty() const { return callbacks_.empty(); }

  void operator()(Args... args) const {
    for (const auto& callback : std::vector(callbacks_)) callback(args...);
  }

 private:
  std::vector<Callback<Args...>> callbacks_;
};

using ActionList = CallbackList<>;

}  // namespace tenfold
