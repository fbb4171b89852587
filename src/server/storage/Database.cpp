/*
 * Opens the SQLite database, creates or checks its schema, and runs SQL with bound values,
 * returning rows as JSON. Run, Rows, Row and Int in the header all end in Query, which prepares
 * each distinct SQL text once and keeps the statement for reuse. Transact wraps a group of such
 * calls so that they take effect together or not at all.
 */
#include "server/storage/Database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "server/storage/Schema.h"

namespace tenfold::server {
namespace {

// Takes strings and numbers only: a null or boolean would make the last branch throw.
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

// The accounts are for the server alone, not for the machine's other users. SQLite gives its log and shared-memory
// files the permissions of the database file, so those follow from the file's.
void KeepToOwner(const std::filesystem::path& folder, const std::filesystem::path& file) {
  namespace fs = std::filesystem;
  // True only when the folder was created just now, so an existing folder keeps its permissions.
  if (fs::create_directories(folder)) fs::permissions(folder, fs::perms::owner_all);
  constexpr mode_t kOwnerOnly = 0600;
  // The mode given to open counts only for a new file, so fchmod also tightens one that already
  // exists.
  const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kOwnerOnly);
  if (descriptor < 0 || fchmod(descriptor, kOwnerOnly) != 0) {
    if (descriptor >= 0) close(descriptor);
    throw fs::filesystem_error("cannot keep the database to its owner", file,
                               std::error_code(errno, std::system_category()));
  }
  close(descriptor);
  // These may be left over from an earlier run, and SQLite would reuse them with the permissions
  // they have.
  for (const char* companion : {"-wal", "-shm"}) {
    fs::path path = file;
    path += companion;
    if (fs::exists(path)) fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
  }
}

}  // namespace

Database::Database(const std::filesystem::path& folder) {
  constexpr int kBusyTimeoutMs = 5000;
  const std::filesystem::path file = folder / "accounts.sqlite";
  if (!folder.empty()) KeepToOwner(folder, file);
  connection_ = std::make_unique<SQLite::Database>(folder.empty() ? ":memory:" : file.string(),
                                                   SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMs);
  connection_->exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
  Transact([this] { CheckSchema(); });
}

// Defined here because the header only declares the SQLite types. The statements are declared
// after the connection and so are destroyed before it.
Database::~Database() = default;

void Database::CheckSchema() {
  // A new database reports 0. The schema and its version are written in one transaction, so a
  // failed start leaves 0 behind and the next one tries again.
  const int version = *Int("PRAGMA user_version");
  if (version == 0) {
    connection_->exec(fmt::format("{} PRAGMA user_version = {}", kSchema, kSchemaVersion));
  } else if (version != kSchemaVersion) {
    throw std::runtime_error(fmt::format("{} has schema version {}, and this server knows only {}",
                                         connection_->getFilename(), version, kSchemaVersion));
  }
}

void Database::Transact(const std::function<void()>& work) {
  // IMMEDIATE takes the write lock at the start, so work cannot fail later for want of it. If work
  // throws, the destructor rolls back. Calls cannot be nested, as SQLite has no transaction within
  // a transaction.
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
  // SQLite counts parameters from 1. A reset keeps old bindings, so callers must pass a value for
  // every parameter.
  for (int i = 0; i < std::ssize(values); ++i) Bind(statement, i + 1, values[i]);

  Json rows = Json::array();
  // Statements without a result run here too and leave the array empty. Two columns of the same
  // name would share one key, so queries need distinct names.
  while (statement.executeStep()) {
    Json& row = rows.emplace_back();
    for (int i = 0; i < statement.getColumnCount(); ++i)
      row[statement.getColumnName(i)] = ToJson(statement.getColumn(i));
  }
  return rows;
}

}  // namespace tenfold::server
