#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace tenfold {

class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A JSON value. Getters are lenient about form (7, "7" and 7.0 are all the integer 7, and all have a text) and throw
// JsonError for anything else.
//   Json::Object({{"IDX", 7}, {"Party", std::vector{1, 2}}}).Set("Name", name).Dump()
//   for (const Json& row : reply["Heroes"].Items()) Add(row.Int("ID"), row.Double("Exp"));
class Json {
 public:
  using Member = std::pair<std::string, Json>;

  Json() = default;  // null
  Json(bool flag) : value_(flag) {}
  template <typename T>
  requires std::integral<T> || std::is_enum_v<T> Json(T number) : value_(static_cast<std::int64_t>(number)) {}
  Json(double number) : value_(number) {}
  Json(std::string text) : value_(std::move(text)) {}
  Json(std::string_view text) : value_(std::string(text)) {}
  Json(const char* text) : value_(std::string(text)) {}
  template <typename T>
  Json(const std::vector<T>& items) : value_(std::vector<Json>(items.begin(), items.end())) {}

  static Json Object(std::vector<Member> members = {});
  static Json Array(std::vector<Json> items = {});
  static Json Parse(std::string_view text);

  // One line of printable ASCII, with doubles in the general form of ToText.
  std::string Dump() const;

  // A null value becomes an object or an array at the first of these calls.
  Json& Set(std::string_view key, Json value);
  Json& Add(Json item);

  bool IsNull() const;
  bool IsNumber() const;
  bool IsString() const;
  bool IsArray() const;
  bool IsObject() const;

  // Whether the member is there and not null.
  bool Has(std::string_view key) const { return !(*this)[key].IsNull(); }
  // Null when the member is absent.
  const Json& operator[](std::string_view key) const;
  const Json& operator[](size_t index) const;
  // Both are empty for null.
  const std::vector<Json>& Items() const;
  const std::vector<Member>& Members() const;
  int Size() const;

  int AsInt() const;
  std::int64_t AsInt64() const;
  double AsDouble() const;
  std::string AsString() const;

  // The same for a member, which the error then names.
  int Int(std::string_view key) const;
  std::int64_t Int64(std::string_view key) const;
  double Double(std::string_view key) const;
  std::string String(std::string_view key) const;

 private:
  [[noreturn]] void ThrowIsNot(std::string_view kind) const;

  std::variant<std::monostate, bool, std::int64_t, double, std::string, std::vector<Json>, std::vector<Member>> value_;
};

}  // namespace tenfold
