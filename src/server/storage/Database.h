#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "server/protocol/Json.h"

namespace SQLite {
class Database;
class Statement;
}  // namespace SQLite

namespace tenfold::server {

/// The SQLite database of all accounts. Values are always bound, and rows come back as JSON objects keyed by column
/// name: the columns are named as the game's members are, so most replies are a query's result as it stands.
class Database {
 public:
  /// Creates the folder and the schema when they are missing. An empty folder gives a database in memory.
  explicit Database(const std::filesystem::path& folder);
  ~Database();

  /// When this returns, what `work` did is on the disk; when it throws, none of it is.
  void Transact(const std::function<void()>& work);

  Json Query(std::string_view sql, const std::vector<Json>& values);

  void Run(std::string_view sql, const auto&... values) { Rows(sql, values...); }
  Json Rows(std::string_view sql, const auto&... values) { return Query(sql, std::vector<Json>{Json(values)...}); }
  /// The first row, or null.
  Json Row(std::string_view sql, const auto&... values) {
    Json rows = Rows(sql, values...);
    return rows.empty() ? Json() : std::move(rows.front());
  }
  /// The result of a query of one column; none without a row, or for NULL.
  std::optional<int> Int(std::string_view sql, const auto&... values) {
    const Json row = Row(sql, values...);
    if (row.is_null() || row.front().is_null()) return std::nullopt;
    return row.front().template get<int>();
  }

 private:
  void CheckSchema();

  std::unique_ptr<SQLite::Database> connection_;
  std::map<std::string, std::unique_ptr<SQLite::Statement>, std::less<>> statements_;
};

}  // namespace tenfold::server
