#pragma once

#include <string>

#include "core/base/NormalPopup.h"

namespace tenfold {

class Label;
struct SignInResult;

/// Asks a device without a stored sign-in who is playing. It stays open until one of the ways succeeds.
class LoginMgr final : public NormalPopup<LoginMgr> {
 public:
  void Show();
  void Click_Google();
  void Click_Apple();
  void Click_Facebook();
  void Click_Guest();

  void Bind(Binder& layout) override;

 private:
  enum Labels { Login, Google, Apple, Facebook, Guest, LabelCount };
  enum class Objects { Google, Apple, Count };

  void Google_AuthBack(const SignInResult& _Result);
  void Apple_AuthBack(const SignInResult& _Result);
  void Facebook_AuthBack(const SignInResult& _Result);
  void SignIn(const std::string& type, const std::string& id);
  void Close();

  Array<Ref<Label>, LabelCount> _Labels;
  Array<Ref<Object>, static_cast<size_t>(Objects::Count)> _Obj;
  const std::vector<std::string> _Permissions{"email", "public_profile", "user_friends"};
};

}  // namespace tenfold
