#pragma once

#include "battle/field/Battle.h"

namespace tenfold {

/// The base of a mode's manager T: a Battle that is also reached as T::Instance().
template <class T>
class BattleMgr : public SingleTon<T, Battle> {};

}  // namespace tenfold
