/*
 * Grants every login through AnswerLater. The flag behind UserId is set just before the callback
 * runs, so the callback can already read the id, while code that runs right after the request
 * cannot.
 */
#include "host/outside/local/LocalAccounts.h"

#include <fmt/format.h>

#include "host/outside/local/AnswerLater.h"
#include "host/platform/Files.h"
#include "host/platform/Format.h"

namespace tenfold {

void LocalSignIn::SignIn(SignInCallback done) {
  AnswerLater({this, [this, done] {
                 signedIn_ = true;
                 done({userId_});
               }});
}

// Tests the member loginFile_, since the parameter has been moved from by then; loginFile_ must
// stay declared before loggedIn_.
LocalSocial::LocalSocial(std::string userId, std::filesystem::path loginFile, Journal journal)
    : userId_(std::move(userId)),
      loginFile_(std::move(loginFile)),
      journal_(std::move(journal)),
      loggedIn_(std::filesystem::exists(loginFile_)) {}

void LocalSocial::Initialise(Action ready) { AnswerLater(std::move(ready)); }

void LocalSocial::FetchDeferredAppLink(std::function<void(const std::string&)> done) {
  AnswerLater({this, [done] { done(""); }});
}

void LocalSocial::LogIn(const std::vector<std::string>& readPermissions, SignInCallback done) {
  // Only the file's existence is read back, at the next construction; the permissions in it are
  // just a record.
  ReplaceFile(loginFile_, fmt::format("{}\n", fmt::join(readPermissions, " ")));
  AnswerLater({this, [this, done] {
                 loggedIn_ = true;
                 done({userId_});
               }});
}

void LocalSocial::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                              const EventParameters& parameters) {
  EventParameters all = parameters;
  // Written as text because a parameter holds only a string or an int.
  if (valueToSum) all.push_back({"value", ToText(*valueToSum)});
  journal_.Write("social", name, all);
}

}  // namespace tenfold
