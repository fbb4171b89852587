#pragma once

#include <functional>
#include <string>
#include <vector>

#include "server/protocol/Request.h"

namespace tenfold::server {

struct Catalog;
class Database;

/// A member that may be written, with the values it may have.
struct Column {
  enum class Type { Int, Number, Text };

  /// `account` is the one whose row is written.
  Json Read(const Request& request, int account) const;

  std::string name;
  Range range = kAnyInt;  // of an Int's value or a Text's length
  Type type = Type::Int;
  std::string assignment;  // for a one-row table, the SQL that applies the value `?` when it does not just overwrite
  std::function<std::string(std::string_view text, int account)> fault;  // of a Text: why not, or empty
};

/// A table that may be written. SQL is made only of these declared names, never of a request's own.
struct Table {
  /// The generic endpoints that may name a table; the other tables have endpoints of their own.
  enum Access { kDedicated = 0, kUpdate = 1, kUpsert = 2, kInsert = 4, kDelete = 8 };

  /// A kUpdate table gets the columns that the request has. Any other gets a whole row: a kInsert one at its end, the
  /// rest in the place of the row with the same key.
  void Store(Database& db, int account, const Request& request) const;
  void Delete(Database& db, int account, const Request& request) const;

  std::string name;
  int access;
  std::vector<Column> key;
  std::vector<Column> values;
  std::function<void(const Request&)> check;  // for a range that depends on another member

 private:
  void Update(Database& db, int account, const Request& request) const;
  const Column& Find(std::string_view column) const;
};

/// Everything that the game may write to its own account. What is not declared here, only the server changes.
class Tables {
 public:
  explicit Tables(const Catalog& catalog);

  /// Both throw a Refusal when there is no such table.
  const Table& Named(std::string_view name) const;
  const Table& For(const Request& request, Table::Access access) const;

 private:
  std::vector<Table> tables_;
};

}  // namespace tenfold::server
