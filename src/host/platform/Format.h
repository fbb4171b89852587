#pragma once

#include <array>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace tenfold {

// One value for a placeholder: a whole number, a float, a double or a text. A text is only viewed, not copied.
struct FormatArgument {
  template <typename T>
  requires std::integral<T> || std::is_enum_v<T> FormatArgument(T number) : value(static_cast<std::int64_t>(number)) {}
  FormatArgument(float number) : value(number) {}
  FormatArgument(double number) : value(number) {}
  FormatArgument(std::string_view text) : value(text) {}
  FormatArgument(const std::string& text) : value(std::string_view(text)) {}
  FormatArgument(const char* text) : value(std::string_view(text)) {}

  std::variant<std::int64_t, float, double, std::string_view> value;
};

// Without a style, the general form: at most 7 digits of a float and 15 of a double, as in 1500, 0.25 or 2.5E+20.
// A style is a picture ("0", "00", "0.##", "#,###") or a letter with a count ("n0" grouped, "f1" fixed, "D2" padded).
// Styles round halves away from zero and leave texts alone.
std::string ToText(const FormatArgument& argument, std::string_view style = {});

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

// Replaces "{0}" and "{1:style}" with the argument of that position; "{{" and "}}" stand for a brace. Arguments are
// never read as patterns. Throws std::invalid_argument for a malformed placeholder or one without an argument.
template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  return FormatList(pattern, std::array<FormatArgument, sizeof...(Args)>{FormatArgument(args)...});
}

// Parsing ignores the locale and surrounding white space. Defined for int, std::int64_t, float and double.
template <typename Number>
std::optional<Number> TryParse(std::string_view text);

// These throw std::invalid_argument, quoting the text.
int ParseInt(std::string_view text);
double ParseDouble(std::string_view text);

// Changes ASCII letters only.
std::string ToLower(std::string_view text);

template <std::floating_point Real>
Real RoundHalfEven(Real number) {
  return std::nearbyint(number);
}

// Cuts towards zero, stops at the type's limits, and turns NaN into 0.
template <std::integral Whole>
Whole SaturatingCast(double number) {
  using Limits = std::numeric_limits<Whole>;
  if (std::isnan(number)) return 0;
  if (number <= static_cast<double>(Limits::min())) return Limits::min();
  if (number >= static_cast<double>(Limits::max())) return Limits::max();
  return static_cast<Whole>(number);
}

inline int ToInt(double number) { return SaturatingCast<int>(number); }
inline std::int64_t ToInt64(double number) { return SaturatingCast<std::int64_t>(number); }
inline int RoundToInt(double number) { return ToInt(RoundHalfEven(number)); }

}  // namespace tenfold
