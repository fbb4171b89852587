#pragma once

#include <string_view>

#include "host/runtime/Object.h"

namespace tenfold {

/// Something short-lived that goes back to its list when it is over, to be used again.
class Pooled : public Component {
 public:
  int _Num = 0;  // the number of its template, and so of its lists
};

/// A family's lists: for each number, the effects playing and those idle.
using PoolLists = List<List<Ref<Pooled>>>;

/// The first idle one of that number, made from the template of type "effect", that sub-name and number when none is
/// idle, and hidden: with a T on it, off the idle list and on the playing one. Null for a number outside the lists or
/// one without a template.
template <class T>
T* TakeIdle(PoolLists& playing, PoolLists& idle, std::string_view sub, int number, Object& parent);
/// Off the playing list of its number and hidden, on the idle one.
void ReturnIdle(PoolLists& playing, PoolLists& idle, Pooled& effect);

Object* MakeEffect(std::string_view sub, int number, Object& parent);

template <class T>
T* TakeIdle(PoolLists& playing, PoolLists& idle, std::string_view sub, int number, Object& parent) {
  if (number < 0 || number >= idle.Count()) return nullptr;
  if (idle[number].empty()) {
    Object* object = MakeEffect(sub, number, parent);
    if (!object) return nullptr;
    T* made = object->Find<T>();
    if (!made) made = &object->Add<T>();
    made->_Num = number;
    idle[number].push_back(made);
  }
  Pooled* first = idle[number][0].Get();
  playing[number].push_back(first);
  idle[number].RemoveAt(0);
  return static_cast<T*>(first);
}

}  // namespace tenfold
