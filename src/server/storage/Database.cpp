#include "server/storage/Database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>

#include "server/storage/Schema.h"

namespace tenfold::server {
namespace {

void Bind(SQLite::Statement& statement, int index, const Json& value) {
  if (value.is_string()) {
    statement.bind(index, value.get_ref<const std::string&>());
  } else if (value.is_number_integer()) {
    statement.bind(index, value.get<int64_t>());
  } else {
    statement.bind(index, value.get<double>());
  }
}

Json ToJson(const SQLite::Column& column) {
  if (column.isInteger()) return column.getInt64();
  if (column.isFloat()) return column.getDouble();
  if (column.isText()) return column.getString();
  return nullptr;
}

}  // namespace

Database::Database(const std::filesystem::path& folder) {
  constexpr int kBusyTimeoutMs = 5000;
  if (!folder.empty()) std::filesystem::create_directories(folder);
  connection_ = std::make_unique<SQLite::Database>(folder.empty() ? ":memory:" : (folder / "accounts.sqlite").string(),
                                                   SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMs);
  connection_->exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
  Transact([this] { CheckSchema(); });
}

Database::~Database() = default;

void Database::CheckSchema() {
  const int version = *Int("PRAGMA user_version");
  if (version == 0) {
    connection_->exec(fmt::format("{} PRAGMA user_version = {}", kSchema, kSchemaVersion));
  } else if (version != kSchemaVersion) {
    throw std::runtime_error(fmt::format("{} has schema version {}, and this server knows only {}",
                                         connection_->getFilename(), version, kSchemaVersion));
  }
}

void Database::Transact(const std::function<void()>& work) {
  SQLite::Transaction transaction(*connection_, SQLite::TransactionBehavior::IMMEDIATE);
  work();
  transaction.commit();
}

Json Database::Query(std::string_view sql, const std::vector<Json>& values) {
  auto prepared = statements_.find(sql);
  if (prepared == statements_.end()) {
    prepared = statements_.emplace(sql, std::make_unique<SQLite::Statement>(*connection_, std::string(sql))).first;
  }
  SQLite::Statement& statement = *prepared->second;
  statement.tryReset();  // reports the previous run's error, which that run has already thrown
  for (int i = 0; i < std::ssize(values); ++i) Bind(statement, i + 1, values[i]);

  Json rows = Json::array();
  while (statement.executeStep()) {
    Json& row = rows.emplace_back();
    for (int i = 0; i < statement.getColumnCount(); ++i)
      row[statement.getColumnName(i)] = ToJson(statement.getColumn(i));
  }
  return rows;
}

}  // namespace tenfold::server
