/*
 * Writes JSON as one line of ASCII; malformed UTF-8, such as a character cut at 60 bytes, is
 * replaced, not thrown on.
 */
#include "server/protocol/Json.h"

namespace tenfold::server {

std::string ToText(const Json& document) {
  return document.dump(/*indent=*/-1, ' ', /*ensure_ascii=*/true, Json::error_handler_t::replace);
}

std::string Quoted(std::string_view text) {
  constexpr size_t kLongest = 60;
  return ToText(text.substr(0, kLongest));
}

}  // namespace tenfold::server
