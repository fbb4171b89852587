#pragma once

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "server/protocol/Json.h"

namespace tenfold::server {

/// Ends a request with an error status, and undoes it. The reason is logged.
class Refusal : public std::runtime_error {
 public:
  enum Status { kBadRequest = 400, kForbidden = 403, kNotFound = 404, kMethodNotAllowed = 405, kTooLarge = 413 };

  explicit Refusal(const std::string& reason) : Refusal(kBadRequest, reason) {}
  Refusal(Status status, const std::string& reason) : std::runtime_error(reason), status(status) {}

  Status status;
};

/// Ends a request with its text as the "User" of the reply's "Check", and undoes it.
class Denial : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Both ends included.
struct Range {
  static constexpr Range Rows(int count) { return {0, count - 1}; }
  static constexpr Range RowsOrNone(int count) { return {-1, count - 1}; }
  constexpr bool Contains(double value) const { return value >= lowest && value <= highest; }

  int lowest = std::numeric_limits<int>::min();
  int highest = std::numeric_limits<int>::max();
};
inline constexpr Range kAnyInt;
inline constexpr Range kNotNegative{.lowest = 0};
inline constexpr Range kFlag{0, 1};

/// The members of a request document. A getter throws a Refusal that names a member which is missing, of another type
/// or out of range; it never quotes a text, which may be an identifier.
class Request {
 public:
  explicit Request(Json members);

  bool Has(std::string_view name) const { return members_.contains(name); }
  /// All but the envelope's own: "Server", "UUID", "IDX" and "Table".
  std::vector<std::string> FieldNames() const;

  int Int(std::string_view name, Range range = kAnyInt) const;
  std::vector<int> Ints(std::string_view name, Range range) const;
  double Number(std::string_view name) const;
  std::string Text(std::string_view name, Range characters = kNotNegative) const;
  int IntFromText(std::string_view name, Range range) const;

 private:
  const Json& Member(std::string_view name) const;

  Json members_;
};

int CountCharacters(std::string_view utf8);

}  // namespace tenfold::server
