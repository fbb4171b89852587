#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/outside/Reporting.h"
#include "host/outside/SignIn.h"

namespace tenfold {

// The social network: a login, and events about the player who is logged in. Callbacks run on a later frame.
class SocialService {
 public:
  virtual ~SocialService() = default;

  virtual void Initialise(Action ready) = 0;
  // Answers with the JSON text of the link that led to the installation, or with an empty text.
  virtual void FetchDeferredAppLink(std::function<void(const std::string&)> done) = 0;

  virtual void LogIn(const std::vector<std::string>& readPermissions, SignInCallback done) = 0;
  virtual bool IsLoggedIn() const = 0;
  // Empty while nobody is logged in.
  virtual std::string UserId() const = 0;

  virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                           const EventParameters& parameters) = 0;
  virtual void LogPurchase(float amount) = 0;
};

}  // namespace tenfold
