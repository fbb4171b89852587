#pragma once

#include <filesystem>

#include "host/outside/Social.h"
#include "host/outside/local/Journal.h"

namespace tenfold {

// Signs everybody in, always as the same user.
class LocalSignIn final : public SignInService, public Tracked {
 public:
  explicit LocalSignIn(std::string user_id) : user_id_(std::move(user_id)) {}

  void Activate() override {}
  void SignIn(SignInCallback done) override;
  std::string UserId() const override { return signed_in_ ? user_id_ : ""; }

 private:
  std::string user_id_;
  bool signed_in_ = false;
};

// A social network of one user, whose login lasts from run to run for as long as the login file exists.
class LocalSocial final : public SocialService, public Tracked {
 public:
  LocalSocial(std::string user_id, std::filesystem::path login_file, Journal journal);

  void Initialise(Action ready) override;
  void FetchDeferredAppLink(std::function<void(const std::string&)> done) override;
  void LogIn(const std::vector<std::string>& read_permissions, SignInCallback done) override;
  bool IsLoggedIn() const override { return logged_in_; }
  std::string UserId() const override { return logged_in_ ? user_id_ : ""; }
  void LogAppEvent(const std::string& name, std::optional<float> value_to_sum,
                   const EventParameters& parameters) override;
  void LogPurchase(float amount) override { LogAppEvent("purchase", amount, {}); }

 private:
  std::string user_id_;
  std::filesystem::path login_file_;
  Journal journal_;
  bool logged_in_;
};

}  // namespace tenfold
