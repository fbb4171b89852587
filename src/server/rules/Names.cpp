#include "server/rules/Names.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "server/content/Catalog.h"

namespace tenfold::server {
namespace {

constexpr std::string_view kDefaultNamePrefix = "Wayfarer";

struct Span {
  char32_t first, last;
  bool Contains(char32_t letter) const { return letter >= first && letter <= last; }
};

// Control characters, and the format characters that draw nothing but join, hide, reorder or tag what is around them.
constexpr Span kUnseen[] = {{0x00, 0x1F},       {0x7F, 0x9F},       {0xAD, 0xAD},       {0x600, 0x605},
                            {0x61C, 0x61C},     {0x6DD, 0x6DD},     {0x70F, 0x70F},     {0x890, 0x891},
                            {0x8E2, 0x8E2},     {0x180E, 0x180E},   {0x200B, 0x200F},   {0x2028, 0x202E},
                            {0x2060, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD},
                            {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A},
                            {0xE0000, 0xE0FFF}};

constexpr Span kSpaces[] = {{0x20, 0x20},     {0xA0, 0xA0},     {0x1680, 0x1680}, {0x2000, 0x200A},
                            {0x202F, 0x202F}, {0x205F, 0x205F}, {0x3000, 0x3000}};

bool IsIn(std::span<const Span> spans, char32_t letter) {
  return std::ranges::any_of(spans, [letter](const Span& span) { return span.Contains(letter); });
}

// The letters of well-formed UTF-8, or none.
std::optional<std::u32string> Decode(std::string_view utf8) {
  std::u32string letters;
  for (size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const int length = lead < 0x80 ? 1 : lead >> 5 == 0x6 ? 2 : lead >> 4 == 0xE ? 3 : lead >> 3 == 0x1E ? 4 : 0;
    if (length == 0 || i + length > utf8.size()) return std::nullopt;
    char32_t letter = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + k]);
      if (next >> 6 != 0x2) return std::nullopt;
      letter = letter << 6 | (next & 0x3F);
    }
    constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (letter < kShortest[length] || letter > 0x10FFFF || (letter >= 0xD800 && letter <= 0xDFFF)) return std::nullopt;
    letters.push_back(letter);
    i += length;
  }
  return letters;
}

}  // namespace

std::string DefaultName(int account) { return fmt::format("{}{}", kDefaultNamePrefix, account); }

std::string NameFault(const Catalog& catalog, std::string_view name, int longest) {
  const std::optional<std::u32string> letters = Decode(name);
  if (!letters) return "is not UTF-8";
  if (std::ranges::all_of(*letters, [](char32_t letter) { return IsIn(kSpaces, letter); })) return "has no letter";
  if (std::ssize(*letters) > longest) return fmt::format("has more than {} letters", longest);
  if (std::ranges::any_of(*letters, [](char32_t letter) { return IsIn(kUnseen, letter); })) {
    return "has a control character, or an invisible one such as a zero-width or direction mark";
  }
  if (catalog.bannedWords.contains(std::string(name))) return "is a banned word";
  return "";
}

std::string PlayerNameFault(const Catalog& catalog, std::string_view name, int account) {
  std::string fault = NameFault(catalog, name, kLongestPlayerName);
  const std::string_view number = name.substr(std::min(name.size(), kDefaultNamePrefix.size()));
  const bool looksDefault = name.starts_with(kDefaultNamePrefix) && !number.empty() &&
                            std::ranges::all_of(number, [](char digit) { return digit >= '0' && digit <= '9'; });
  if (fault.empty() && looksDefault && name != DefaultName(account)) fault = "is another account's default name";
  return fault;
}

}  // namespace tenfold::server
