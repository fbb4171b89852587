#pragma once

#include <map>
#include <string>
#include <string_view>

namespace tenfold {

using Variables = std::map<std::string, std::string, std::less<>>;

/// Replaces `$name` by that variable and `${...}` by a variable or by the result of arithmetic (+ - * / % and
/// brackets; `//` divides and rounds down). Throws std::invalid_argument on an unknown name or bad arithmetic.
std::string Substitute(std::string_view text, const Variables& variables);

}  // namespace tenfold
