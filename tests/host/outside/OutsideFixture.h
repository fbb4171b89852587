/*
 * Puts the local outside services on a test host, with helpers that find a card and tap its button
 * by name.
 */
#pragma once

#include "host/outside/LocalOutside.h"
#include "host/platform/DataFolder.h"
#include "host/platform/Files.h"
#include "support/ScratchFolder.h"
#include "support/TestHost.h"

namespace tenfold {

// The local stand-ins on a running host.
class OutsideFixture : public TestHost, public Tracked {
 protected:
  bool IsShown(std::string_view card) { return runtime.KeptRoot().FindNamed(card) != nullptr; }
  void TapOn(std::string_view card, std::string_view button) {
    Tap(Ref(Named(card).FindNamed(button))->WorldPosition());
  }

  // Order matters: data_ is built from folder_ and outside_ from data_, and they are destroyed in
  // reverse.
  ScratchFolder folder_;
  DataFolder data_{folder_.Path()};
  std::unique_ptr<Outside> outside_ = MakeLocalOutside(data_, device.Id());
};

}  // namespace tenfold
