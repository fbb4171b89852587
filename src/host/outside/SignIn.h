#pragma once

#include <optional>
#include <string>

#include "host/runtime/Callback.h"

namespace tenfold {

struct SignInResult {
  std::string userId;
  std::optional<std::string> error;  // Present when the sign-in failed or was cancelled, whatever the id holds.

  bool Succeeded() const { return !error; }
};

using SignInCallback = Callback<const SignInResult&>;

// An app store's account service. It answers on a later frame.
class SignInService {
 public:
  virtual ~SignInService() = default;

  // Makes this the provider of game services; called once at start-up.
  virtual void Activate() = 0;
  virtual void SignIn(SignInCallback done) = 0;
  // Empty until a sign-in has succeeded.
  virtual std::string UserId() const = 0;
};

}  // namespace tenfold
