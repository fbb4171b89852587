/*
 * Turns numbers into text and back without regard to the locale. Numbers first become a string of
 * decimal digits with a point position, and rounding, padding and grouping then work on those
 * digits rather than on binary fractions. An empty style takes the general form; any other is read
 * into digit counts that drive one shared writer. Pattern filling and the throwing parsers are
 * built on the same pieces.
 */
#include "host/platform/Format.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace tenfold {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
// The largest std::int64_t has 19 digits, so whole numbers never reach the exponent form in
// General.
constexpr int kWholeDigits = 19;
// 0.00001 is still written plainly, while 0.000001 becomes 1E-06.
constexpr int kLowestPlainExponent = -5;

// A number as 0.digits x 10^point. Styles round these digits, so 2.675 shows as 2.68 although the double is smaller.
struct Decimal {
  bool negative = false;
  std::string digits;  // No trailing zeros; empty for zero.
  // Can be negative or beyond the digits: 0.05 is "5" with point -1, and 1500 is "15" with point
  // 4.
  int point = 0;
  int precision = 0;

  // Positions outside the stored digits read as zeros, which supplies both padding and trimmed
  // zeros.
  char DigitAt(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }
  void TrimZeros() { digits.erase(digits.find_last_not_of('0') + 1); }

  // Keeps the digits up to that decimal place and looks only at the first one dropped. 2.675 to
  // two decimals keeps "267", sees the 5 and gives "268". If the cut falls before the first digit,
  // that digit reads as 0 and the number becomes zero.
  void RoundTo(int decimals) {
    const int kept = point + decimals;
    if (kept >= std::ssize(digits)) return;
    const bool up = DigitAt(kept) >= '5';
    digits.resize(std::max(kept, 0));
    if (!up) return TrimZeros();
    // A 9 that takes the carry turns into a trailing zero, so it is dropped and the digit before
    // it goes up. When only nines were kept, as for 9.995 to two decimals, the result is "1" with
    // the point one further right: 10.
    digits.erase(digits.find_last_not_of('9') + 1);
    if (digits.empty()) {
      digits = "1";
      ++point;
    } else {
      ++digits.back();
    }
  }
};

Decimal FromWhole(std::int64_t number) {
  Decimal decimal{number < 0, fmt::to_string(number), 0, kWholeDigits};
  // Removing the sign from the text also works for the lowest std::int64_t, which has no positive
  // counterpart.
  if (decimal.negative) decimal.digits.erase(0, 1);
  // Must come before the trimming, which shortens the digits without changing the number's size.
  decimal.point = static_cast<int>(decimal.digits.size());
  decimal.TrimZeros();
  return decimal;
}

// Takes the digits from scientific notation: 0.25 is written as 2.50...e-01, giving "25" and point
// -1 + 1 = 0. Rounding to the given precision here is what removes binary noise before a style
// rounds again. The number must be finite.
Decimal FromReal(double number, int precision) {
  const std::string scientific = fmt::format("{:.{}e}", std::abs(number), precision - 1);
  const size_t e = scientific.find('e');
  Decimal decimal{number < 0, scientific[0] + scientific.substr(2, e - 2), ParseInt(scientific.substr(e + 1)) + 1,
                  precision};
  decimal.TrimZeros();
  return decimal;
}

struct Style {
  int least_whole_digits = 1;
  int least_decimals = 0;
  int most_decimals = 0;
  bool grouped = false;
};

// A text made only of 0, #, comma and point is a picture. "#,##0.0#" means at least one whole
// digit, one to two decimals, and grouping. A picture without a 0 before the point asks for no
// whole digit, so zero under "#,###" gives an empty text.
Style ReadStyle(std::string_view text) {
  if (text.find_first_not_of("0#,.") == std::string_view::npos) {
    const std::string_view whole = text.substr(0, text.find('.'));
    const std::string_view fraction = text.substr(std::min(whole.size() + 1, text.size()));
    return {.least_whole_digits = static_cast<int>(std::ranges::count(whole, '0')),
            .least_decimals = static_cast<int>(fraction.rfind('0') + 1),
            .most_decimals = static_cast<int>(fraction.size()),
            .grouped = whole.find(',') != std::string_view::npos};
  }
  // "n" and "f" without a count show two decimals, and "d" alone shows at least one digit.
  constexpr int kUsualDecimals = 2;
  const bool counted = text.size() > 1;
  const int count = counted ? ParseInt(text.substr(1)) : 0;
  const int decimals = counted ? count : kUsualDecimals;
  const std::string letter = ToLower(text.substr(0, 1));
  if (letter == "d") return {.least_whole_digits = std::max(count, 1)};
  if (letter == "n" || letter == "f") return {1, decimals, decimals, letter == "n"};
  throw std::invalid_argument(fmt::format("unknown number style \"{}\"", text));
}

