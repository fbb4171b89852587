#include "host/outside/local/LocalAccounts.h"

#include <fmt/format.h>

#include "host/outside/local/AnswerLater.h"
#include "host/platform/Files.h"
#include "host/platform/Format.h"

namespace tenfold {

void LocalSignIn::SignIn(SignInCallback done) {
  AnswerLater({this, [this, done] {
                 signed_in_ = true;
                 done({user_id_});
               }});
}

LocalSocial::LocalSocial(std::string user_id, std::filesystem::path login_file, Journal journal)
    : user_id_(std::move(user_id)),
      login_file_(std::move(login_file)),
      journal_(std::move(journal)),
      logged_in_(std::filesystem::exists(login_file_)) {}

void LocalSocial::Initialise(Action ready) { AnswerLater(std::move(ready)); }

void LocalSocial::FetchDeferredAppLink(std::function<void(const std::string&)> done) {
  AnswerLater({this, [done] { done(""); }});
}

void LocalSocial::LogIn(const std::vector<std::string>& read_permissions, SignInCallback done) {
  ReplaceFile(login_file_, fmt::format("{}\n", fmt::join(read_permissions, " ")));
  AnswerLater({this, [this, done] {
                 logged_in_ = true;
                 done({user_id_});
               }});
}

void LocalSocial::LogAppEvent(const std::string& name, std::optional<float> value_to_sum,
                              const EventParameters& parameters) {
  EventParameters all = parameters;
  if (value_to_sum) all.push_back({"value", ToText(*value_to_sum)});
  journal_.Write("social", name, all);
}

}  // namespace tenfold
