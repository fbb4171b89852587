#pragma once

#include <deque>
#include <map>
#include <string>

#include "host/runtime/Object.h"

namespace tenfold {

/// Something short-lived that goes back to its pool when it is over, to be used again.
class Pooled : public Component {
 public:
  int _Num = 0;  // the number of its template
};

/// The objects of one family of numbered templates. It only grows, and only when none of a number is idle.
class Pool {
 public:
  Pool(std::string type, std::string sub) : type_(std::move(type)), sub_(std::move(sub)) {}

  /// One of that number, still hidden, with a T on it. Null for a negative number or one without a template.
  template <class T>
  T* Take(int number, Object& parent);
  /// Hides it until it is taken again.
  void Return(Pooled& object);

 private:
  Pooled* TakeIdle(int number);
  Object* Make(int number, Object& parent) const;

  std::string type_;
  std::string sub_;
  std::map<int, std::deque<Ref<Pooled>>> idle_;
};

template <class T>
T* Pool::Take(int number, Object& parent) {
  if (Pooled* idle = TakeIdle(number)) return static_cast<T*>(idle);
  Object* object = Make(number, parent);
  if (!object) return nullptr;
  T* made = object->Find<T>();
  if (!made) made = &object->Add<T>();
  made->_Num = number;
  return made;
}

}  // namespace tenfold
