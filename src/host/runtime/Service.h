#pragma once

#include <typeinfo>
#include <utility>

#include "host/runtime/Ref.h"

namespace tenfold {

/// Makes an object the one that Service<T>() answers with, for as long as this lives. Everything a run depends on
/// from outside (wall clock, randomness, HTTP, audio, preferences) is injected this way.
template <class T>
class Provided {
 public:
  explicit Provided(T& service) : previous_(std::exchange(current_, &service)) {}
  Provided(const Provided&) = delete;
  Provided& operator=(const Provided&) = delete;
  ~Provided() { current_ = previous_; }

  static T* Current() { return current_; }

 private:
  static inline T* current_ = nullptr;
  T* previous_;
};

template <class T>
T& Service() {
  if (!Provided<T>::Current()) ThrowAbsent(typeid(Provided<T>));
  return *Provided<T>::Current();
}

}  // namespace tenfold
