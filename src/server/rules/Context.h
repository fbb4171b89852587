#pragma once

#include <random>

#include "server/content/Catalog.h"
#include "server/protocol/Request.h"
#include "server/rules/Moment.h"
#include "server/storage/Database.h"

namespace tenfold::server {

class Tables;
using Random = std::mt19937_64;

/// What a rule works with during one transaction.
struct Context {
  /// Both ends included.
  int Roll(int lowest, int highest) { return std::uniform_int_distribution(lowest, highest)(random); }
  int Channel() { return *db.Int("SELECT Channel FROM T_Login WHERE IDX = ?", account); }

  Database& db;
  const Catalog& catalog;
  const Tables& tables;
  Random& random;
  Moment now;
  int account = kNone;  // the one that asks
};

/// A reply's "Data" that starts with its "Result".
inline Json Result(std::string_view result, Json members = Json::object()) {
  members["Result"] = result;
  return members;
}

}  // namespace tenfold::server
