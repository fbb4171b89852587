#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace tenfold::server {

using Json = nlohmann::json;

/// Printable ASCII whatever the document holds.
std::string ToText(const Json& document);

/// The start of a text from outside, escaped so that it is safe in a log line.
std::string Quoted(std::string_view text);

}  // namespace tenfold::server
