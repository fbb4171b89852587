#pragma once

#include "battle/field/Battle.h"

namespace tenfold {

/// The base of a mode's manager T: a Battle that is also reached as T::Instance().
template <class T, class Base = Battle>
class BattleMgr : public SingleTon<T, Base> {};

}  // namespace tenfold
