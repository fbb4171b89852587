#pragma once

#include "core/base/SingleTon.h"

namespace tenfold {

class SignInService;

/// Holds the Apple sign-in for the title and the options.
class AppleMgr final : public SingleTon<AppleMgr> {
 public:
  SignInService& _SignInWithApple() const;
};

}  // namespace tenfold
