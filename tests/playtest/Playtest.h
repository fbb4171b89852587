#pragma once

#include <gtest/gtest.h>

#include "playtest/Accounts.h"
#include "playtest/Session.h"

namespace tenfold {

/// The fixture of tests that play the whole game. Any error that the test does not take fails it.
class Playtest : public testing::Test, public Session {
 protected:
  using Session::Session;
  ~Playtest() override { EXPECT_EQ(TakeErrors(), std::vector<std::string>()); }

  /// Prepares the account and plays up to a running stage.
  void Begin(const Preparation& account) {
    Prepare(account);
    EnterStage();
  }
  void ExpectNoMismatch() { EXPECT_EQ(Mismatches(), std::vector<std::string>()); }
};

}  // namespace tenfold
