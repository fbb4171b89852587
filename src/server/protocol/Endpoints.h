#pragma once

#include "server/protocol/Request.h"

namespace tenfold::server {

struct Context;

/// How the account behind a request is found before it is answered.
enum class Caller { Anyone, SigningIn, LoggedIn };

struct Endpoint {
  std::string_view path;
  Json (*answer)(Context&, const Request&);  // returns the reply's "Data"
  Caller caller = Caller::LoggedIn;
};

/// Throws a Refusal for an unknown path.
const Endpoint& FindEndpoint(std::string_view path);

}  // namespace tenfold::server
