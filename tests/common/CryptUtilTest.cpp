/*
 * Holds the cipher and hash helpers to known answers, round trips and refusals, both for single
 * strings and for whole sheets.
 */
#include <gtest/gtest.h>

#include "common/CryptUtil.h"

namespace tenfold {
namespace {

// The ciphertexts come from the openssl command: "dgst -sha256" 100 times over, then "enc -aes-128-cbc -nopad".
TEST(CryptUtil, AgreesWithOpenssl) {
  // Empty text gives no block at all, 16 bytes give one (24 letters of Base64) and 17 give two (44
  // letters).
  const struct {
    const char *password, *plain, *ciphered;
  } cases[] = {
      {"ninechars", "", ""},
      {"ninechars", "exactly 16 bytes", "VaMNA//S3lGXkmLbnbz9tw=="},
      {"ten chars!", "seventeen bytes..", "cp3qEtVLZyRwoLx6ZEZSFzXzQYrGVrkQTterUDKxb3s="},
      {"열쇠🔑é", "열 갈래 길, 十の道", "PC3Je6bTYH2LQFq9XWyywUFg+5NliHchKkb7Ul9aHcA="},
  };
  for (const auto& [password, plain, ciphered] : cases) {
    EXPECT_EQ(CryptUtil::AESEncryptString(plain, password), ciphered);
    EXPECT_EQ(CryptUtil::AESDecryptString(ciphered, password), plain);
  }
}

TEST(CryptUtil, DecipheredTextIsValidUtf8WithoutOuterNuls) {
  EXPECT_EQ(CryptUtil::AESDecryptString("j2Lv6Wc54swmORibpYdB6A==", "ninechars"), "a\uFFFDb\uFFFDc");
  // The length is passed because the text starts with a NUL. Of its 5 bytes the outer NULs go and
  // the inner one stays.
  const std::string ciphered = CryptUtil::AESEncryptString({"\0a\0b\0", 5}, "key");
  EXPECT_EQ(CryptUtil::AESDecryptString(ciphered, "key"), std::string("a\0b", 3));
}

TEST(CryptUtil, RejectsWhatIsNotWholeBlocksOfBase64) {
  // "AAAA" is good Base64 but holds 3 bytes, not 16. The last two have the 24 letters of one
  // block, with a foreign character or an inner "=".
  for (const char* text : {"abc", "AAAA", "====", "AAAAAAAAAAAAAAAAAAAA*A==", "AAAAAAAAAA=AAAAAAAAAAA=="}) {
    EXPECT_THROW(CryptUtil::AESDecryptString(text, "key"), CipherError) << text;
  }
}

TEST(CryptUtil, CiphersSheetsLineByLineAndSumsThem) {
  const std::string file = CryptUtil::EncryptLines("exactly 16 bytes\r\n1,2", "ninechars");
  // Each line is ciphered on its own, so the first equals the single string in the first test.
  EXPECT_TRUE(file.starts_with("VaMNA//S3lGXkmLbnbz9tw==\n"));
  EXPECT_EQ(CryptUtil::DecryptLines(file, "ninechars"), "exactly 16 bytes\n1,2\n");
  EXPECT_EQ(CryptUtil::Md5Hex("abc"), "900150983CD24FB0D6963F7D28E17F72");
}

}  // namespace
}  // namespace tenfold
