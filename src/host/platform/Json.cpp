/*
 * Holds a JSON value as a variant, with the nlohmann library used only to parse text and to quote
 * strings. Parsing converts the library's tree into this type recursively, and Dump writes it back
 * without white space. Looking up a missing member gives null instead of failing; the error comes
 * when that null is read as a number or text. Failures are thrown as JsonError, and the readers
 * that take a key add its name to the message.
 */
#include "host/platform/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "host/platform/Format.h"

namespace tenfold {
namespace {

Json Convert(const nlohmann::ordered_json& node) {
  if (node.is_boolean()) return node.get<bool>();
  if (node.is_string()) return node.get<std::string>();
  // Must come before the integer case, which is also true for unsigned numbers. Those above the
  // std::int64_t range become doubles instead of wrapping to negative ones.
  if (node.is_number_unsigned() && !std::in_range<std::int64_t>(node.get<std::uint64_t>())) return node.get<double>();
  if (node.is_number_integer()) return node.get<std::int64_t>();
  if (node.is_number()) return node.get<double>();
  if (node.is_array()) {
    std::vector<Json> items;
    for (const auto& item : node) items.push_back(Convert(item));
    return Json::Array(std::move(items));
  }
  if (node.is_object()) {
    // Members are kept as a list, in the order that the ordered parser gives them.
    std::vector<Json::Member> members;
    for (const auto& [key, value] : node.items()) members.emplace_back(key, Convert(value));
    return Json::Object(std::move(members));
  }
  return {};
}

std::string Quoted(const std::string& text) {
  constexpr bool kAsciiOnly = true;
  return nlohmann::ordered_json(text).dump(-1, ' ', kAsciiOnly, nlohmann::ordered_json::error_handler_t::replace);
}

// Calls one of the As... readers on a member and puts the key before its error. Without an "age",
// Int reports: member "age": null is not a number.
template <typename Value>
Value ReadMember(const Json& object, std::string_view key, Value (Json::*read)() const) {
  try {
    return (object[key].*read)();
  } catch (const JsonError& error) {
    throw JsonError(fmt::format("member \"{}\": {}", key, error.what()));
  }
}

}  // namespace

Json Json::Object(std::vector<Member> members) {
  Json object;
  object.value_ = std::move(members);
  return object;
}

Json Json::Array(std::vector<Json> items) {
  Json array;
  array.value_ = std::move(items);
  return array;
}

Json Json::Parse(std::string_view text) {
  try {
    return Convert(nlohmann::ordered_json::parse(text));
  } catch (const nlohmann::ordered_json::exception& error) {
    throw JsonError(error.what());
  }
}

std::string Json::Dump() const {
  if (IsNull()) return "null";
  if (IsString()) return Quoted(std::get<std::string>(value_));
  // JSON has no notation for NaN or infinity, so writing one is an error rather than an unreadable
  // document.
  if (const auto* real = std::get_if<double>(&value_); real && !std::isfinite(*real)) {
    throw JsonError(fmt::format("JSON cannot hold {}", ToText(*real)));
  }
  std::vector<std::string> parts;
  if (IsArray()) {
    for (const Json& item : Items()) parts.push_back(item.Dump());
    return fmt::format("[{}]", fmt::join(parts, ","));
  }
  if (IsObject()) {
    for (const auto& [key, value] : Members()) parts.push_back(Quoted(key) + ':' + value.Dump());
    return fmt::format("{{{}}}", fmt::join(parts, ","));
  }
  // Numbers and flags are left, and their text is already valid JSON. Doubles carry at most 15
  // digits, and 2.0 is written as 2, which parses as a whole number.
  return AsString();
}

Json& Json::Set(std::string_view key, Json value) {
  // A null turns into an object on the first Set, as it turns into an array on the first Add, so a
  // document can be built from an empty value.
  if (IsNull()) *this = Object();
  if (!IsObject()) ThrowIsNot("an object");
  auto& members = std::get<std::vector<Member>>(value_);
  if (const auto member = std::ranges::find(members, key, &Member::first); member != members.end()) {
    // An existing member keeps its position and only its value changes.
    member->second = std::move(value);
  } else {
    members.emplace_back(key, std::move(value));
  }
  return *this;
}

Json& Json::Add(Json item) {
  if (IsNull()) *this = Array();
  if (!IsArray()) ThrowIsNot("an array");
  std::get<std::vector<Json>>(value_).push_back(std::move(item));
  return *this;
}

bool Json::IsNull() const { return std::holds_alternative<std::monostate>(value_); }
bool Json::IsNumber() const {
  return std::holds_alternative<std::int64_t>(value_) || std::holds_alternative<double>(value_);
}
bool Json::IsString() const { return std::holds_alternative<std::string>(value_); }
bool Json::IsArray() const { return std::holds_alternative<std::vector<Json>>(value_); }
bool Json::IsObject() const { return std::holds_alternative<std::vector<Member>>(value_); }

// A missing key, or a value that is no object, gives a shared null. Lookups can therefore be
// chained through absent members without a check at each step.
const Json& Json::operator[](std::string_view key) const {
  static const Json kAbsent;
  if (!IsObject()) return kAbsent;
  const auto member = std::ranges::find(Members(), key, &Member::first);
  return member == Members().end() ? kAbsent : member->second;
}

// Stricter than the lookup by key: an index past the end throws, and null counts as an array
// without items.
const Json& Json::operator[](size_t index) const {
  if (index >= Items().size()) ThrowIsNot(fmt::format("an array with an item {}", index));
  return Items()[index];
}

// Null reads as an empty list, so looping over an absent member does nothing. Members follows the
// same rule.
const std::vector<Json>& Json::Items() const {
  static const std::vector<Json> kNone;
  if (IsNull()) return kNone;
  if (!IsArray()) ThrowIsNot("an array");
  return std::get<std::vector<Json>>(value_);
}

const std::vector<Json::Member>& Json::Members() const {
  static const std::vector<Member> kNone;
  if (IsNull()) return kNone;
  if (!IsObject()) ThrowIsNot("an object");
  return std::get<std::vector<Member>>(value_);
}

// Null has size 0; a text, number or flag throws from Items.
int Json::Size() const { return static_cast<int>(IsObject() ? Members().size() : Items().size()); }

int Json::AsInt() const {
  const std::int64_t whole = AsInt64();
  if (!std::in_range<int>(whole)) ThrowIsNot("a 32-bit whole number");
  return static_cast<int>(whole);
}

std::int64_t Json::AsInt64() const {
  if (const auto* whole = std::get_if<std::int64_t>(&value_)) return *whole;
  // Whole numbers in texts are parsed directly, since a double would turn "9007199254740993" into
  // ...992. A text such as "3.0" fails here and goes on through AsDouble.
  if (IsString()) {
    if (const auto whole = tenfold::TryParse<std::int64_t>(AsString())) return *whole;
  }
  const double real = AsDouble();
  // The cast cuts fractions and stops at the limits, so comparing its result with the original
  // refuses 2.5 and 1e30.
  if (static_cast<double>(ToInt64(real)) != real) ThrowIsNot("a whole number");
  return ToInt64(real);
}

double Json::AsDouble() const {
  if (const auto* real = std::get_if<double>(&value_)) return *real;
  if (const auto* whole = std::get_if<std::int64_t>(&value_)) return static_cast<double>(*whole);
  // Numbers sent as texts are accepted; flags and null are not.
  if (IsString()) {
    if (const auto real = tenfold::TryParse<double>(AsString())) return *real;
  }
  ThrowIsNot("a number");
}

// Null, arrays and objects have no text and throw, so an absent member does not pass for an empty
// string.
std::string Json::AsString() const {
  if (const auto* text = std::get_if<std::string>(&value_)) return *text;
  if (const auto* whole = std::get_if<std::int64_t>(&value_)) return ToText(*whole);
  if (const auto* real = std::get_if<double>(&value_)) return ToText(*real);
  if (const auto* flag = std::get_if<bool>(&value_)) return *flag ? "true" : "false";
  ThrowIsNot("a text, a number or a flag");
}

int Json::Int(std::string_view key) const { return ReadMember(*this, key, &Json::AsInt); }
std::int64_t Json::Int64(std::string_view key) const { return ReadMember(*this, key, &Json::AsInt64); }
double Json::Double(std::string_view key) const { return ReadMember(*this, key, &Json::AsDouble); }
std::string Json::String(std::string_view key) const { return ReadMember(*this, key, &Json::AsString); }

// Quotes at most 60 characters of the value, to keep the message short for a large document.
void Json::ThrowIsNot(std::string_view kind) const { throw JsonError(fmt::format("{:.60} is not {}", Dump(), kind)); }

}  // namespace tenfold
