#pragma once

#include "host/runtime/Component.h"

namespace tenfold {

/// The base of every manager and screen: the last T to wake is its instance. A class that overrides OnWake calls
/// this one first.
template <class T, class Base = Component>
class SingleTon : public Base {
 public:
  /// Absent before the first T wakes and after its scene has ended.
  static const Ref<T>& Instance() { return _Instance; }

  void OnWake() override {
    Base::OnWake();
    _Instance = static_cast<T*>(this);
  }

 private:
  static inline Ref<T> _Instance;
};

}  // namespace tenfold
