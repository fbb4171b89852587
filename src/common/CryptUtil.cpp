/*
 * Turns text into Base64 ciphertext and back, and makes hexadecimal digests. Encryption fills the
 * text up to whole blocks, runs the cipher and encodes the result; decryption goes the other way,
 * then repairs the UTF-8 and strips the zero bytes. Both directions meet in RunCipher, which takes
 * key and vector from a cache kept per thread, so the pass phrase is all that the two sides must
 * share. Malformed input and library failures end in a CipherError.
 */
#include "common/CryptUtil.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <algorithm>
#include <map>
#include <memory>

#include "common/Text.h"

namespace tenfold {
namespace {

constexpr size_t kBlockSize = 16;
// The values are those that EVP_CipherInit_ex expects for its direction argument, so they must not
// be renumbered.
enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* WritableBytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

std::string Digest(const EVP_MD* kind, std::string_view bytes) {
  std::string digest(EVP_MD_get_size(kind), '\0');
  if (!EVP_Digest(bytes.data(), bytes.size(), WritableBytes(digest), nullptr, kind, nullptr)) {
    throw CipherError("the digest failed");
  }
  return digest;
}

std::string Hex(std::string_view bytes) {
  return fmt::format("{:02X}", fmt::join(Bytes(bytes), Bytes(bytes) + bytes.size(), ""));
}

// Continuation bytes count nothing, and a lead byte from F0 up counts two, for a surrogate pair. A
// two-byte "é" gives 1 and a four-byte emoji gives 2.
size_t Utf16Length(std::string_view utf8) {
  size_t units = 0;
  for (const unsigned char byte : utf8) {
    if ((byte & 0xC0) != 0x80) units += byte >= 0xF0 ? 2 : 1;
  }
  return units;
}

// The key followed by the initialisation vector: PBKDF1 over SHA-256, salted with the pass phrase's length.
const std::string& KeyAndVector(std::string_view password) {
  constexpr int kIterations = 100;
  // One map per thread needs no lock, and each thread derives a pass phrase only once. Entries are
  // never erased and map nodes do not move, so the returned reference stays valid while the thread
  // lives.
  thread_local std::map<std::string, std::string, std::less<>> derived;
  if (const auto known = derived.find(password); known != derived.end()) return known->second;

  // The pass phrase "abc" starts as "abc3". The last digest has 32 bytes: 16 for the key and 16
  // for the vector.
  std::string hash = fmt::format("{}{}", password, Utf16Length(password));
  for (int i = 0; i < kIterations; ++i) hash = Digest(EVP_sha256(), hash);
  return derived.emplace(password, hash).first->second;
}

std::string RunCipher(std::string blocks, std::string_view password, Direction direction) {
  // With the library's padding switched off below, a partial last block would stay in the context
  // and never be written. Whole blocks also make a final call needless, and let the buffer be
  // converted in place.
  if (blocks.size() % kBlockSize != 0) throw CipherError("the ciphertext is not a whole number of blocks");
  const unsigned char* key = Bytes(KeyAndVector(password));
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  int written = 0;
  if (!context ||
      !EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key, key + kBlockSize,
                         static_cast<int>(direction)) ||
      !EVP_CIPHER_CTX_set_padding(context.get(), 0) ||
      !EVP_CipherUpdate(context.get(), WritableBytes(blocks), &written, Bytes(blocks),
                        static_cast<int>(blocks.size()))) {
    throw CipherError("the cipher failed");
  }
  return blocks;
}

std::string ToBase64(std::string_view bytes) {
  // Every 3 bytes begun take 4 characters, so 16 bytes give 24. The zero that EVP_EncodeBlock adds
  // falls on the string's own terminator.
  std::string text((bytes.size() + 2) / 3 * 4, '\0');
  EVP_EncodeBlock(WritableBytes(text), Bytes(bytes), static_cast<int>(bytes.size()));
  return text;
}

std::string FromBase64(std::string_view wrapped) {
  std::string text(wrapped);
  std::erase_if(text, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  // OpenSSL takes an equals sign anywhere for a zero and leaves the padding in its output.
  const size_t padding = text.size() - std::min(text.find('='), text.size());
  // The padding runs from the first equals sign to the end, so "QUI=" has 1 and passes, while
  // "QU=I" has 2 but does not end in two equals signs.
  if (text.size() % 4 != 0 || padding > 2 || !text.ends_with(std::string(padding, '='))) {
    throw CipherError("the text is not Base64");
  }
  std::string bytes(text.size() / 4 * 3, '\0');
  if (EVP_DecodeBlock(WritableBytes(bytes), Bytes(text), static_cast<int>(text.size())) != std::ssize(bytes)) {
    throw CipherError("the text is not Base64");
  }
  // "QUI=" decodes to 3 bytes, of which the last only stands for the padding; 2 remain.
  bytes.resize(bytes.size() - padding);
  return bytes;
}

// Replaces each maximal ill-formed sequence with U+FFFD.
std::string ToValidUtf8(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  while (!bytes.empty()) {
    const unsigned char lead = bytes.front();
    // A length of 0 marks a byte that cannot begin a character. One byte is still taken, so the
    // loop always advances.
    const size_t length = lead < 0x80 ? 1 : lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
    // The second byte's range rules out overlong forms, surrogates and code points past U+10FFFF.
    unsigned char lowest = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    unsigned char highest = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    size_t taken = 1;
    while (taken < std::min(length, bytes.size()) && Bytes(bytes)[taken] >= lowest && Bytes(bytes)[taken] <= highest) {
      ++taken;
      lowest = 0x80;
      highest = 0xBF;
    }
    // For E2 82 41, two of three bytes fit: they become one U+FFFD, and 41 is read next as "A".
    text += taken == length ? bytes.substr(0, taken) : "\uFFFD";
    bytes.remove_prefix(taken);
  }
  return text;
}

std::string EachLine(std::string_view text, std::string_view password, auto convert) {
  std::string result;
  // Each line is converted on its own and gets a newline, the last one included.
  for (const std::string_view line : SplitTextLines(text)) result += convert(line, password) + '\n';
  return result;
}

}  // namespace

std::string CryptUtil::AESEncryptString(std::string_view plainString, std::string_view password) {
  std::string blocks(plainString);
  // Rounds up to whole blocks: 20 bytes become 32, while 32 stay 32 and an empty text stays empty.
  blocks.resize((blocks.size() + kBlockSize - 1) / kBlockSize * kBlockSize, '\0');
  return ToBase64(RunCipher(std::move(blocks), password, Direction::Encrypt));
}

std::string CryptUtil::AESDecryptString(std::string_view encryptedString, std::string_view password) {
  std::string text = ToValidUtf8(RunCipher(FromBase64(encryptedString), password, Direction::Decrypt));
  // The original length is not stored, so the filling cannot be told from zero bytes of the text
  // itself; those at either end are lost. For a text of zeros alone, npos + 1 wraps to 0 and
  // everything is erased.
  text.erase(text.find_last_not_of('\0') + 1);
  text.erase(0, text.find_first_not_of('\0'));
  return text;
}

std::string CryptUtil::EncryptLines(std::string_view plainText, std::string_view password) {
  return EachLine(plainText, password, AESEncryptString);
}

std::string CryptUtil::DecryptLines(std::string_view encryptedText, std::string_view password) {
  return EachLine(encryptedText, password, AESDecryptString);
}

std::string CryptUtil::Md5Hex(std::string_view bytes) { return Hex(Digest(EVP_md5(), bytes)); }

std::string CryptUtil::Sha256Hex(std::string_view bytes) { return Hex(Digest(EVP_sha256(), bytes)); }

}  // namespace tenfold
