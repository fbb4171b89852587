#pragma once

#include "core/base/SingleTon.h"

namespace tenfold {

// The title screen and the steps from it into the game.
class TitleUIMgr : public SingleTon<TitleUIMgr> {
 public:
  void Login() {}
  void ChannelCheck() {}
  void Version() {}
};

}  // namespace tenfold
