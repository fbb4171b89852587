#pragma once

#include <string>
#include <vector>

#include "common/NameRules.h"

namespace tenfold {

inline std::string Utf8(char32_t letter) {
  std::string bytes;
  if (letter < 0x80) {
    bytes += static_cast<char>(letter);
  } else if (letter < 0x800) {
    bytes += {static_cast<char>(0xC0 | letter >> 6), static_cast<char>(0x80 | (letter & 0x3F))};
  } else if (letter < 0x10000) {
    bytes += {static_cast<char>(0xE0 | letter >> 12), static_cast<char>(0x80 | (letter >> 6 & 0x3F)),
              static_cast<char>(0x80 | (letter & 0x3F))};
  } else {
    bytes += {static_cast<char>(0xF0 | letter >> 18), static_cast<char>(0x80 | (letter >> 12 & 0x3F)),
              static_cast<char>(0x80 | (letter >> 6 & 0x3F)), static_cast<char>(0x80 | (letter & 0x3F))};
  }
  return bytes;
}

// Letters that draw nothing and are no space: Hangul fillers, the combining grapheme joiner, variation selectors, the
// Mongolian vowel separator and free variation selectors, the Khmer inherent vowels and the blank braille pattern.
inline std::vector<char32_t> InvisibleLetters() {
  std::vector<char32_t> letters = {0x3164, 0xFFA0, 0x115F, 0x1160, 0x034F, 0x17B4, 0x17B5, 0x2800};
  for (char32_t selector = 0xFE00; selector <= 0xFE0F; ++selector) letters.push_back(selector);
  for (char32_t mongolian = 0x180B; mongolian <= 0x180E; ++mongolian) letters.push_back(mongolian);
  return letters;
}

// Each invisible letter as a whole name, and inside one.
inline std::vector<std::string> InvisibleNames() {
  std::vector<std::string> names;
  for (const char32_t letter : InvisibleLetters()) {
    names.push_back(Utf8(letter));
    names.push_back("An" + Utf8(letter) + "n");
  }
  return names;
}

// Names that a reader would take for the default name of `account`: with spaces round it, an invisible or combining
// mark after it, Cyrillic letters in it, other digits or small letters.
inline std::vector<std::string> LookAlikes(int account) {
  const std::string name = DefaultName(account);
  const std::string number = std::to_string(account);
  const auto withDigits = [&](char32_t zero) {
    std::string alike = "Wayfarer";
    for (const char digit : number) alike += Utf8(zero + static_cast<char32_t>(digit - '0'));
    return alike;
  };
  std::string lower = name;
  lower[0] = 'w';
  return {" " + name,
          name + " ",
          "\u00A0" + name,
          name + "\u00A0",
          "\u3000" + name,
          name + "\u3000",
          name + "\u034F",
          name + "\uFE0F",
          name + "\u3164",
          name + "\u180B",
          name + "\u0323",
          "W\u0430yfarer" + number,
          "Wayfar\u0435r" + number,
          "W\u0430yf\u0430r\u0435r" + number,
          withDigits(0xFF10),
          withDigits(0x0660),
          withDigits(0x1D7CE),
          withDigits(0x1D7F6),
          lower,
          "WAYFARER" + number};
}

// Names in English and Korean that must pass, inner spaces and a look at the default names' word among them.
inline const std::vector<std::string> kOrdinaryNames = {
    "Ann", "Mary Ann", "김철수", "김 철수", "가나다라마바사아자차카타", "Wayfarer", "Wayfarers", "Wayfarer 2", "Zoë"};

}  // namespace tenfold
