#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/runtime/Callback.h"
#include "host/runtime/List.h"
#include "host/runtime/Ref.h"
#include "host/runtime/Routine.h"

namespace tenfold {

class Binder;
class Object;

/// A piece of behaviour attached to an object. It overrides the callbacks it needs; the others cost nothing.
class Component : public Tracked {
 public:
  Object& Owner() const { return *owner_; }

  /// A component that is switched off gets no start, frame or fixed-step callbacks; its routines run on.
  void SetEnabled(bool enabled);
  bool IsEnabled() const { return enabled_; }

  /// Runs the routine's first step at once. Hiding the object ends its routines, and a hidden object starts none.
  void StartRoutine(std::string_view name, Routine routine);
  /// Stops all of that name. A routine that stops itself still finishes its current step.
  void StopRoutine(std::string_view name);
  void RestartRoutine(std::string_view name, Routine routine);
  void StopAllRoutines();
  bool IsRoutineRunning(std::string_view name) const;

  /// Calls after that many scaled seconds, also if the object is hidden by then.
  void CallAfter(std::string_view name, float seconds, Action call);
  void CancelCall(std::string_view name);

  /// Tells the canvas that how the object lies on the screen may have changed: see Object::MarkAltered.
  void MarkAltered();

  /// Names the fields, settings and handlers that a layout fills and calls.
  virtual void Bind(Binder&) {}

  /// Once, when the object is first shown. Everything shown with it wakes before any of it is enabled.
  virtual void OnWake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  /// Once, before the first frame callback.
  virtual void OnStart() {}
  virtual void OnFixedStep() {}
  virtual void OnFrame() {}
  virtual void OnAfterFrame() {}
  /// Only for a component that has woken.
  virtual void OnDestroy() {}

 protected:
  /// Sets a field that the canvas reads, and tells it if that changed the field.
  template <class T>
  void Alter(T& field, const T& value) {
    if (field == value) return;
    field = value;
    MarkAltered();
  }

 private:
  friend class Binder;
  friend class Object;
  friend class Runtime;

  enum Hook : unsigned { kStart, kFixedStep, kFrame, kAfterFrame, kHookCount };

  /// A bit for each per-frame callback that T overrides. An override that is not public also fails these tests.
  template <class T>
  static constexpr unsigned HooksOf() {
    using Inherited = void (Component::*)();
    // clang-format off
    return !requires { { &T::OnStart } -> std::same_as<Inherited>; } << kStart |
           !requires { { &T::OnFixedStep } -> std::same_as<Inherited>; } << kFixedStep |
           !requires { { &T::OnFrame } -> std::same_as<Inherited>; } << kFrame |
           !requires { { &T::OnAfterFrame } -> std::same_as<Inherited>; } << kAfterFrame;
    // clang-format on
  }

  struct Handler {
    std::string name;
    std::function<void(int)> call;
  };

  void Wake();
  void Settle();
  void Destroy();

  Object* owner_ = nullptr;
  std::vector<Handler> handlers_;
  unsigned hooks_ = 0;
  unsigned listed_ = 0;  // The hooks in whose lists the runtime holds this component.
  bool enabled_ = true;
  bool awake_ = false;
  bool live_ = false;  // Enabled on a shown object, and told so.
  bool hasRoutines_ = false;
};

}  // namespace tenfold
