/*
 * Wraps a JSON object and hands out its members as checked C++ values. A getter finds its member
 * through Member, tests the type, then the range, and the first test that fails throws a Refusal.
 * Whole numbers travel as doubles until ToInt has checked them.
 */
#include "server/protocol/Request.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace tenfold::server {
namespace {

[[noreturn]] void Refuse(std::string_view name, std::string_view reason) {
  throw Refusal(fmt::format("the member \"{}\" {}", name, reason));
}

double ToNumber(const Json& value, std::string_view name) {
  if (!value.is_number() || !std::isfinite(value.get<double>())) Refuse(name, "is not a finite number");
  return value;
}

// The checks come before the cast, because casting a double that does not fit an int is undefined.
// 3.0 passes as 3, while 3.5 is refused even inside the range.
int ToInt(double number, std::string_view name, Range range) {
  if (number != std::trunc(number) || !range.Contains(number)) {
    Refuse(name, fmt::format("is {}, not a whole number from {} to {}", number, range.lowest, range.highest));
  }
  return static_cast<int>(number);
}

}  // namespace

Request::Request(Json members) : members_(std::move(members)) {
  if (!members_.is_object()) throw Refusal("the request is not a JSON object");
}

std::vector<std::string> Request::FieldNames() const {
  std::vector<std::string> names;
  for (const auto& member : members_.items()) {
    const std::string& name = member.key();
    if (name != "Server" && name != "UUID" && name != "IDX" && name != "Table") names.push_back(name);
  }
  return names;
}

int Request::Int(std::string_view name, Range range) const { return ToInt(Number(name), name, range); }

std::vector<int> Request::Ints(std::string_view name, Range range) const {
  if (!Member(name).is_array()) Refuse(name, "is not an array");
  std::vector<int> values;
  for (const Json& value : Member(name)) values.push_back(ToInt(ToNumber(value, name), name, range));
  return values;
}

double Request::Number(std::string_view name) const { return ToNumber(Member(name), name); }

std::string Request::Text(std::string_view name, Range characters) const {
  if (!Member(name).is_string()) Refuse(name, "is not a text");
  std::string text = Member(name);
  if (!characters.Contains(CountCharacters(text))) {
    Refuse(name, fmt::format("does not have {} to {} characters", characters.lowest, characters.highest));
  }
  return text;
}

// The first read fails on text without digits and on a number too large for an int. The second
// skips blanks and succeeds if anything is left, so "12 " gives 12 but "12a" and "12.5" are
// refused.
int Request::IntFromText(std::string_view name, Range range) const {
  std::istringstream text(Text(name));
  text.imbue(std::locale::classic());
  int value = 0;
  if (char rest; !(text >> value) || text >> rest) Refuse(name, "does not hold a whole number");
  return ToInt(value, name, range);
}

const Json& Request::Member(std::string_view name) const {
  const auto member = members_.find(name);
  if (member == members_.end()) Refuse(name, "is missing");
  return *member;
}

// Counts the bytes that start a character: UTF-8 continuation bytes have the form 10xxxxxx and are
// skipped. "é" is the two bytes C3 A9 and counts as 1.
int CountCharacters(std::string_view utf8) {
  return static_cast<int>(std::ranges::count_if(utf8, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

}  // namespace tenfold::server
