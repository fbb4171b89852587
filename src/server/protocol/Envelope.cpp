/*
 * Unwraps a request from form field, percent escapes, cipher and JSON, in that order, and ciphers
 * a reply, which gets neither field nor escapes. A form that cannot be unwrapped is answered with
 * a Refusal.
 */
#include "server/protocol/Envelope.h"

#include <charconv>

#include "common/CryptUtil.h"

namespace tenfold::server {
namespace {

// A bare plus sign stays one: Base64 text holds no space that it could stand for.
std::string DecodePercents(std::string_view text) {
  std::string decoded;
  // Each round consumes the text up to and including one escape: "ab%2Bc" adds "ab" and "+", and
  // leaves "c" for the return.
  for (size_t percent; (percent = text.find('%')) != std::string_view::npos; text.remove_prefix(percent + 3)) {
    const std::string_view digits = text.substr(percent + 1, 2);
    unsigned char byte = 0;
    // Both digits must be consumed, which rejects "%4" at the end as well as "%4G".
    if (std::from_chars(digits.data(), digits.data() + digits.size(), byte, 16).ptr - digits.data() != 2) {
      throw Refusal("the form has a broken escape");
    }
    decoded.append(text.substr(0, percent)).push_back(static_cast<char>(byte));
  }
  return decoded.append(text);
}

}  // namespace

Request OpenRequest(std::string_view form, std::string_view passPhrase) {
  constexpr std::string_view kField = "Data=";
  if (!form.starts_with(kField)) throw Refusal("the form has no field \"Data\"");
  try {
    const std::string text = CryptUtil::AESDecryptString(DecodePercents(form.substr(kField.size())), passPhrase);
    // Text that is not JSON throws nothing here but reaches Request as a discarded value.
    return Request(Json::parse(text, nullptr, /*allow_exceptions=*/false));
  } catch (const CipherError& error) {
    throw Refusal(error.what());
  }
}

std::string SealReply(const Json& reply, std::string_view passPhrase) {
  return CryptUtil::AESEncryptString(ToText(reply), passPhrase);
}

}  // namespace tenfold::server
