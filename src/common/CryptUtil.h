#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace tenfold {

/// Thrown for text that is not Base64 or not a whole number of cipher blocks.
class CipherError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The one string cipher of server traffic, sheet files and the build configuration: AES-128-CBC with zero padding,
/// carried as Base64. A wrong pass phrase is not detected; it yields text that the caller's parser rejects.
class CryptUtil {
 public:
  static std::string AESEncryptString(std::string_view plainString, std::string_view password);
  static std::string AESDecryptString(std::string_view encryptedString, std::string_view password);

  /// A sheet file is ciphered line by line.
  static std::string EncryptLines(std::string_view plainText, std::string_view password);
  static std::string DecryptLines(std::string_view encryptedText, std::string_view password);

  /// Digests as upper-case hexadecimal digits.
  static std::string Md5Hex(std::string_view bytes);
  static std::string Sha256Hex(std::string_view bytes);
};

}  // namespace tenfold
