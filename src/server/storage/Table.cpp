/*
 * Turns a request into a write on one table, as the table's description allows. Store picks
 * between updating single columns and writing a whole row, and Column::Read checks each value on
 * the way. Table and column names in the SQL come from the description, while the request's values
 * are bound.
 */
#include <fmt/format.h>

#include <algorithm>

#include "server/storage/Database.h"
#include "server/storage/Tables.h"

namespace tenfold::server {

Json Column::Read(const Request& request, int account) const {
  if (type == Type::Int) return request.Int(name, range);
  if (type == Type::Number) return request.Number(name);
  std::string text = request.Text(name, range);
  // A column without a fault function accepts any text within its range. The returned fault
  // completes the sentence, as in: the member "Name" is a banned word.
  if (const std::string why = fault ? fault(text, account) : ""; !why.empty()) {
    throw Refusal(fmt::format("the member \"{}\" {}", name, why));
  }
  return text;
}

void Table::Store(Database& db, int account, const Request& request) const {
  // An update touches only the columns sent; the ways below read every column of the table from
  // the request.
  if (access & kUpdate) return Update(db, account, request);

  // Called only for its exception, which refuses fields that the table does not have.
  for (const std::string& field : request.FieldNames()) Find(field);
  std::string names = "IDX";
  std::string marks = "?";
  std::vector<Json> bound{Json(account)};
  // Names, marks and bound values grow in step, which keeps each value under its own column.
  for (const auto* columns : {&key, &values}) {
    for (const Column& column : *columns) {
      names += ", " + column.name;
      marks += ", ?";
      bound.push_back(column.Read(request, account));
    }
  }
  if (check) check(request);

  if (access & kInsert) {
    // REPLACE deletes a conflicting row first, so columns not listed here fall back to their
    // defaults.
    db.Query(fmt::format("REPLACE INTO {} ({}) VALUES ({})", name, names, marks), bound);
  } else {
    std::string changes;
    // Two columns A and B give "UPDATE SET A = excluded.A, B = excluded.B". A table of keys alone
    // has nothing to change and uses NOTHING.
    for (const Column& column : values)
      changes += fmt::format("{1}{0} = excluded.{0}", column.name, changes.empty() ? "UPDATE SET " : ", ");
    db.Query(fmt::format("INSERT INTO {} ({}) VALUES ({}) ON CONFLICT DO {}", name, names, marks,
                         changes.empty() ? "NOTHING" : changes),
             bound);
  }
}

// Each key column narrows the match. A table without key columns loses all of the account's rows.
void Table::Delete(Database& db, int account, const Request& request) const {
  std::string sql = fmt::format("DELETE FROM {} WHERE IDX = ?", name);
  std::vector<Json> bound{Json(account)};
  for (const Column& column : key) {
    sql += fmt::format(" AND {} = ?", column.name);
    bound.push_back(column.Read(request, account));
  }
  db.Query(sql, bound);
}

void Table::Update(Database& db, int account, const Request& request) const {
  const std::vector<std::string> fields = request.FieldNames();
  if (fields.empty()) throw Refusal("no column to write");
  for (const std::string& field : fields) {
    const Column& column = Find(field);
    // A custom assignment must hold exactly one parameter for the value, since the account is
    // bound right after it.
    const std::string assignment = column.assignment.empty() ? column.name + " = ?" : column.assignment;
    // The condition names only the account, so this suits tables with one row per account. Each
    // field is a statement of its own, and a refusal midway leaves the earlier ones to the
    // surrounding transaction.
    db.Run(fmt::format("UPDATE {} SET {} WHERE IDX = ?", name, assignment), column.Read(request, account), account);
  }
}

// Returns a reference into the table's own lists, valid as long as the table is. Not finding the
// column throws, so callers need no check.
const Column& Table::Find(std::string_view column) const {
  for (const auto* columns : {&key, &values}) {
    if (const auto found = std::ranges::find(*columns, column, &Column::name); found != columns->end()) return *found;
  }
  throw Refusal(fmt::format("{} has no writable column {}", name, Quoted(column)));
}

}  // namespace tenfold::server
