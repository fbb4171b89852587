#pragma once

#include "server/rules/Context.h"

namespace tenfold::server {

/// What is stored in place of a sign-in.
std::string LoginHash(std::string_view type, std::string_view id);

/// Finds, links or creates the account of a login request and hands it to the request's device.
int SignIn(Context& context, const Request& request);

/// The request's account. Throws a Denial unless the request comes from the device of that account's last login.
int Authenticate(Context& context, const Request& request);

/// The account's snapshot.
Json Login(Context& context, const Request& request);

/// Deletes the account.
Json Out(Context& context, const Request& request);

}  // namespace tenfold::server
