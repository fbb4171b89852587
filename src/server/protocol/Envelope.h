#pragma once

#include "server/protocol/Request.h"

namespace tenfold::server {

/// A request is a URL-encoded form whose only field, "Data", holds a ciphered JSON object. Throws a Refusal otherwise.
Request OpenRequest(std::string_view form, std::string_view passPhrase);

std::string SealReply(const Json& reply, std::string_view passPhrase);

}  // namespace tenfold::server