std::string Styled(Decimal number, const Style& style) {
  number.RoundTo(style.most_decimals);
  // Drops the sign of a number that rounded to zero: -0.001 under "0.00" shows 0.00.
  if (number.digits.empty()) number = {};
  std::string text = number.negative ? "-" : "";
  // Places count down to 1 for the units. Those beyond the number read as zeros, so 5 under "D3"
  // gives 005. Commas follow places 4, 7 and so on: 1,234,567.
  for (int place = std::max(number.point, style.least_whole_digits); place > 0; --place) {
    text += number.DigitAt(number.point - place);
    if (style.grouped && place > 1 && place % 3 == 1) text += ',';
  }
  const int decimals = std::max(static_cast<int>(number.digits.size()) - number.point, style.least_decimals);
  if (decimals > 0) text += '.';
  for (int place = 0; place < decimals; ++place) text += number.DigitAt(number.point + place);
  return text;
}

std::string General(Decimal number) {
  // Enough decimals for the smallest plain exponent at full precision, so Styled rounds nothing
  // away here.
  const Style every_digit{.most_decimals = number.precision - kLowestPlainExponent};
  const int exponent = number.point - 1;
  if (exponent >= kLowestPlainExponent && exponent < number.precision) return Styled(number, every_digit);
  // Puts the point after the first digit: "25" with point 21 is written as 2.5E+20.
  number.point = 1;
  return fmt::format("{}E{:+03}", Styled(number, every_digit), exponent);
}

std::string Write(const Decimal& number, std::string_view style) {
  return style.empty() ? General(number) : Styled(number, ReadStyle(style));
}

std::string WriteReal(double number, int precision, std::string_view style) {
  // These have no digits for FromReal to take apart, and they ignore the style.
  if (std::isnan(number)) return "NaN";
  if (std::isinf(number)) return number < 0 ? "-Infinity" : "Infinity";
  return Write(FromReal(number, precision), style);
}

template <typename Number>
Number Parse(std::string_view text, std::string_view kind) {
  if (const std::optional<Number> number = TryParse<Number>(text)) return *number;
  throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, kind));
}

}  // namespace

std::string ToText(const FormatArgument& argument, std::string_view style) {
  if (const auto* whole = std::get_if<std::int64_t>(&argument.value)) return Write(FromWhole(*whole), style);
  if (const auto* real = std::get_if<float>(&argument.value)) return WriteReal(*real, kFloatDigits, style);
  if (const auto* real = std::get_if<double>(&argument.value)) return WriteReal(*real, kDoubleDigits, style);
  return std::string(std::get<std::string_view>(argument.value));
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
  std::string text;
  for (size_t at = 0; at < pattern.size(); ++at) {
    const std::string_view rest = pattern.substr(at);
    if (rest.starts_with("{{") || rest.starts_with("}}")) {
      // Steps over the first brace, and the loop steps over the second. A single closing brace is
      // copied as it is.
      text += pattern[at++];
    } else if (rest[0] != '{') {
      text += rest[0];
    } else {
      const size_t close = rest.find('}');
      const std::string_view inside = rest.substr(1, close - 1);
      const size_t colon = inside.find(':');
      // An index that is no number becomes -1, so it fails the same check as one out of range. For
      // "{1:n0}" the index is 1 and the style n0.
      const int index = TryParse<int>(inside.substr(0, colon)).value_or(-1);
      if (close == std::string_view::npos || index < 0 || index >= std::ssize(arguments)) {
        throw std::invalid_argument(fmt::format("cannot fill \"{}\" with {} arguments", pattern, arguments.size()));
      }
      text += ToText(arguments[index], colon == std::string_view::npos ? "" : inside.substr(colon + 1));
      at += close;
    }
  }
  return text;
}

template <typename Number>
std::optional<Number> TryParse(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
  text = text.substr(0, text.find_last_not_of(kSpace) + 1);
  // std::from_chars accepts no plus sign. "+-5" keeps its plus and is therefore refused.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be used up, so "12a" fails, as do blank texts and numbers out of range.
  // std::from_chars also reads "inf" and "nan", which the last test refuses.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
  return number;
}

// The template's body is only visible here, so another number type needs its own line to link.
template std::optional<int> TryParse(std::string_view);
template std::optional<std::int64_t> TryParse(std::string_view);
template std::optional<float> TryParse(std::string_view);
template std::optional<double> TryParse(std::string_view);

int ParseInt(std::string_view text) { return Parse<int>(text, "a 32-bit whole number"); }
double ParseDouble(std::string_view text) { return Parse<double>(text, "a number"); }

std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& letter : lower) {
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  return lower;
}

}  // namespace tenfold
