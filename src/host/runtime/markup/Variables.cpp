/*
 * Fills variables into markup text. Substitute goes from one dollar sign to the next, copying what
 * lies between and shortening its view of the text as it goes. What stands in braces is either a
 * variable's whole name or a sum for Arithmetic, a recursive descent parser whose methods eat
 * their way through one shared remainder.
 */
#include "host/runtime/markup/Variables.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace tenfold {
namespace {

std::string_view TakeName(std::string_view& text) {
  std::size_t length = 0;
  while (length < text.size() && (std::isalnum(static_cast<unsigned char>(text[length])) || text[length] == '_')) {
    ++length;
  }
  const std::string_view name = text.substr(0, length);
  text.remove_prefix(length);
  return name;
}

const std::string& Lookup(std::string_view name, const Variables& variables) {
  const auto found = variables.find(name);
  if (found == variables.end()) throw std::invalid_argument(fmt::format("uses the unknown variable \"{}\"", name));
  return found->second;
}

class Arithmetic {
 public:
  static double Evaluate(std::string_view text, const Variables& variables) {
    Arithmetic parser(text, variables);
    const double value = parser.Sum();
    // Whatever is left over is an error: "2 3" stops before the 3.
    if (!parser.rest_.empty()) throw std::invalid_argument(fmt::format("cannot work out \"{}\"", text));
    return value;
  }

 private:
  Arithmetic(std::string_view text, const Variables& variables) : rest_(text), variables_(variables) {}

  // Skips spaces even if the symbol is not there, so that from_chars, which skips none, finds a
  // number at once.
  bool Accept(std::string_view symbol) {
    while (rest_.starts_with(' ')) rest_.remove_prefix(1);
    if (!rest_.starts_with(symbol)) return false;
    rest_.remove_prefix(symbol.size());
    return true;
  }

  double Sum() {
    // Works from left to right: 10 - 4 - 3 is 3.
    for (double value = Product();;) {
      if (Accept("+")) {
        value += Product();
      } else if (Accept("-")) {
        value -= Product();
      } else {
        return value;
      }
    }
  }

  double Product() {
    for (double value = Operand();;) {
      if (Accept("*")) {
        value *= Operand();
      } else if (Accept("//")) {
        // Tried before the single slash, which would take half of it. -7 // 2 gives -4, while %
        // keeps the sign of its left side: -7 % 3 is -1.
        value = std::floor(value / Operand());
      } else if (Accept("/")) {
        value /= Operand();
      } else if (Accept("%")) {
        value = std::fmod(value, Operand());
      } else {
        return value;
      }
    }
  }

  double Operand() {
    if (Accept("-")) return -Operand();
    if (Accept("(")) {
      const double value = Sum();
      if (!Accept(")")) throw std::invalid_argument("lacks a closing bracket");
      return value;
    }
    double number = 0;
    const auto [end, error] = std::from_chars(rest_.begin(), rest_.end(), number);
    // What is no number is a name. Its value is worked out on its own, so with a as "2 + 3", a * 2
    // is 10. It gets no variables, so a value that names another one throws instead of going round
    // in circles.
    if (error != std::errc()) return Evaluate(Lookup(TakeName(rest_), variables_), {});
    rest_ = {end, rest_.end()};
    return number;
  }

  std::string_view rest_;
  const Variables& variables_;
};

}  // namespace

std::string Substitute(std::string_view text, const Variables& variables) {
  std::string result;
  for (std::size_t dollar; (dollar = text.find('$')) != text.npos;) {
    result += text.substr(0, dollar);
    text.remove_prefix(dollar + 1);
    if (!text.starts_with('{')) {
      // The value goes in as it is; a dollar sign within it is not looked at again.
      result += Lookup(TakeName(text), variables);
      continue;
    }
    const std::size_t close = text.find('}');
    if (close == text.npos) throw std::invalid_argument("lacks a closing brace");
    const std::string_view inner = text.substr(1, close - 1);
    // A whole name comes before arithmetic, so its text stays as written: 0.10 does not become
    // 0.1. Adding 0.0 turns a negative zero into 0.
    result += variables.contains(inner) ? Lookup(inner, variables)
                                        : fmt::format("{:.7g}", Arithmetic::Evaluate(inner, variables) + 0.0);
    text.remove_prefix(close + 1);
  }
  return result += text;
}

}  // namespace tenfold
