#pragma once

#include <filesystem>

#include "host/outside/Social.h"
#include "host/outside/local/Journal.h"

namespace tenfold {

// Signs everybody in, always as the same user.
class LocalSignIn final : public SignInService, public Tracked {
 public:
  explicit LocalSignIn(std::string userId) : userId_(std::move(userId)) {}

  void Activate() override {}
  void SignIn(SignInCallback done) override;
  std::string UserId() const override { return signedIn_ ? userId_ : ""; }

 private:
  std::string userId_;
  bool signedIn_ = false;
};

// A social network of one user, whose login lasts from run to run for as long as the login file exists.
class LocalSocial final : public SocialService, public Tracked {
 public:
  LocalSocial(std::string userId, std::filesystem::path loginFile, Journal journal);

  void Initialise(Action ready) override;
  void FetchDeferredAppLink(std::function<void(const std::string&)> done) override;
  void LogIn(const std::vector<std::string>& readPermissions, SignInCallback done) override;
  bool IsLoggedIn() const override { return loggedIn_; }
  std::string UserId() const override { return loggedIn_ ? userId_ : ""; }
  void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                   const EventParameters& parameters) override;
  void LogPurchase(float amount) override { LogAppEvent("purchase", amount, {}); }

 private:
  std::string userId_;
  std::filesystem::path loginFile_;
  Journal journal_;
  bool loggedIn_;
};

}  // namespace tenfold
